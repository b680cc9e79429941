#include "engine/scene/scene_loader.h"

#include "base/per_run.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"

namespace mivo {

SceneLoader& SceneLoader::Current() {
    return PerRun<SceneLoader>();
}

std::shared_ptr<const SceneLoad> SceneLoader::Load(int index) {
    if (index < 0 || index >= std::ssize(_names)) return nullptr;
    const auto scene = FindAsset<ObjectTemplate>(_names[index]);
    if (!scene) return nullptr;

    // A second load in one frame takes the first one's place, and ends the wait of both callers.
    if (!_pending) _pending = std::make_shared<SceneLoad>(SceneLoad{.progress = 0.9f});
    World::Current().ReplaceScene([this, index, scene] {
        *std::exchange(_pending, nullptr) = {.progress = 1, .isDone = true};
        _activeIndex = index;
        InstantiateScene(*scene);
        loaded.Raise(index);
    });
    return _pending;
}

}  // namespace mivo
