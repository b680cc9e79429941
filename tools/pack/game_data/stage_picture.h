// Stages as designers write them: a few settings, and a picture of each phase. docs/content.md has the legend.
#pragma once

#include <optional>

#include "data/tables/map_info.h"
#include "pack/game_data/sheet_source.h"

namespace mivo::pack {

struct PhasePicture {
    Where where;
    /// Its grid is the playing field alone, without the ring.
    MapInfo_Phase phase;
    std::vector<Where> rowPlaces;
};

struct StagePicture {
    Where where;
    int number = 0;
    int seconds = 0;
    int openPairs = 0;
    E_Mode_Type mode = E_Mode_Type::Normal;
    E_Clear_Type goal = E_Clear_Type::Normal;
    std::vector<int> groups;
    std::vector<PhasePicture> phases;

    int Width() const { return static_cast<int>(phases.at(0).phase.ListMapInfo.at(0).size()); }
    int Height() const { return static_cast<int>(phases.at(0).phase.ListMapInfo.size()); }
};

/// Reports every mistake of form, and then answers nothing.
std::optional<StagePicture> ReadStage(const SourceFile& file, Report& report);

/// The MapInfo sheet.
SheetSource ToSheet(const std::vector<StagePicture>& stages);

}  // namespace mivo::pack
