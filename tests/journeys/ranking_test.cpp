/*
 * Fills the server's database with made-up rivals and checks what the ranking page makes of them.
 * AddRivals writes the rows directly into the storage, a visit to the page brings them up, and
 * Look reads the visible rows back from the scene as a map by rank. Rivals therefore have to be
 * stored before the visit that is to show them. The expected names follow from the rival numbers,
 * because Row gives a lower number an equal or higher stage and an earlier date.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "journeys/menu_journey.h"
#include "server/storage/storage.h"

namespace mivo {
namespace {

using pilot::IsShown;

class RankingJourney : public MenuJourney {
protected:
    /// Rivals come in pairs on a stage, and the lower number cleared it first. So "Rival 1" leads, at stage 750.
    void AddRivals(int count) {
        const auto database = server::OpenDatabase({.location = options.home / "server.sqlite", .syncToDisk = false});
        const auto storage = database->Connect();
        std::vector<protocol::Document> rows;
        // Rows go in from the last place to the first under scattered uids (1 becomes 7919, 2
        // becomes 5831), so neither the order of writing nor the uid can produce the ranking by
        // chance. The two factors share no divisor, so uids stay distinct for counts below 10007.
        for (int rival = count; rival >= 1; --rival) {
            const std::string uid = std::to_string(rival * 7919 % 10007);
            rows.push_back({protocol::RankingPath(uid), Row(uid, fmt::format("Rival {}", rival), rival), 1});
        }
        storage->Begin();
        storage->AddAccount("rivals");
        storage->SaveDocuments({.id = "rivals", .sequence = 1}, "test", rows);
        storage->Commit();
    }
    static protocol::FieldMap Row(const std::string& uid, const std::string& nickname, int place) {
        return {{"uid", uid},
                {"userNickName", nickname},
                {"lastClearStageKey", 750 - (place - 1) / 2},
                {"clearDate", fmt::format("2027010112{:04}", place)},
                {"profilePhoto", place % 2 ? "photo_cat" : "no such photo"}};
    }

    struct Seen {
        std::string nickname;
        bool isOwn;
    };

    /// The rows on the screen by rank, which must follow each other from the top down.
    static std::map<int, Seen> Look() {
        auto rows = pilot::FindAll("Grid/RankingText");
        std::ranges::sort(rows, {}, [](const pilot::Sighting& row) { return row.visible.min.y; });
        std::map<int, Seen> seen;
        for (const pilot::Sighting& shown : rows) {
            SceneObject& row = *shown.object->Parent();
            const int rank = std::stoi(shown.object->GetComponent<Text>()->GetText());
            EXPECT_TRUE(seen.empty() || rank == seen.rbegin()->first + 1) << rank;
            seen[rank] = {row.Find("UserNickName")->GetComponent<Text>()->GetText(),
                          row.Find("Background")->GetComponent<Image>()->sprite->Name() == "ranking_listbox_green"};
        }
        return seen;
    }
    void Fling() { Do("drag 250 1000 250 300 0.1"); }

    /// The rows that the shown button lies over.
    int RowsUnder(std::string_view button) {
        Do(fmt::format("until {} 5", button));
        const Rect rect = pilot::Find(button).value().visible;
        return static_cast<int>(std::ranges::count_if(
            pilot::FindAll("Grid/Background"), [&](const pilot::Sighting& row) { return row.visible.Overlaps(rect); }));
    }
};

TEST_F(RankingJourney, TheBestThousandShowInOrder) {
    StartOn("Home");
    AddRivals(1499);
    const std::string uid = std::to_string(Player().Uid);
    // Place 400 gives stage 750 - 399 / 2 = 551, the same as rivals 399 and 400. The later date
    // then puts this row behind both, at rank 401.
    protocol::FieldMap own = Row(uid, "Me", 400);
    own["clearDate"] = "20270131000000";
    Save(protocol::RankingPath(uid), own);
    GoTo("Ranking");
    EXPECT_FALSE(IsShown("UpButton") || IsShown("DownButton"));
    // A long list must not create an object per row: the count taken here has to be the same after
    // scrolling through a thousand ranks.
    const auto rowObjects = [] { return pilot::Find("RankingScroll/Grid")->object->Children().size(); };
    const size_t screenful = rowObjects();
    EXPECT_LE(screenful, 20u);

    std::map<int, Seen> seen = Look();
    // Rows pass quickly, so the screen is read on each of the 20 frames after a fling. merge adds
    // just the ranks not seen yet, and the limit of 200 ends the loop if rank 1000 never comes.
    for (int flings = 0; flings < 200 && !seen.contains(1000); ++flings) {
        seen.merge(Look());
        Fling();
        for (int frame = 0; frame < 20; ++frame, game->Step()) seen.merge(Look());
    }
    ASSERT_EQ(seen.size(), 1000u);
    EXPECT_EQ(rowObjects(), screenful);
    for (const auto& [rank, row] : seen) {
        // Below the own row the rivals are one rank behind their number: rank 400 is Rival 400,
        // rank 402 is Rival 401.
        EXPECT_EQ(row.nickname, rank == 401 ? "Me" : fmt::format("Rival {}", rank - (rank > 401)));
        EXPECT_EQ(row.isOwn, rank == 401);
    }
    EXPECT_FALSE(IsShown("DownButton"));

    EXPECT_EQ(RowsUnder("UpButton"), 0);
    Press("UpButton");
    EXPECT_EQ(Look().begin()->first, 1);
    EXPECT_FALSE(IsShown("UpButton"));
    Fling();
    EXPECT_EQ(RowsUnder("DownButton"), 0);
    Press("DownButton");
    EXPECT_EQ(Look().rbegin()->first, 1000);
    EXPECT_GE(Look().size(), 8u);

    GoTo("Ranking");
    EXPECT_EQ(Look().begin()->first, 1) << "each visit starts at the top";
}

TEST_F(RankingJourney, AnEmptyRankingAndAFailedQuerySaySo) {
    StartOn("Ranking");
    EXPECT_TRUE(IsShown("Empty"));
    AddRivals(7);
    GoTo("Ranking");
    EXPECT_FALSE(IsShown("Empty"));
    EXPECT_EQ(Look().size(), 7u);

    Do("network off\ntap Tab_Ranking\nuntil Failed");
    // A failed query leaves the rows of the last good one on the screen.
    EXPECT_EQ(Look().size(), 7u);
    Do("network on\nwait 1\ntap Tab_Ranking\ngone Failed 10");
}

}  // namespace
}  // namespace mivo
