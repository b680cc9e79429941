// A component class with one registered instance, which a scene provides or the first use makes.
#pragma once

#include <memory>
#include <string>

#include "base/per_run.h"
#include "core/components/dont_destroy_object.h"
#include "engine/scene/world.h"

namespace mivo {

/// T is the class itself, registered with MIVO_COMPONENT. Its OnCreate calls this one first, and returns if it then
/// finds itself doomed: it is a second copy.
template <class T>
class SingletonMono : public MonoBase {
public:
    /// One that has been destroyed stays readable here, without an object, until another registers.
    static T& Instance() {
        if (T* registered = Registered()) return *registered;
        // A scene that is coming alive may hold one whose creation hook is yet to run.
        if (T* waiting = World::Current().FindFirst<T>()) return *waiting;
        return SceneObject::Create(std::string(ComponentName(typeid(T)))).template AddComponent<T>();
    }

    /// The same, but null rather than making one.
    static T* Registered() { return PerRun<Registration>().instance.get(); }

protected:
    void OnCreate() override {
        const T* other = Registered();
        if (other && other->IsActive() && !other->IsDoomed() && !other->Object().IsDoomed()) return Destroy();
        PerRun<Registration>().instance = std::static_pointer_cast<T>(shared_from_this());
        if (_isDontDestroy) _SetDontDesetroyOnLoad();
    }

    void _SetDontDesetroyOnLoad() {
        const SceneObject* parent = Object().Parent();
        if (!parent || !parent->GetComponentInParents<UI_DontDestroyObject>()) Object().KeepAcrossScenes();
    }

    bool _isDontDestroy = true;

private:
    struct Registration {
        std::shared_ptr<T> instance;
    };
};

}  // namespace mivo
