// mivo-server as its operator meets it.
#include "load/crowd.h"
#include "server_fixture.h"
#include "support/shell.h"

namespace mivo {
namespace {

using namespace protocol;
using load::ScratchServer;
using load::Seconds;

struct Program : OnStorage, testing::Test {};
ON_EACH_STORAGE(Program);

TEST_P(Program, ServesCurlAndStopsCleanlyWithAListenerWaiting) {
    const TempFolder folder;
    folder.Write("Android/file", "content");
    ScratchServer server(database, {"--content", folder.Root()});
    const int port = server.Port();
    RawClient listener(port);
    listener.Send(RawClient::Request("POST", route::Changes, NewGuest(port).token, Encode(ChangesRequest{0, "a"})));
    const auto curl = [&](const char* path) {
        return RunShell(fmt::format("curl -sf --noproxy '*' http://127.0.0.1:{}{}", port, path)).output;
    };
    EXPECT_THAT(curl("/version"), testing::HasSubstr("aos_url"));
    EXPECT_THAT(curl("/now"), testing::HasSubstr("datetime"));
    EXPECT_EQ(curl("/Android/file"), "content");
    EXPECT_EQ(server.Signal(SIGTERM), 0);
}

TEST(ProgramArguments, AWrongOneGetsOneLineWithNoPasswordInIt) {
    const std::string program = ProgramFolder().parent_path() / "bin" / "mivo-server";
    const std::string database = "--listen 127.0.0.1:0 --database ";
    for (const std::string& arguments : std::vector<std::string>{
             "", "--listen nowhere --database x", database + "/no/such/folder/x",
             database + "postgresql://ada:sesame@127.0.0.1:1/mivo",
             database + "postgresql://127.0.0.1:1?password=sesame", database + "postgresql://ada:sesame%zz@127.0.0.1:1",
             database + "postgresql://ada:x@sesame@127.0.0.1:1", database + "postgresql://ada:sesame/x@127.0.0.1:1",
             database + "postgresql://ada:sesame@[::1", database + "postgress://ada:sesame@127.0.0.1:1",
             database + "x postgresql://ada:sesame@127.0.0.1:1"}) {
        const ShellResult result = RunShell(fmt::format("'{}' {}", program, arguments));
        EXPECT_THAT(result.output, testing::MatchesRegex("mivo-server: [^\n]+\n")) << arguments;
        EXPECT_THAT(result.output, testing::Not(testing::HasSubstr("sesame")));
        EXPECT_EQ(result.exitCode, 1);
    }
}

// Both start on an empty database at once. The players of the killed one repeat at the other what went unanswered.
TEST_P(Program, KillingOneOfTwoMidLoadLosesNothingAcknowledged) {
    constexpr int Players = 40;
    ScratchServer doomed(database);
    // A file is not made for sharing: its servers must start in turn, and hear no news of each other.
    const bool shared = GetParam() == load::StorageKind::PostgreSQL;
    if (!shared) doomed.Port();
    ScratchServer survivor(database);
    load::Crowd crowd({doomed.Port(), survivor.Port()});
    crowd.Join(Players, shared);
    const load::Tally tally = crowd.Play(Players, Seconds(120), Seconds::zero(), [&](std::int64_t commits) {
        if (commits == 300) doomed.Signal(SIGKILL);
        return commits < 600;
    });
    EXPECT_EQ(tally.commits, 600);
    EXPECT_GT(crowd.Repeats(), 0);
    EXPECT_EQ(tally.unheard, 0);
    EXPECT_EQ(crowd.CountDamagedSaves(Players), 0);
}

}  // namespace
}  // namespace mivo
