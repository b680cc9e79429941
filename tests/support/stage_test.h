// The whole game, on a stage that the test draws. The player has every item and no tutorials.
#pragma once

#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "pilot/bot.h"
#include "pilot/way_home.h"
#include "puzzle/board/player_board.h"
#include "puzzle/manager/ingame_manager.h"
#include "puzzle/rules/phase_layout.h"
#include "stage_ui/tutorial/tutorial_manager.h"
#include "support/journey_test.h"

namespace mivo {

/// The signs are those of the stage files. Cells are counted from the lane, so the first drawn is (1, 1).
struct TestStage {
    std::vector<std::string> rows;
    E_Clear_Type goal = E_Clear_Type::Normal;
    /// Bushes and moving rows.
    MapInfo_Phase rules = {};
    int phases = 1;
    int seconds = 100;
    bool isGuided = false;
    bool isShuffled = false;
};

class StageTest : public JourneyTest {
protected:
    static constexpr int FirstUnlockedStage = 12;
    static constexpr int ItemsOwned = 50;

    void SetUp() override {
        _game = &Start();
        Do("home");
        TutorialManager::Instance().Register({});
        PlayerData().GameStart(FirstUnlockedStage - 1, {});
        Do("wait 1");
        PlayerData().GameResult(FirstUnlockedStage - 1, true, 0, 0, {});
        Do("wait 1");
    }

    /// Opens it in place of a shipped stage, and waits for play to begin.
    void Begin(const TestStage& stage) {
        const int key = stage.isGuided ? 2 : FirstUnlockedStage;
        Draw(const_cast<msDataInfoMapInfo&>(*DataManager::Instance().GetDataInfo<msDataInfoMapInfo>(key)), stage);
        DataManager::Instance().Other_data.List_ShowTutorialStage = {stage.isShuffled ? 0 : key};
        BeginShipped(key);
    }

    /// The stage that the home page offers is begun with its start button, as a player would; any
    /// other is opened directly.
    void BeginShipped(int key) {
        msPlayerInfo& player = msPlayerInfo::Instance();
        player.VirorHelp_Step = 0;
        if (key == player.Last_ClearStageKey + 1) {
            pilot::GoHome(*_game);
            _game->Tap("Button_Start");
            _game->WaitFor("the stage", [] { return InGameManager::Instance().CurState() != E_Stage_State::Ready; });
        } else {
            pilot::BeginStage(*_game, key);
        }
        player.VirorHelp_Step = 0;
        ASSERT_TRUE(pilot::AwaitBoard(*_game));
        for (const Other_InGameUseItemInfo& slot : Tuning().List_InGameUseItem) {
            std::erase_if(player.ListItemInfo, [&](const ItemInfo& item) { return item.key == slot.item_key; });
            player.ListItemInfo.push_back({slot.item_key, ItemsOwned});
        }
    }

    void Tap(Cell cell) { pilot::TapCell(*_game, cell); }
    /// Taps both, and lets the board settle.
    void Match(Cell first, Cell second) {
        Tap(first);
        Tap(second);
        Settle();
    }
    void Settle() { pilot::AwaitBoard(*_game); }
    bool PlayOut() { return pilot::PlayStage(*_game); }

    static InGameManager& Stage() { return InGameManager::Instance(); }
    static const InGamePlayerBoard& Board() { return *Stage().PlayerBoard; }
    static const InGameBlockItem& At(Cell cell) { return *Board().Cells()[cell]; }
    int Goal() { return std::stoi(_game->TextOf("GameGoal/Goal/Text")); }

    /// The board without its lanes, rows joined by "|"; a dealt face shows as its letter, whatever covers it.
    static std::string Picture() {
        std::string picture;
        for (int y = 1; y < Board().Cells().Height() - 1; ++y) {
            if (y > 1) picture += '|';
            for (int x = 1; x < Board().Cells().Width() - 1; ++x) {
                const auto sign = std::ranges::find(Signs, At({x, y}).Key(), &Sign::second);
                picture += sign == std::end(Signs) ? 'o' : sign->first;
            }
        }
        return picture;
    }

    pilot::Pilot* _game = nullptr;

private:
    using Sign = std::pair<char, int>;
    static constexpr Sign Signs[] = {{'.', 0},    {'o', 1},    {'a', 101},  {'b', 102},  {'c', 103},  {'d', 104},
                                     {'e', 105},  {'?', 1001}, {'*', 2001}, {'X', 5001}, {'x', 5101}, {'Y', 5002},
                                     {'y', 5102}, {'T', 5201}, {'H', 5202}, {'1', 5301}, {'2', 5302}, {'3', 5303},
                                     {'F', 5401}, {'I', 6501}, {'A', 6601}, {'B', 6602}, {'C', 6603}, {'D', 6604},
                                     {'~', 6605}, {'^', 6701}, {'$', 6801}, {'#', 9001}, {'_', 9002}, {'%', 9003}};

    static void Draw(msDataInfoMapInfo& map, const TestStage& stage) {
        map.Map_width = static_cast<int>(stage.rows[0].size());
        map.Map_height = static_cast<int>(stage.rows.size());
        map.TimeLimit = stage.seconds;
        map.Clear_Type = stage.goal;
        map.Mode_Type = stage.goal == E_Clear_Type::Bonus ? E_Mode_Type::Bonus : E_Mode_Type::Normal;
        map.ListBlockGroup = {2};
        map.PhaseCount = stage.phases;
        MapInfo_Phase phase = stage.rules;
        phase.Pairs = 5;
        phase.ListMapInfo.assign(map.Map_height + 2, std::vector<int>(map.Map_width + 2));
        for (int y = 0; y < map.Map_height; ++y) {
            for (int x = 0; x < map.Map_width; ++x) {
                phase.ListMapInfo[y + 1][x + 1] = std::ranges::find(Signs, stage.rows[y][x], &Sign::first)->second;
            }
        }
        map.ListMapPhase.assign(stage.phases, phase);
        for (int number = 1; MapInfo_Phase & each : map.ListMapPhase) each.Phase = number++;
        map.Difficulty = OpenPairsAsDrawn(map);
    }

    /// With this as its aim, the first deal leaves the faces where they are.
    static int OpenPairsAsDrawn(const msDataInfoMapInfo& map) {
        const MapInfo_Phase& phase = map.ListMapPhase[0];
        const Grid<BlockInfo> cells =
            LayOutPhase(map, phase, DataManager::Instance().GetUseShuffleNormalList(1, map, phase));
        std::vector<BlockInfo> clearable;
        std::ranges::copy_if(cells, std::back_inserter(clearable), &BlockInfo::IsClearable);
        Reachability reach(cells.Where(IsAbleSearch));
        return static_cast<int>(Deal(clearable, reach).PairTable().size());
    }
};

}  // namespace mivo
