/*
 * Plays one clip at a time as the current state. Switch enters a clip and shows its first pose,
 * and each late frame then moves the time on, shows the pose, sends the events passed, runs the
 * behaviours and perhaps moves to the next clip. Events and behaviours can call back into the
 * animator, so a step compares the entry count after each of them and stops once the state has
 * changed.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/skeleton.h"

namespace mivo {

MIVO_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    fields.Value("file", file);
    fields.Value("speed", speed);
    fields.Value("realTime", realTime);
}

void Animator::OnEnable() {
    if (_clip) return;
    const auto* skeleton = Object().GetComponentInChildren<Skeleton>(true);
    if (!file && skeleton) file = skeleton->file;
    if (!file || file->Set().clips.empty()) return;
    // The skeleton's default clip counts only when both use the same file; otherwise, or if it is
    // unknown, the file's first clip begins.
    const Clip* first = skeleton && skeleton->file == file ? FindState(skeleton->defaultClip) : nullptr;
    // Its behaviours hear of this state at the first step, when the components they report to have been created.
    Switch(first ? *first : file->Set().clips.front());
}

// Raising the count ends a step that is under way. _shown stays, so the next Switch can still
// release what the old clip held.
void Animator::OnDisable() {
    _clip = nullptr;
    ++_entry;
}

// Also adopts the skeleton's file when none is set, so states can be found before OnEnable has
// run.
const Clip* Animator::FindState(std::string_view state) {
    const auto* skeleton = file ? nullptr : Object().GetComponentInChildren<Skeleton>(true);
    if (skeleton) file = skeleton->file;
    return file ? file->Set().Find(state) : nullptr;
}

bool Animator::HasState(std::string_view state) {
    return FindState(state) != nullptr;
}

AnimatorState Animator::State() const {
    if (!_clip) return {};
    // Progress is not wrapped: a looping clip of 2 seconds reads 2.5 after 5 seconds.
    return {_clip->name, _clip->length, _played / _clip->length, _clip->loop};
}

void Animator::Play(std::string_view state) {
    if (!_clip || !_clip->loop || _clip->name != state) Restart(state);
}

void Animator::Restart(std::string_view state) {
    const Clip* clip = FindState(state);
    if (!clip || !Object().IsActive()) return;
    Switch(*clip);
    Announce();
}

// A clip whose `on` option names the trigger is entered; without one, the trigger is taken as a
// state's name. Nothing happens while no state plays.
void Animator::SetTrigger(std::string_view trigger) {
    if (!_clip) return;
    const auto& clips = file->Set().clips;
    const auto listening = std::ranges::find(clips, trigger, &Clip::trigger);
    Restart(listening == clips.end() ? trigger : std::string_view(listening->name));
}

void Animator::Switch(const Clip& clip) {
    _clip = &clip;
    _played = 0;
    _announced = false;
    ++_entry;
    if (const Clip* left = std::exchange(_shown, &clip)) _objects.Release(*left, &clip);
    Show();
}

// Runs the enter hooks once per entry. The mark is set first, so a hook that leads back here does
// not run them again.
void Animator::Announce() {
    if (!std::exchange(_announced, true)) RunBehaviours(&StateBehaviour::OnStateEnter);
}

void Animator::OnLateFrame() {
    if (!_clip) return;
    const unsigned entry = _entry;
    Announce();
    if (entry != _entry) return;

    const float before = _played;
    _played += (realTime ? Time::RealDelta() : Time::Delta()) * speed * _clip->speed;
    // A clip that has ended lets go, so that code may move what it moved.
    if (_clip->loop || before < _clip->length) Show();
    if (entry == _entry) SendEvents(before);
    if (entry == _entry) RunBehaviours(&StateBehaviour::OnStateFrame);
    if (entry == _entry && !_clip->loop && _played >= _clip->length && !_clip->next.empty()) Restart(_clip->next);
}

void Animator::Show() {
    if (!_clip || file->IsSkeleton()) return;
    _objects.Show(Object(), *file, *_clip, PlaceInClip(_played, _clip->length, _clip->loop));
}

void Animator::SendEvents(float from) {
    // A skeleton sends the events of its clips to its own object itself.
    if (file->IsSkeleton() && GetComponent<Skeleton>()) return;
    // The events are collected before the first is sent, so a receiver that switches or stops the
    // state does not disturb this loop.
    for (const auto& event : _clip->EventsBetween(from, _played, _clip->loop)) SendAnimationEvent(Object(), event);
}

void Animator::RunBehaviours(Hook hook) {
    if (!_clip) return;
    const unsigned entry = _entry;
    // A hook may enter another clip and add its entry to the map. References into a std::map
    // survive that, so the loop stays valid and merely skips the remaining hooks.
    for (const auto& behaviour : Behaviours()) {
        if (entry == _entry) ((*behaviour).*hook)(*this, State());
    }
}

// Behaviours are made when a clip first needs them and kept, so entering it again meets the same
// objects. A skeleton clip that lists none gets one made from its name and loop flag.
const std::vector<std::shared_ptr<StateBehaviour>>& Animator::Behaviours() {
    const auto [entry, isNew] = _behaviours.try_emplace(_clip);
    auto& made = entry->second;
    if (!isNew) return made;
    if (file->IsSkeleton() && _clip->behaviours.empty()) {
        made.push_back(
            MakeStateBehaviour({std::string(SkeletonBehaviourKind),
                                {{"animationName", _clip->name}, {"isLoop", _clip->loop ? "true" : "false"}}}));
    }
    for (const BehaviourSettings& settings : _clip->behaviours) made.push_back(MakeStateBehaviour(settings));
    return made;
}

}  // namespace mivo
