/*
 * Sends requests through the network manager to a local scripted server and notes the error and
 * the send time that come back with each answer. The request body tells the server what to reply,
 * so a test writes both sides in one call to Ask. A separate test calls library functions by name.
 */
#include <gmock/gmock.h>

#include "core/net/native_plugin.h"
#include "core/net/net_manager.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace mivo {
namespace {

using nlohmann::json;
using testing::DoubleNear;
using testing::ElementsAre;

/// The server answers a PUT with the status and the text that its body asks for.
class Transport : public EngineTest {
protected:
    Transport() { NetManager::Instance().HttpNetwork().SetBaseUrl(server.Url() + "/"); }

    void Ask(int status, std::string_view answer) {
        const auto note = [this](msPacketBase& packet) {
            errors.push_back(packet.ERROR);
            sendTimes.push_back(packet.sendTime);
        };
        // The array lists keys and values in turn, which the server reads back as the fields
        // "status" and "answer".
        NetManager::Instance().Send("game/Ask", note, std::make_shared<msPacketBase>(),
                                    json::array({"status", status, "answer", answer}));
    }

    ScriptedServer server{[](const std::string& request) {
        EXPECT_TRUE(request.starts_with("PUT /game/Ask "));
        const json body = json::parse(ScriptedServer::BodyOf(request));
        return ScriptedServer::Answer(body["status"], body["answer"].get<std::string>());
    }};
    std::vector<int> errors;
    std::vector<double> sendTimes;
};

TEST_F(Transport, QueuedRequestsLeaveHalfASecondApartAndAreReadUpToTheLastBrace) {
    // All three are queued at once, so the times 0, 0.5 and 1 come from the queue. In the second
    // answer the words after the last brace are dropped, and its error 2 is still read.
    for (const char* answer : {"{}", R"({"ERROR":2} and more)", R"({"ERROR":100})"}) Ask(200, answer);
    Wait(1.2);
    EXPECT_THAT(errors, ElementsAre(0, 2, 100));
    EXPECT_THAT(sendTimes, ElementsAre(DoubleNear(0, 0.06), DoubleNear(0.5, 0.06), DoubleNear(1, 0.06)));
}

TEST_F(Transport, AFailedTransferNeverCallsBackAndAnUnreadableAnswerIsNoSuccess) {
    // The failed transfer counts as sent but not as received, hence 3 against 2 below.
    Ask(500, "{}");
    // One answer isn't JSON at all, the other is, but has a word where the error number belongs.
    for (const char* answer : {"<html>", R"({"ERROR":"none"})"}) Ask(200, answer);
    Wait(1.2);
    EXPECT_THAT(errors, ElementsAre(msPacketBase::UnreadableAnswer, msPacketBase::UnreadableAnswer));
    EXPECT_EQ(msPacketBase::sended(), 3);
    EXPECT_EQ(msPacketBase::received(), 2);
}

// Invoke takes the name to look up and the types of the call from such a struct.
struct CubeRoot {
    static constexpr char Name[] = "cbrt";
    using Signature = double(double);
};

struct Absent {
    static constexpr char Name[] = "no_such_function";
    using Signature = void(int);
};

TEST(Native, CallsAFunctionOfALibraryByName) {
    const NativePlugin::Library mathematics = NativePlugin::LoadLibrary("libm.so.6");
    EXPECT_EQ(NativePlugin::Invoke<CubeRoot>(mathematics, 8.0), 2.0);
    // A name that isn't found, or a library that didn't load, gives an empty result and no call is
    // made.
    EXPECT_FALSE(NativePlugin::Invoke<Absent>(mathematics, 1));
    EXPECT_FALSE(NativePlugin::Invoke<CubeRoot>(NativePlugin::LoadLibrary("no such library"), 8.0));
    EXPECT_TRUE(NativePlugin::FreeLibrary(mathematics));
}

}  // namespace
}  // namespace mivo
