/*
 * Plays a hostile or broken server to the cloud client: the fuzz input decides each answer that a
 * local server gives. Load splits the input into queues by kind of request, and Next takes from
 * them as requests arrive. The target then starts one of each operation, turns the client's loop
 * under a virtual clock, and checks that no more callbacks came than were asked for. The answers
 * and the server are kept from one input to the next, while the run, the home folder and the
 * client are made anew.
 */
#include <mutex>

#include "base/clock.h"
#include "base/scratch_folder.h"
#include "fuzz_target.h"
#include "protocol/layout.h"
#include "services/cloud/cloud.h"
#include "support/scripted_server.h"

namespace mivo {
namespace {

using protocol::Value;

/// The answers that the server gives, in turn for each kind of request. An input holds them as chunks that "\n--\n"
/// parts. Each chunk is a letter for the kind, a digit for the status, then the body. Digit 6 cuts the line instead.
class Answers {
public:
    void Load(BytesView input) {
        const std::lock_guard lock(_mutex);
        _queues.clear();
        while (!input.empty()) {
            // With no separator left, find returns npos and the rest of the input is the last
            // chunk.
            const std::size_t end = std::min(input.find("\n--\n"), input.size());
            const BytesView chunk = input.substr(0, end);
            // For example, "g0{}" queues "0{}" under g, which answers a get with status 200 and
            // the body {}. Shorter chunks are dropped, so Next can count on a digit in front.
            if (chunk.size() >= 2) _queues[chunk[0]].emplace_back(chunk.substr(1));
            input.remove_prefix(std::min(input.size(), end + 4));
        }
    }

    std::string Next(const std::string& request) {
        static constexpr std::pair<std::string_view, char> Kinds[] = {
            {"/documents/get", 'g'}, {"/documents/query", 'q'}, {"/documents/commit", 'c'}, {"/documents/changes", 'h'},
            {"/events", 'e'},        {"/functions/", 'f'},      {"/accounts/", 'a'}};
        static constexpr int Statuses[] = {200, 400, 401, 409, 500, 503};
        const std::lock_guard lock(_mutex);
        for (const auto& [route, kind] : Kinds) {
            // The space before the route ties the match to the start of the path in the request
            // line, as in "POST /events".
            if (request.find(" " + std::string(route)) == std::string::npos) continue;
            std::deque<std::string>& queue = _queues[kind];
            if (queue.empty()) return "";
            const std::string answer = std::move(queue.front());
            queue.pop_front();
            // A character below '0' wraps round to a huge unsigned number, so the one check
            // beneath refuses it along with 6 and above.
            const unsigned digit = static_cast<unsigned char>(answer[0]) - '0';
            if (digit >= std::size(Statuses)) return "";
            return ScriptedServer::Answer(Statuses[digit], answer.substr(1), "Content-Type: application/json\r\n");
        }
        return "";
    }

private:
    std::mutex _mutex;
    std::map<char, std::deque<std::string>> _queues;
};

/// A device signed in from an earlier run reads, writes, listens and calls a function, hearing whatever comes back.
MIVO_FUZZ_TARGET(server_answers) {
    // The server's handler refers to answers, which is declared first and so is destroyed last.
    static Answers answers;
    static ScriptedServer server([](const std::string& request) { return answers.Next(request); }, false);
    answers.Load(input);
    const fuzz::FreshRun run;

    const ScopedVirtualClock clock(FromUnixSeconds(1'800'000'000));
    const ScratchFolder home;
    // The file has to be there before Cloud is made, so that the client starts out signed in.
    MIVO_FUZZ_REQUIRE(WriteFileQuickly(home / "sign-in", R"({"account": "a1", "token": "t1", "email": ""})"));
    // The counters live outside the block that holds the client, so a callback during its
    // destruction still has something to count in.
    int finished = 0;
    int started = 0;
    {
        Cloud cloud({server.Url(), home.Root()});
        DocumentClient& documents = cloud.Documents();
        const std::string user = protocol::UserPath("a1");
        const auto once = [&](auto&&...) { ++finished; };

        // Declared after the cloud, the subscription ends before the cloud does. Its callback is
        // not counted, since a listener may hear any number of changes.
        const Subscription listening = documents.ListenToDocument(user, [](const protocol::FieldMap&) {});
        documents.Get(user + "/items/1", once);
        documents.Query(protocol::RankingQuery(), once);
        documents.Commit(WriteBatch().Replace(user + "/items/1", {{"value", 1}}), once);
        documents.RunTransaction(
            [&](Transaction& transaction) {
                transaction.Replace(user, {{"coins", protocol::IntField(transaction.Get(user), "coins") + 1}});
                return true;
            },
            once);
        cloud.Call("echo", Value::object(), once);
        cloud.Account().AsGuest(once);
        // Six operations were given the counting callback: get, query, commit, transaction, call
        // and guest sign-in. Adding one above means raising this number.
        started = 6;

        // At most 300 turns of a quarter second, or 75 seconds of virtual time, so retries can run
        // their course without real waiting and a client that never settles cannot hang the run.
        for (int frame = 0; frame < 300 && !(finished == started && documents.IsIdle()); ++frame) {
            cloud.Poll();
            HttpClient::Instance().WaitUntilSettled();
            HttpClient::Instance().Poll();
            Clock::Advance(0.25);
        }
        // An operation may be left unfinished, but a seventh callback would mean that one of the
        // six was told twice.
        MIVO_FUZZ_REQUIRE(finished <= started);
    }
}

}  // namespace
}  // namespace mivo
