/*
 * Plays many players from one event loop: each is a chain of callbacks in which an answer sends
 * the next request. Join must come first, as it creates the players that Play and
 * CountDamagedSaves take from the front. A player's commits are numbered from 1, and the number is
 * also the version of what is written, which ties together sending, listening and the final check.
 * Play's state is shared by all the chains, and clearing `_open` is what ends them.
 */
#include "load/crowd.h"

#include <fmt/format.h>

#include "load/game_result.h"
#include "protocol/layout.h"
#include "protocol/wire.h"

namespace mivo::load {
namespace {

using namespace protocol;

constexpr int AtOnce = 256;
constexpr Seconds Patience{20};
constexpr auto Now = std::chrono::steady_clock::now;

const std::string& Accepted(int status, const std::string& body) {
    if (status != 200) throw std::runtime_error(fmt::format("the server answered {}: {}", status, body));
    return body;
}

std::vector<Document> DocumentsIn(int status, const std::string& body) {
    return Value::parse(Accepted(status, body)).get<Found>().documents;
}

void Require(bool answered) {
    if (!answered) throw std::runtime_error("the server does not answer");
}

/// Whether the documents are those of the last commits, each at the version that its commit gave it.
bool IsWhole(const std::vector<Document>& stored, const std::string& account, std::int64_t commits) {
    std::size_t written = 0;
    for (std::int64_t number = commits; number > 0 && number > commits - CommitsInResult; --number) {
        for (const Write& write : WritesOfCommit(account, number)) {
            const auto found = std::ranges::find(stored, write.path, &Document::path);
            if (found == stored.end() || found->version != number || found->fields != write.fields) return false;
            ++written;
        }
    }
    // Every expected document was found, so an equal number means that nothing else is stored.
    return written == stored.size();
}

}  // namespace

double Tally::ResultsPerSecond() const {
    return static_cast<double>(commits) / CommitsInResult / time.count();
}

double Tally::Delay(double share) const {
    // Commits unheard of count as endlessly late. With 98 delays and 2 unheard, the p99 is place
    // 99 and so infinite, while the median is still place 50. Needs the delays sorted, as Play
    // leaves them.
    const auto place = static_cast<std::size_t>(share * static_cast<double>(std::ssize(delays) + unheard));
    return place < delays.size() ? delays[place].count() * 1000 : INFINITY;
}

void Crowd::Join(int count, bool listening) {
    const std::size_t first = _players.size();
    // A deque, since the callbacks keep references to players while more are added.
    for (int i = 0; i < count; ++i) _players.push_back({.sending = _network.NewLine()});
    ForEach(first, _players.size(), [=, this](Player& player, std::function<void()> done) {
        player.sending.Post(route::Guest, "", "{}", [=, this, &player](int status, const std::string& body) {
            player.session = Value::parse(Accepted(status, body));
            Commit(player, [=, this, &player] {
                player.sending.HangUp();
                // The listener starts from the player's first commit, so it waits for news at
                // once. That commit was sent without a listener and is in no tally.
                player.heard = player.acknowledged;
                if (listening) player.listening = &_network.NewLine();
                if (listening) Listen(player);
                done();
            });
        });
    });
}

Tally Crowd::Play(int count, Seconds time, Seconds pace, std::function<bool(std::int64_t)> onCommit) {
    _tally = {};
    _pace = pace;
    _onCommit = std::move(onCommit);
    _open = true;
    _playing = count;
    const Time start = Now();
    for (int i = 0; i < count; ++i) {
        // Spreads the starts over one pace: 1,000 players at 2 s begin 2 ms apart.
        const Time due = start + std::chrono::duration_cast<Time::duration>(pace * i / count);
        _network.After(due - start, [=, this] { PlayOn(_players.at(i), due); });
    }
    _network.RunUntil([this] { return !_open; }, time);
    _open = false;
    _tally.time = Now() - start;
    // Players leave only when their turn comes, which can be a pace away, and commits under way
    // must be answered first. The time is already taken, so this wait does not lower the rate.
    Require(_network.RunUntil([this] { return _playing == 0; }, Patience + pace));
    // Not required to succeed: what is still unheard is part of the result.
    _network.RunUntil([this] { return _tally.unheard == 0; }, Patience);
    std::ranges::sort(_tally.delays);
    return _tally;
}

int Crowd::CountDamagedSaves(int count) {
    int damaged = 0;
    ForEach(0, count, [&](Player& player, std::function<void()> done) {
        // Has to bring back all that the account has, since IsWhole compares the number of
        // documents too.
        player.sending.Post(route::Changes, player.session.token, Encode(ChangesRequest{}),
                            [&, done](int status, const std::string& body) {
                                damaged +=
                                    !IsWhole(DocumentsIn(status, body), player.session.account, player.acknowledged);
                                player.sending.HangUp();
                                done();
                            });
    });
    return damaged;
}

void Crowd::ForEach(std::size_t first, std::size_t end,
                    const std::function<void(Player&, std::function<void()>)>& act) {
    // The callbacks refer to this local, so the function returns normally only once all of them
    // have reported.
    int busy = 0;
    for (std::size_t i = first; i < end; ++i) {
        Require(_network.RunUntil([&] { return busy < AtOnce; }, Patience));
        ++busy;
        act(_players.at(i), [&] { --busy; });
    }
    Require(_network.RunUntil([&] { return busy == 0; }, Patience));
}

void Crowd::Commit(Player& player, std::function<void()> done) {
    const std::int64_t number = player.acknowledged + 1;
    protocol::Commit commit{"playing", number, WritesOfCommit(player.session.account, number), {}, player.acknowledged};
    for (const Write& write : commit.writes) {
        // The document was last written one whole result earlier. If a result were 3 commits,
        // commit 5 would expect version 2, and commits 1 to 3 would expect 0, for none yet.
        if (write.path.starts_with(UsersCollection))
            commit.expected.push_back({write.path, std::max<std::int64_t>(number - CommitsInResult, 0)});
    }
    // Noted before sending, because the listener may hear of the commit before the sender has its
    // answer.
    if (player.listening) {
        player.unheard.emplace_back(number, Now());
        ++_tally.unheard;
    }
    player.sending.Post(route::Commit, player.session.token, Encode(commit),
                        [&player, done = std::move(done)](int status, const std::string& body) {
                            Accepted(status, body);
                            // Must precede `done`, which may start the next commit and take its
                            // number from here.
                            ++player.acknowledged;
                            done();
                        });
}

void Crowd::Listen(Player& player) {
    const auto hear = [this, &player](int status, const std::string& body) {
        for (const Document& document : DocumentsIn(status, body))
            player.heard = std::max(player.heard, document.version);
        // Numbers go in ascending, so the front is the oldest. Hearing of version 6 settles 5 and
        // 6, each with its own delay, and leaves 7.
        for (; !player.unheard.empty() && player.unheard.front().first <= player.heard; player.unheard.pop_front()) {
            _tally.delays.push_back(Now() - player.unheard.front().second);
            --_tally.unheard;
        }
        // Asks again only after `heard` has moved on, or the same news would come back. An answer
        // without documents just renews the wait.
        Listen(player);
    };
    player.listening->Post(route::Changes, player.session.token, Encode(ChangesRequest{player.heard, "listening"}),
                           hear);
}

// Results are due by the clock, so that a slow server is not given less to do.
void Crowd::PlayOn(Player& player, Time due) {
    // Each chain ends here once, and Play waits for `_playing` to reach 0.
    if (!_open) {
        --_playing;
        return player.sending.HangUp();
    }
    Commit(player, [=, this, &player] {
        // Answers after the end are not counted, as the measured time leaves them out.
        if (_open) ++_tally.commits;
        if (_open && _onCommit) _open = _onCommit(_tally.commits);
        // Join made commit 1, so a result is complete when the remainder is 1 again: after 4, 7
        // and 10 if it were 3 commits. Until then the next commit follows at once.
        if (_pace == Seconds::zero() || player.acknowledged % CommitsInResult != 1) return PlayOn(player, due);
        // Reckoned from when this result was due: one due at 10 s and done at 11.5 s is followed
        // at 12 s with a pace of 2 s.
        const Time next = due + std::chrono::duration_cast<Time::duration>(_pace);
        _network.After(next - Now(), [=, this, &player] { PlayOn(player, next); });
    });
}

}  // namespace mivo::load
