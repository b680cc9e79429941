// The online services on the game's own data, against a real server, with a record in place of the screens.
#pragma once

#include <gmock/gmock.h>

#include "core/root/global_object.h"
#include "core/settings/app_settings.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "engine/widgets/text_input.h"
#include "online/fire_base_manager.h"
#include "online/online_wiring.h"
#include "online/prompts.h"
#include "protocol/layout.h"
#include "services/cloud/cloud.h"
#include "support/engine_test.h"
#include "support/game_data.h"
#include "support/test_server.h"

namespace mivo {

// Takes the place of the screens: boxes and waits are written down in order, and a test answers
// the last box by calling confirm.
struct RecordedPrompts : Prompts {
    // Both kinds of box are recorded alike, and what Back would do is dropped.
    void Tell(const std::string& text, Callback confirmed, Back) override { Offer(text, std::move(confirmed)); }
    void Offer(const std::string& text, Callback accepted) override {
        boxes.push_back(text);
        // A box without an action gets an empty one, so confirm can be called after any box.
        confirm = accepted ? std::move(accepted) : [] {};
    }
    void BeginWait(msPacketType type, Waiting) override { waits.push_back(type); }
    void EndWait(msPacketType type) override {
        const auto found = std::ranges::find(waits, type);
        // On failure the assertion leaves the function, so erase is never given the end of the
        // list.
        ASSERT_NE(found, waits.end()) << EnumName(type) << " was not waited for";
        waits.erase(found);
    }
    void ExtendWait() override {}
    void ReturnToTitle() override { ++returnsToTitle; }

    std::vector<std::string> boxes;
    /// Presses OK on the last box.
    Callback confirm;
    std::vector<msPacketType> waits;
    int returnsToTitle = 0;
};

// Runs the game against a server that lives as long as the test. Boot restarts the game but not
// the server, which lets a test end a run at any point and see what the next one makes of it.
class OnlineTest : public ContentTest {
protected:
    struct Result {
        PacketPtr packet;
        bool success = false;

        int Error() const { return packet->ERROR; }
    };

    static constexpr int PaidCoins = 1, FreeCoins = 2, Hearts = 3, Unlimited = 4, Hints = 6;

    explicit OnlineTest(server::Options options = {}) : server(std::move(options)) {}

    /// Starts a run, as far as the login, on the device of that name. The run before ends where it stands.
    void Boot(const std::string& device = "first") {
        Restart();
        Device::Current().facts.uniqueId = device;
        AppSettings::Instance().webHost = server.Url();
        // Each device name has its own folder, so a later Boot with the same name finds the
        // session it left, and a new name starts without one.
        Cloud::Open({server.Url(), Home() / device});
        ConnectOnlineServices();
        // The record is new for each run, so boxes, waits and counts never carry over from the run
        // before.
        Connect<Prompts>(std::make_unique<RecordedPrompts>());
        LoadShippedGameData(moreRows);
        // Boot may return at a box while the check is still open. The flag is shared so that a
        // late answer does not write to a local that is gone.
        const auto checked = std::make_shared<bool>(false);
        Hub().StartRoutine(Hub().Co_PostVersionCheck([checked](bool success) { *checked = success; }));
        // A failed check answers only once its box is confirmed, so waiting for the answer alone
        // would not end.
        RunUntil([&] { return *checked || !Shown().boxes.empty(); });
    }

    // A device without a signed-in user passes an empty id.
    static void BeginLogin(msPlayerDataStream::OnResult answer) {
        Hub().Auth.Init();
        PlayerData().Login(Hub().Auth.User() ? Hub().Auth.User()->UserId : "", std::move(answer));
    }
    Result Login() {
        Result result = Await(BeginLogin);
        Player().CompleteLogin = result.success;
        return result;
    }
    void Play(const std::string& device = "first") {
        Boot(device);
        // A failed login ends Play here but not the test that called it.
        ASSERT_TRUE(Login().success);
        Settle();
    }

