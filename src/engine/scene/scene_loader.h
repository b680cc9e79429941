// Loads scenes by index, over frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace mivo {

struct SceneLoad {
    float progress = 0;
    bool isDone = false;
};

class SceneLoader {
public:
    static SceneLoader& Current();

    /// The names of the scenes' templates, by index.
    void SetScenes(std::vector<std::string> names) { _names = std::move(names); }
    /// The index of the scene that stands; -1 before the first.
    int ActiveIndex() const { return _activeIndex; }
    /// At the end of the frame the scene replaces all that is not kept across scenes. Null when there is no such scene.
    std::shared_ptr<const SceneLoad> Load(int index);

    /// Raised with the index once the new scene's objects are created, before their first frame.
    Event<int> loaded;

private:
    std::vector<std::string> _names;
    std::shared_ptr<SceneLoad> _pending;
    int _activeIndex = -1;
};

}  // namespace mivo
