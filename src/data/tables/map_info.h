// A stage map: its clock, goal and mode, and the grid of each phase.
#pragma once

#include <vector>

#include "data/tables/record.h"

namespace mivo {

struct MapInfo_Phase {
    int Phase = 0;  ///< From 1.
    int Pairs = 0;  ///< How many different faces are dealt.
    /// BlockInfo keys, [row][column] from the top left: the playing field within a ring of one cell. An open side
    /// brings its part of the ring onto the board; a bushed side leaves it off.
    std::vector<std::vector<int>> ListMapInfo;
    bool IsTopBushed = false;
    bool IsBottomBushed = false;
    bool IsLeftBushed = false;
    bool IsRightBushed = false;
    /// Empty, or one rule for each playing row: 0 keeps its gaps, 1 closes up to the left, any other to the right.
    std::vector<int> ListJustifyBlock;
    bool IsMoveBlockRow = false;

    /// The size of the board that a playing field makes, open sides included.
    int BoardWidth(int fieldWidth) const { return fieldWidth + !IsLeftBushed + !IsRightBushed; }
    int BoardHeight(int fieldHeight) const { return fieldHeight + !IsTopBushed + !IsBottomBushed; }
};

/// Its Key is the stage's number. Every grid of a loaded map has the map's size and fits the largest board.
class msDataInfoMapInfo : public TableRecord<E_DATAINFO_TYPE::MapInfo> {
public:
    static constexpr int MaxBoardWidth = 12;
    static constexpr int MaxBoardHeight = 13;

    /// Null when the map has no such phase.
    const MapInfo_Phase* GetPhaseData(int phase) const;

    void Declare(Columns& columns) override;
    bool CheckData() override;
    bool DoAfterLoad() override;

    int TimeLimit = 0;   ///< Seconds.
    int Difficulty = 0;  ///< The number of open pairs that the shuffle aims for: the fewer, the harder.
    int Map_width = 0;   ///< Of the playing field, without the ring.
    int Map_height = 0;
    int PhaseCount = 0;
    E_Mode_Type Mode_Type = E_Mode_Type::Count;
    E_Clear_Type Clear_Type = E_Clear_Type::Count;
    std::vector<int> ListBlockGroup;  ///< The groups that faces are drawn from.
    std::vector<MapInfo_Phase> ListMapPhase;

private:
    bool Accept(const msDataSheet& sheet) override;
    bool LoadPhase(const msDataSheet& sheet, int number);
    bool Fits(const MapInfo_Phase& phase) const;

    std::string _blockGroups;
};

}  // namespace mivo
