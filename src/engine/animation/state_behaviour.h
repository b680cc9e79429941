// Code that an animator's state carries, named in an animation file by a `with` line.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/clip.h"

namespace mivo {

class Animator;
class Fields;

struct AnimatorState {
    std::string name;
    float length = 0;
    /// Passes played: 1 at the clip's end, and counting on from there.
    float normalizedTime = 0;
    bool loop = false;
};

/// Each animator makes its own, when the state is first entered, and keeps it.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void Describe(Fields&) {}
    virtual void OnStateEnter(Animator&, const AnimatorState&) {}
    virtual void OnStateFrame(Animator&, const AnimatorState&) {}
};

using StateBehaviourFactory = std::shared_ptr<StateBehaviour> (*)();

/// The kind that the states made from a skeleton's clips carry, with the settings `animationName` and `isLoop`.
inline constexpr std::string_view SkeletonBehaviourKind = "skeleton";

/// For a static initialiser in the behaviour's source file.
bool RegisterStateBehaviour(std::string_view kind, StateBehaviourFactory factory);

/// Throws std::invalid_argument for an unknown kind, an unknown setting or an unfit value.
std::shared_ptr<StateBehaviour> MakeStateBehaviour(const BehaviourSettings& settings);

}  // namespace mivo