    /// Gives `start` a result function, and runs until that has been called.
    Result Await(const std::function<void(msPlayerDataStream::OnResult)>& start) {
        // The result is shared with the callback, so a second answer that comes after Await has
        // returned still finds it, and is reported.
        const auto result = std::make_shared<std::optional<Result>>();
        start([result](const PacketPtr& packet, bool success) {
            EXPECT_FALSE(result->has_value()) << "answered twice";
            *result = {packet, success};
        });
        RunUntil([&] { return result->has_value(); });
        return **result;
    }
    /// Ask(&msPlayerDataStream::BuyShop, 2002)
    Result Ask(auto operation, auto... arguments) {
        // The result function goes last: the example above calls PlayerData().BuyShop(2002,
        // answer).
        return Await([&](auto answer) { (PlayerData().*operation)(arguments..., answer); });
    }
    // A stage has to be started before its result is sent, so a refused start is reported here
    // too.
    Result PlayStage(int stage, bool cleared, int coins = 20) {
        EXPECT_TRUE(Ask(&msPlayerDataStream::GameStart, stage).success);
        return Ask(&msPlayerDataStream::GameResult, stage, cleared, 7, coins);
    }

    // Steps the game until the condition holds. The first thousand frames run at full speed, the
    // later ones sleep a millisecond each, which gives a server or another device about 19 real
    // seconds before the exception ends the test.
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == 20'000) throw std::runtime_error("It never happened");
            // What another device did comes in real time.
            if (frame > 1000) usleep(1000);
            Step();
        }
    }
    // Waits for both queues, documents and events. A test that reads the server's storage needs
    // this first, or writes may still be on their way.
    void Settle() {
        RunUntil([] { return Cloud::Current().Documents().IsIdle() && Cloud::Current().Events().IsIdle(); });
    }

    /// Taps an object of a sandbox's sheet.
    void Press(std::string_view name) {
        Wait(0.6);
        Tap(Ref(SceneObject::FindActive(name))->GetTransform().WorldRect().Center());
        Step(2);
    }
    // The sheet must already be open, since both fields are looked up among the active objects.
    void SignInOnSheet(const std::string& name, const std::string& password) {
        Ref(SceneObject::FindActive("Input_Name"))->GetComponent<TextInput>()->SetText(name);
        Ref(SceneObject::FindActive("Input_Password"))->GetComponent<TextInput>()->SetText(password);
        Press("Button_SignIn");
    }

    static FireBaseManager& Hub() { return FireBaseManager::Instance(); }
    static msPlayerInfo& Player() { return msPlayerInfo::Instance(); }
    // The cast holds only after Boot, which connects the recorded prompts.
    static RecordedPrompts& Shown() { return static_cast<RecordedPrompts&>(Prompts::Current()); }
    static UtcTime Now() { return GlobalObject::p_Instance().p_UtcNow(); }
    static std::string Account() { return Cloud::Current().Account().Session().account; }
    static std::string User(const std::string& below = "") { return protocol::UserPath(Account()) + below; }
    static std::string Item(int key) { return User(fmt::format("/items/{}", key)); }

    // Reads the server's own storage and not the game's copy, so it shows only what has arrived
    // there.
    protocol::FieldMap Stored(const std::string& path) { return server.Stored().LoadDocument(Account(), path).fields; }
    int StoredAmount(int key) { return protocol::IntField(Stored(Item(key)), "value"); }
    // Merges, so fields that are not named keep their values.
    void Put(const std::string& path, const protocol::FieldMap& fields) {
        Cloud::Current().Documents().Commit(WriteBatch().Merge(path, fields));
        Settle();
    }
    /// Gives the account another uid behind the device's back, so that the server refuses its user document.
    void RefuseUserWrites() {
        server::Storage& storage = server.Stored();
        storage.Begin();
        storage.ClaimUid(Account(), "1");
        storage.Commit();
    }

    TestServer server;
    // Additional table rows for LoadShippedGameData. They count from the next Boot on.
    std::vector<nlohmann::json> moreRows;
};

}  // namespace mivo
