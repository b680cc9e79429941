// mivo-server as its operator meets it.
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "server_fixture.h"

namespace mivo {
namespace {

using namespace protocol;

std::string ProgramPath() {
    return ProgramFolder().parent_path() / "bin" / "mivo-server";
}

class Command {
public:
    explicit Command(const std::string& line) : _output(popen(line.c_str(), "r")) {}
    ~Command() { Wait(); }
    Command(const Command&) = delete;

    std::string ReadLine() {
        char line[512] = "";
        return fgets(line, sizeof line, _output) ? line : "";
    }
    /// As waitpid gives it.
    int Wait() { return _output ? pclose(std::exchange(_output, nullptr)) : 0; }

private:
    FILE* _output;
};

struct RunningServer {
    explicit RunningServer(const TempFolder& folder)
        : command(fmt::format("echo $$; exec '{0}' --listen 127.0.0.1:0 --database '{1}/db' --content '{1}'",
                              ProgramPath(), folder.Root().string())),
          process(std::stoi(command.ReadLine())) {
        const std::string line = command.ReadLine();
        port = std::stoi(line.substr(line.rfind(':') + 1));
    }
    ~RunningServer() { Signal(SIGKILL); }

    int Signal(int signal) {
        if (process != 0) kill(std::exchange(process, 0), signal);
        return command.Wait();
    }

    Command command;
    pid_t process;
    int port = 0;
};

TEST(Program, ServesCurlAndStopsCleanlyWithAListenerWaiting) {
    const TempFolder folder;
    folder.Write("Android/file", "content");
    RunningServer server(folder);
    RawClient listener(server.port);
    listener.Send(
        RawClient::Request("POST", route::Changes, NewGuest(server.port).token, Encode(ChangesRequest{0, "a"})));
    const auto curl = [&](const char* path) {
        return Command(fmt::format("curl -sf --noproxy '*' http://127.0.0.1:{}{}", server.port, path)).ReadLine();
    };
    EXPECT_THAT(curl("/version"), testing::HasSubstr("aos_url"));
    EXPECT_THAT(curl("/now"), testing::HasSubstr("datetime"));
    EXPECT_EQ(curl("/Android/file"), "content");
    EXPECT_EQ(server.Signal(SIGTERM), 0);
}

TEST(Program, AnswersAWrongArgumentWithOneLine) {
    for (const char* arguments :
         {"", "--listen nowhere --database x", "--listen 127.0.0.1:0 --database /no/such/folder/x"}) {
        Command command(fmt::format("'{}' {} 2>&1", ProgramPath(), arguments));
        EXPECT_THAT(command.ReadLine(), testing::StartsWith("mivo-server: "));
        EXPECT_EQ(command.ReadLine(), "");
        EXPECT_NE(command.Wait(), 0);
    }
}

/// Counts upward in two documents at once until the server is gone, and answers the last number acknowledged.
int CountUntilKilled(int port, const Session& player, std::atomic<int>& total) {
    for (int number = 1;; ++number, ++total) {
        const std::string items = UserPath(player.account) + "/items/";
        const FieldMap fields = {{"value", number}};
        const Commit commit{
            "a", number, {{.path = items + "1", .fields = fields}, {.path = items + "2", .fields = fields}}};
        try {
            if (Post(port, route::Commit, player.token, commit).status != 200) return number - 1;
        } catch (const std::runtime_error&) {
            return number - 1;
        }
    }
}

TEST(Program, AKillDuringWritesLosesNothingAcknowledged) {
    const TempFolder folder;
    RunningServer doomed(folder);
    std::vector<std::pair<Session, int>> players(6);
    std::atomic<int> total = 0;
    std::vector<std::jthread> threads;
    for (auto& player : players) player.first = NewGuest(doomed.port);
    for (auto& player : players)
        threads.emplace_back([&] { player.second = CountUntilKilled(doomed.port, player.first, total); });
    for (int waited = 0; total < 200 && waited < 60'000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    doomed.Signal(SIGKILL);
    threads.clear();
    ASSERT_GE(total, 200);

    const RunningServer revived(folder);
    for (const auto& [session, acknowledged] : players) {
        const Found found = Post(revived.port, route::Changes, session.token, ChangesRequest{}).Json();
        ASSERT_EQ(found.documents.size(), 2u);
        EXPECT_GE(IntField(found.documents[0].fields, "value"), acknowledged);
        EXPECT_EQ(found.documents[0].fields, found.documents[1].fields);
    }
}

}  // namespace
}  // namespace mivo
