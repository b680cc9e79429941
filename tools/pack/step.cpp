/*
 * Keeps the registered steps in one list, sorted again at each registration, and creates it on
 * first use, since registrations run during static initialisation.
 */
#include "pack/step.h"

#include <algorithm>

namespace mivo::pack {
namespace {

std::vector<Step>& Registered() {
    static std::vector<Step> steps;
    return steps;
}

}  // namespace

const std::vector<Step>& Steps() {
    return Registered();
}

bool RegisterStep(const Step& step) {
    Registered().push_back(step);
    std::ranges::sort(Registered(), {}, [](const Step& each) { return std::pair(each.phase, each.name); });
    return true;
}

}  // namespace mivo::pack
