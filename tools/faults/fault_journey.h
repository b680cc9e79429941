// One journey of a player, played again and again with a fault at a different point each time, and what must hold
// after each: the game comes back to its home page, nothing that the player was shown as theirs is gone, nothing is
// given twice, and no amount is below zero.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "faults/proxy.h"
#include "load/child_process.h"

namespace mivo::faults {

/// What the player holds, as the game shows it.
struct Holdings {
    int stage = 0;
    std::int64_t coins = 0;
    std::map<std::string, int> items;

    bool operator==(const Holdings&) const = default;
};

std::string Describe(const Holdings& holdings);

struct Outcome {
    int variant = 0;
    Plan plan;
    /// The route of the request at fault; empty when the journey made fewer requests than the plan's point.
    std::string hit;
    /// Of the journey's steps, how many were seen through before the fault ended it.
    int stepsDone = 0;
    /// What ended the journey early, if anything did.
    std::string stoppedBy;
    /// A step that showed other holdings than it does without a fault. Not wrong in itself: a purchase whose answer
    /// was lost is given on the next start, for one.
    std::string diverged;
    bool reachedHome = false;
    Holdings after;
    /// Each broken promise, in words, and each error that the game logged, which is its own mistake. Empty when all
    /// held.
    std::vector<std::string> problems;
    double seconds = 0;
};

class FaultJourney {
public:
    /// Plays the journey's opening once, and the journey twice without a fault, to know what each step gives.
    /// `folder` keeps the device and the database of each run, the last run's for a look afterwards.
    explicit FaultJourney(Path folder, std::uint64_t seed = 1);

    /// The plan of a variant: the faults take turns, and their points spread over the journey's requests.
    Plan PlanOf(int variant) const;
    Outcome Run(int variant) { return Run(PlanOf(variant), variant); }
    Outcome Run(const Plan& plan, int variant = -1);

    /// The counted requests of a journey without a fault.
    int Requests() const { return _requests; }
    const std::vector<Holdings>& Reference() const { return _reference; }

private:
    struct Played;
    class Server;

    Played Play(const Plan& plan, const Path& run);
    void Check(const Played& played, Outcome& outcome) const;

    Path _folder;
    std::uint64_t _seed;
    /// What the player was last shown before the journey.
    Holdings _opening;
    /// What the player holds before the first step and after each.
    std::vector<Holdings> _reference;
    int _requests = 0;
};

}  // namespace mivo::faults
