// The devices that wait to hear of a change. Each costs one open connection and one entry here, and no thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace mivo::server {

/// For any thread.
class Listeners {
public:
    using Answer = std::function<void(bool changed)>;

    explicit Listeners(std::chrono::milliseconds listenTime);

    /// `answer` is called once: with true when another writer changes the account; with false when the time is up, or
    /// when a newer listener takes this one's place.
    void Add(const std::string& account, const std::string& writer, Answer answer);
    /// The writer itself is left waiting: it hears of its own changes in the answer to its commit.
    void Wake(const std::string& account, const std::string& writer);

private:
    // Real time, whatever the game's clock does: it is the connection that would time out.
    using SteadyClock = std::chrono::steady_clock;

    struct Listener {
        std::string writer;
        SteadyClock::time_point due;
        Answer answer;
    };

    void AnswerThoseDueBy(SteadyClock::time_point time);
    void Sweep(const std::stop_token& stop);

    std::chrono::milliseconds _listenTime;
    std::mutex _mutex;
    std::unordered_map<std::string, std::vector<Listener>> _byAccount;
    int _turn = 0;
    std::jthread _sweeper;
};

}  // namespace mivo::server
