// An engine test with a root canvas to put widgets on.
#pragma once

#include "engine/scene/template_compiler.h"
#include "support/engine_test.h"

namespace mivo {

class WidgetTest : public EngineTest {
protected:
    /// Shows the objects on a new canvas, and runs a frame.
    void Show(std::string_view objects) {
        _canvas = &Instantiate(*CompileTemplate(fmt::format("<Object><Canvas/><Raycaster/>{}</Object>", objects)));
        Step();
    }

    SceneObject& Named(std::string_view name) const { return *Ref(_canvas->Find(name)); }
    Transform& Place(std::string_view name) const { return Named(name).GetTransform(); }
    template <class T>
    T& Get(std::string_view name) const {
        return *Named(name).GetComponentRef<T>();
    }

    /// How often the event has been raised from now on.
    template <class... Args>
    const int& Count(Event<Args...>& event) {
        int& count = _counts.emplace_back();
        event.Add(nullptr, [&count](auto&&...) { ++count; });
        return count;
    }

private:
    Ref<SceneObject> _canvas;
    std::deque<int> _counts;
};

}  // namespace mivo
