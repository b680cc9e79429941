/*
 * Carries changes between servers through PostgreSQL's LISTEN and NOTIFY. Announce packs the
 * changed accounts and their writers into payloads within the caller's transaction. On the other
 * side a thread takes payloads from its own connection and hands each pair to the watcher, and it
 * subscribes again after a failure.
 */
#include "server/storage/postgres_news.h"

#include <poll.h>

#include "base/log.h"
#include "base/strings.h"

namespace mivo::server {
namespace {

// A payload is "account writer account writer ...", and must stay under 8000 bytes.
constexpr std::size_t FullPayload = 7500;
// Both the longest wait for news, after which a request to stop is noticed, and the rest between
// attempts to reconnect.
constexpr std::chrono::milliseconds Pause{100};

}  // namespace

void Announce(SqlConnection& sql, std::span<const Change> changes) {
    std::string payload;
    for (const Change& change : changes) {
        payload += fmt::format("{} {} ", change.account, change.writer);
        // Checked after appending, so a payload can pass FullPayload by one pair, which the gap to
        // the limit must cover. The last change is known by its address, as an equal one may come
        // earlier.
        if (payload.size() >= FullPayload || &change == &changes.back())
            sql.Run("SELECT pg_notify('mivo_changes', $1)", {std::exchange(payload, {})});
    }
}

PostgresNews::PostgresNews(const DatabaseOptions& options) : _options(options) {
    // Done before the thread starts, so that a failure reaches whoever constructs this.
    Subscribe();
    _thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

void PostgresNews::Subscribe() {
    _connection.emplace(_options.location, _options.syncToDisk);
    _connection->RunScript("LISTEN mivo_changes");
}

void PostgresNews::Relay() {
    for (const std::string& payload : _connection->TakeNotifications()) {
        const auto words = Words(payload);
        for (std::size_t i = 0; i + 1 < words.size(); i += 2)
            _options.watcher(std::string(words[i]), std::string(words[i + 1]));
    }
    pollfd socket{.fd = _connection->Socket(), .events = POLLIN};
    poll(&socket, 1, Pause.count());
}

void PostgresNews::Work(const std::stop_token& stop) {
    for (bool deaf = false; !stop.stop_requested();) {
        try {
            if (deaf) {
                // Listens before telling the watcher; the other way round, a change between the
                // two steps would go unheard.
                Subscribe();
                // What was announced meanwhile is gone, so anyone may have missed something.
                _options.watcher(Database::EveryAccount, "");
                deaf = false;
            }
            Relay();
        } catch (const StorageError& error) {
            if (!std::exchange(deaf, true)) LogWarning("Changes go unheard for now: {}", error.what());
            std::this_thread::sleep_for(Pause);
        }
    }
}

}  // namespace mivo::server
