/*
 * Plays trials side by side in child processes and gathers one outcome for each. Worker threads
 * draw indices from a shared atomic counter, start a child in a scratch folder, wait for it, and
 * turn its log and exit status into an outcome. Each outcome goes to its trial's own slot, so the
 * slots need no lock; the tally does, as the calling thread reads it to show progress. That thread
 * returns the outcomes only after the workers have joined.
 */
#include "campaign/runner.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "base/strings.h"
#include "load/child_process.h"

namespace mivo::campaign {
namespace {

/// The child prints this, then the outcome as JSON, on a line of its own.
constexpr std::string_view OutcomeMark = "outcome ";

// The last mark in the log counts, and only from a child that exited with 0, so an outcome
// followed by a crash is still an error. A child that exits with 0 but prints no mark gives "ended
// with 0" and its last line.
Outcome ReadOutcome(const Trial& trial, const std::string& log, int status) {
    const std::size_t mark = log.rfind(OutcomeMark);
    if (mark != std::string::npos && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        const std::size_t end = log.find('\n', mark);
        try {
            return OutcomeFromJson(nlohmann::json::parse(log.substr(mark + OutcomeMark.size(), end - mark)));
        } catch (const std::exception& error) {
            return {.trial = trial, .error = fmt::format("its outcome cannot be read: {}", error.what())};
        }
    }
    // Trimming first keeps a final newline from making the last line empty. With no newline left,
    // npos + 1 wraps to 0 and the whole text is kept.
    std::string_view last = Trim(log);
    last = last.substr(last.find_last_of('\n') + 1);
    const std::string how = WIFSIGNALED(status) ? fmt::format("was killed by signal {}", WTERMSIG(status))
                                                : fmt::format("ended with {}", WEXITSTATUS(status));
    return {.trial = trial, .error = fmt::format("{}: {}", how, last.empty() ? "it printed nothing" : last)};
}

/// The trials played so far, counted together so that a line never shows more won than played.
struct Tally {
    std::size_t done = 0;
    int wins = 0;
    int errors = 0;
};

/// On a terminal the line is written over; elsewhere a new one comes with every twentieth of the way.
void ShowProgress(const Tally& tally, std::size_t total, double seconds, bool isTerminal) {
    const std::size_t done = tally.done;
    // Assumes that the mean pace so far holds: 10 of 40 done in 30 s leaves 30 / 10 * 30 = 90 s.
    const double left = done == 0 ? 0 : seconds / done * (total - done);
    fmt::print(stderr, "{}{} of {} played ({:.0f} %), {} won, {} failed to run; {:.0f} s so far, about {:.0f} s left  ",
               isTerminal ? "\r" : "", done, total, 100.0 * done / std::max<std::size_t>(total, 1), tally.wins,
               tally.errors, seconds, left);
    if (!isTerminal) fmt::print(stderr, "\n");
}

}  // namespace

std::vector<std::string> TrialArguments(const Trial& trial, const Path& home) {
    std::vector<std::string> arguments{
        "--trial", fmt::format("{}", trial.stage),  "--seed", fmt::format("{}", trial.seed),
        "--bot",   std::string(BotName(trial.bot)), "--home", home.string()};
    if (trial.untimed) arguments.emplace_back("--untimed");
    if (!trial.shot.empty()) arguments.insert(arguments.end(), {"--shot", trial.shot.string()});
    if (trial.width > 0) arguments.insert(arguments.end(), {"--size", fmt::format("{}x{}", trial.width, trial.height)});
    return arguments;
}

std::vector<Outcome> PlayTrials(const std::vector<Trial>& trials, const Workers& workers) {
    std::vector<Outcome> outcomes(trials.size());
    std::atomic<std::size_t> next = 0;
    std::mutex counting;
    Tally tally;
    const auto counted = [&] {
        const std::scoped_lock lock(counting);
        return tally;
    };
    const auto work = [&] {
        for (std::size_t index; (index = next++) < trials.size();) {
            const Path folder = workers.scratch / fmt::format("trial-{}", index);
            std::filesystem::create_directories(folder);
            std::vector<std::string> arguments{workers.program.string()};
            std::ranges::move(TrialArguments(trials[index], folder / "home"), std::back_inserter(arguments));
            load::ChildProcess child({.arguments = std::move(arguments), .log = folder / "log"});
            const int status = child.Wait();
            outcomes[index] = ReadOutcome(trials[index], child.Log(), status);
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
            // Counted only once the outcome is stored. A trial that was won but logged an error
            // adds to both wins and errors.
            const std::scoped_lock lock(counting);
            ++tally.done;
            tally.wins += outcomes[index].won;
            tally.errors += !outcomes[index].error.empty();
        }
    };

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<std::jthread> threads;
    // Without at least one worker the loop below would wait forever for the tally to fill.
    for (int job = 0; job < std::max(workers.jobs, 1); ++job) threads.emplace_back(work);
    const bool isTerminal = isatty(STDERR_FILENO);
    // 200 trials give a stride of 10, and so a new line for each ten done. The floor of 1 avoids
    // dividing by zero when there are fewer than 20 trials.
    const std::size_t stride = std::max<std::size_t>(trials.size() / 20, 1);
    for (std::size_t shown = SIZE_MAX;;) {
        const Tally now = counted();
        if (now.done == trials.size()) break;
        if (isTerminal || now.done / stride != shown) {
            ShowProgress(now, trials.size(), elapsed(), isTerminal);
            shown = now.done / stride;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(isTerminal ? 250 : 50));
    }
    // Destroying the jthreads joins them: the tally can reach the total just before the last
    // worker returns.
    threads.clear();
    ShowProgress(counted(), trials.size(), elapsed(), isTerminal);
    if (isTerminal) fmt::print(stderr, "\n");
    return outcomes;
}

}  // namespace mivo::campaign
