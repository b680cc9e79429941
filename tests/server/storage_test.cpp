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
