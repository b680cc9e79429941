/*
 * Holds answers until another writer changes the account, the time runs out or a newer listener
 * takes the place. Add, Wake and the sweeper thread share _byAccount under _mutex; each moves the
 * answers that are due into a DueAnswers, whose destructor calls them.
 */
#include "server/documents/listeners.h"

#include <algorithm>

#include "server/storage/storage.h"

namespace mivo::server {
namespace {

constexpr std::size_t MaxListenersOfAccount = 16;
constexpr int SweepsInListenTime = 300;

/// Answers are called once the lock is released, as they may come back for it.
class DueAnswers {
public:
    explicit DueAnswers(bool changed = false) : _changed(changed) {}
    DueAnswers(const DueAnswers&) = delete;
    // Locals are destroyed in reverse order, so a DueAnswers must be declared before the lock
    // guard to run after the unlock. An answer that throws here would end the process.
    ~DueAnswers() {
        for (const auto& answer : _answers) answer(_changed);
    }

    template <class Listener, class Predicate>
    void TakeFrom(std::vector<Listener>& listeners, Predicate isDue) {
        // Taking and erasing are separate passes because Add's test compares addresses, which
        // erasing would shift.
        for (Listener& listener : listeners) {
            if (isDue(listener)) _answers.push_back(std::exchange(listener.answer, nullptr));
        }
        std::erase_if(listeners, [](const Listener& listener) { return !listener.answer; });
    }

private:
    bool _changed;
    std::vector<Listeners::Answer> _answers;
};

}  // namespace

// The sweeper is the last member: it starts when the others are ready, and is stopped and joined
// before they go.
Listeners::Listeners(std::chrono::milliseconds listenTime)
    : _listenTime(listenTime), _sweeper([this](const std::stop_token& stop) { Sweep(stop); }) {}

void Listeners::Add(const std::string& account, const std::string& writer, Answer answer) {
    DueAnswers due;
    const std::lock_guard lock(_mutex);
    auto& listeners = _byAccount[account];
    const Listener* oldest = listeners.size() >= MaxListenersOfAccount ? &listeners.front() : nullptr;
    due.TakeFrom(listeners, [&](const Listener& listener) { return listener.writer == writer || &listener == oldest; });
    // Times differ by up to a third, or players who came together, after a restart say, would come back together for
    // ever.
    _turn = (_turn + 1) % SweepsInListenTime;
    // With a listen time of 45 s each turn takes off 50 ms: turn 0 waits the full 45 s, turn 299
    // only 30.05 s.
    const auto time = _listenTime - _listenTime * _turn / (3 * SweepsInListenTime);
    listeners.push_back({writer, SteadyClock::now() + time, std::move(answer)});
}

// EveryAccount answers all listeners with false, the writer's own included; for a single account
// the answer is true.
void Listeners::Wake(const std::string& account, const std::string& writer) {
    // Each then asks again, and so learns what it has missed.
    if (account == Database::EveryAccount) return AnswerThoseDueBy(SteadyClock::time_point::max());
    DueAnswers due(true);
    const std::lock_guard lock(_mutex);
    const auto found = _byAccount.find(account);
    if (found == _byAccount.end()) return;
    due.TakeFrom(found->second, [&](const Listener& listener) { return listener.writer != writer; });
    if (found->second.empty()) _byAccount.erase(found);
}

void Listeners::AnswerThoseDueBy(SteadyClock::time_point time) {
    DueAnswers due;
    const std::lock_guard lock(_mutex);
    for (auto& [account, listeners] : _byAccount) {
        due.TakeFrom(listeners, [&](const Listener& listener) { return listener.due <= time; });
    }
    std::erase_if(_byAccount, [](const auto& entry) { return entry.second.empty(); });
}

void Listeners::Sweep(const std::stop_token& stop) {
    // Below 300 ms the division gives 0, and without the floor of 1 ms the loop would spin.
    const auto pause = std::max(_listenTime / SweepsInListenTime, std::chrono::milliseconds(1));
    std::mutex sleeping;
    std::unique_lock lock(sleeping);
    std::condition_variable_any alarm;
    while (!alarm.wait_for(lock, stop, pause, [&] { return stop.stop_requested(); }))
        AnswerThoseDueBy(SteadyClock::now());
}

}  // namespace mivo::server
