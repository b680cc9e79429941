// Players that sign up, listen and clear stages over the real protocol, and afterwards check what is stored.
#pragma once

#include <deque>

#include "load/network.h"
#include "protocol/messages.h"

namespace mivo::load {

struct Tally {
    /// Commits acknowledged within the time.
    std::int64_t commits = 0;
    Seconds time{};
    /// From the sending of each commit to its player's listener hearing of it, shortest first.
    std::vector<Seconds> delays;
    /// Commits that no listener had heard of some seconds after the end.
    std::int64_t unheard = 0;

    double ResultsPerSecond() const;
    /// The delay, in milliseconds, that this share of the commits did not exceed.
    double Delay(double share) const;
};

/// Every call has a time limit, and throws std::runtime_error when the servers refuse a request or do not answer.
class Crowd {
public:
    explicit Crowd(std::vector<int> ports) : _network(std::move(ports)) {}

    /// Adds guests, each with a user document. One who listens does so as a second device of the account would.
    void Join(int count, bool listening);
    /// The first `count` clear a stage each every `pace`, or with a pace of 0 as fast as they are answered.
    /// `onCommit` is told how many commits have been acknowledged so far, and may end the play early by answering
    /// false.
    Tally Play(int count, Seconds time, Seconds pace, std::function<bool(std::int64_t)> onCommit = {});
    /// How many of the first `count` have not exactly what they were told is committed.
    int CountDamagedSaves(int count);

    std::int64_t Repeats() const { return _network.Repeats(); }

private:
    using Time = std::chrono::steady_clock::time_point;

    struct Player {
        Line& sending;
        Line* listening = nullptr;
        protocol::Session session;
        /// It is the account's only writer, so this is also the version of what it wrote last.
        std::int64_t acknowledged = 0;
        std::int64_t heard = 0;
        /// The commits not yet heard of, and when each was sent.
        std::deque<std::pair<std::int64_t, Time>> unheard;
    };

    /// Does `act` for some hundreds of these players at a time. It calls its second argument when it is done.
    void ForEach(std::size_t first, std::size_t end, const std::function<void(Player&, std::function<void()>)>& act);
    void Commit(Player& player, std::function<void()> done);
    void Listen(Player& player);
    void PlayOn(Player& player, Time due);

    Network _network;
    std::deque<Player> _players;
    Tally _tally;
    Seconds _pace{};
    bool _open = false;
    int _playing = 0;
    std::function<bool(std::int64_t)> _onCommit;
};

}  // namespace mivo::load
