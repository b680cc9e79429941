// What the two databases must do alike.
#include "server_fixture.h"

namespace mivo {
namespace {

using namespace protocol;
using server::Identity;

struct Storage : OnStorage, testing::Test {
    Storage() {
        storage->Begin();
        for (const char* account : {"a", "b"}) storage->AddAccount(account);
        storage->Commit();
        storage->Begin();
    }

    std::unique_ptr<server::Database> opened = server::OpenDatabase({database.Location(), false});
    std::unique_ptr<server::Storage> storage = opened->Connect();
};
ON_EACH_STORAGE(Storage);

TEST_P(Storage, WhatIsTakenIsRefusedAndTheTransactionGoesOn) {
    const Identity ada{"games", "ada", "hash"};
    const Identity bob{"games", "bob", "hash"};
    EXPECT_TRUE(storage->ClaimUid("a", "7"));
    EXPECT_FALSE(storage->ClaimUid("b", "7"));
    EXPECT_TRUE(storage->AddIdentity(ada) && storage->AddIdentity(bob));
    EXPECT_FALSE(storage->AddIdentity(ada));
    EXPECT_TRUE(storage->LinkIdentity(ada, "a"));
    EXPECT_FALSE(storage->LinkIdentity(ada, "b"));
    EXPECT_FALSE(storage->LinkIdentity(bob, "a"));
    const Timestamp now(std::chrono::seconds(1'800'000'000));
    storage->AddCredential("credential", ada, now);
    storage->Commit();

    EXPECT_EQ(storage->FindUidOwner("7"), "a");
    EXPECT_EQ(storage->FindCredential("credential", now).value().account, "a");
    EXPECT_FALSE(storage->FindCredential("credential", now + CredentialLife));
}

TEST_P(Storage, AHeldAccountReadsAsItIsWhateverWasForeseen) {
    const std::vector<Document> old{{"users/a", {{"n", 1}}, 1}, {"users/a/items/1", {{"n", 1}}, 1}};
    const Document fresh{"users/a", {{"n", 2}}, 2};
    storage->AddSession("phone", "a");
    storage->AddSession("tablet", "a");
    storage->SaveDocuments({"a", 1}, "w", old);
    storage->SaveReceipt("a", "w", {7, Outcome::Applied});
    storage->Commit();

    storage->BeginHolding(
        std::vector<server::Hold>{{"phone", "w", {"users/a"}, 0}, {"nobody"}, {"tablet", "x", {"users/a"}, 1}});
    EXPECT_FALSE(storage->FindSession("nobody"));
    EXPECT_EQ(storage->FindReceipt("a", "w").value().number, 7);
    EXPECT_FALSE(storage->FindReceipt("a", "x"));
    EXPECT_EQ(Value(storage->LoadDocuments("a", 0)), Value(old));
    EXPECT_EQ(Value(storage->LoadDocument("a", old[1].path)), Value(old[1]));
    storage->SaveDocuments({"a", 2}, "w", {&fresh, 1});
    EXPECT_EQ(storage->FindSession("tablet").value().sequence, 2);
    EXPECT_EQ(Value(storage->LoadDocument("a", "users/a")), Value(fresh));
}

TEST_P(Storage, AFailedTransactionLeavesNothingAndTheNextKeepsAnyText) {
    const std::string odd("'$1 \\ \0 \xF0\x9F\x8D\x80", 12);
    const Document document{"ranking/7", {{RankDateKey, odd}, {RankStageKey, -1}}, 5'000'000'000};
    const EventBatch events{"w", {{2, "second", {{"text", odd}}}, {1, odd}, {2, "second again"}}};
    const auto failing = [&] {
        storage->SaveDocuments({"a", 1}, "w", {&document, 1});
        storage->AddAccount("a");
        storage->AddEvents("a", events);
        storage->Commit();
    };
    EXPECT_THROW(failing(), server::StorageError);
    storage->Rollback();
    EXPECT_TRUE(storage->LoadDocuments("a", 0).empty());

    storage->Begin();
    storage->SaveDocuments({"a", 1}, "w", {&document, 1});
    storage->AddEvents("a", events);
    storage->Commit();
    EXPECT_EQ(Value(storage->LoadRanking(10)), Value(std::vector{document}));
    EXPECT_THAT(storage->LoadEvents("a"),
                testing::ElementsAre(testing::Field(&Event::parameters, events.events[0].parameters),
                                     testing::Field(&Event::number, 1)));
}

}  // namespace
}  // namespace mivo
