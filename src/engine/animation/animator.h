// Plays the clips of an animation file as named states, on its own object and those below.
#pragma once

#include "engine/animation/keyed_objects.h"
#include "engine/animation/state_behaviour.h"

namespace mivo {

class Animator : public Component {
public:
    /// When null, that of the skeleton on or below this object. Not to be replaced once a state has played.
    AssetPtr<AnimationFile> file;
    float speed = 1;
    bool realTime = false;

    void Describe(Fields& fields) override;

    /// Enters the state at once, but lets a looping state that is already playing run on. Does nothing for an unknown
    /// state or on an inactive object, which begins with its first state whenever it is shown.
    void Play(std::string_view state);
    /// The same, always from the state's start.
    void Restart(std::string_view state);
    void SetTrigger(std::string_view trigger);

    bool HasState(std::string_view state);
    /// Nameless while nothing plays.
    AnimatorState State() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Hook = void (StateBehaviour::*)(Animator&, const AnimatorState&);

    void OnLateFrame() override;
    const Clip* FindState(std::string_view state);
    void Switch(const Clip& clip);
    void Announce();
    void Show();
    void SendEvents(float from);
    void RunBehaviours(Hook hook);
    const std::vector<std::shared_ptr<StateBehaviour>>& Behaviours();

    KeyedObjects _objects;
    std::map<const Clip*, std::vector<std::shared_ptr<StateBehaviour>>> _behaviours;
    /// The state that plays, and the one whose pose the objects were last given.
    const Clip* _clip = nullptr;
    const Clip* _shown = nullptr;
    float _played = 0;
    bool _announced = false;
    /// Counts entries, so that a step notices when a callback has changed the state under it.
    unsigned _entry = 0;
};

}  // namespace mivo
