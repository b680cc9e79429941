// A journey among the main menu's pages.
#pragma once

#include <gmock/gmock.h>

#include "data/player/player_info.h"
#include "protocol/layout.h"
#include "services/cloud/cloud.h"
#include "support/journey_test.h"

namespace mivo {

class MenuJourney : public JourneyTest {
protected:
    static constexpr int FreeCoins = 2, Hearts = 3, Hints = 6;

    void TearDown() override { EXPECT_THAT(Do("stats")["missing"], testing::IsEmpty()); }

    /// Starts the game, or starts it again, and goes to that page.
    void StartOn(std::string_view page) {
        game = &Start();
        Do("home");
        GoTo(page);
    }
    void GoTo(std::string_view page) { Do(fmt::format("tap Tab_{}\nwait 1.5", page)); }

    /// Waits for it to appear and to come to rest, taps it, and lets what follows begin.
    void Press(std::string_view name) { Do(fmt::format("until {0} 20\nwait 0.6\ntap {0}\nwait 0.6", name)); }
    std::string Reads(std::string_view name) const { return game->TextOf(name); }

    /// Changes the saved game, as earlier play would have.
    void Save(const std::string& path, const protocol::FieldMap& fields) {
        Cloud::Current().Documents().Commit(WriteBatch().Merge(path, fields));
        game->WaitFor("the save", [] { return Cloud::Current().Documents().IsIdle(); });
    }
    static std::string UserPath() { return protocol::UserPath(Player().UserId); }
    void Own(int item, int amount) { Save(fmt::format("{}/items/{}", UserPath(), item), {{"value", amount}}); }
    static msPlayerInfo& Player() { return msPlayerInfo::Instance(); }

    pilot::Pilot* game = nullptr;
};

}  // namespace mivo
