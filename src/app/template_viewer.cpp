// Shows one template, for whoever is making it.
#include <stdexcept>

#include "app/wiring.h"
#include "engine/scene/object_template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/raycaster.h"

namespace mivo {

void ShowTemplate(const std::string& name) {
    const AssetPtr<ObjectTemplate> shown = FindAsset<ObjectTemplate>(name);
    if (!shown) throw std::runtime_error("There is no template named " + name);

    SceneObject& canvas = SceneObject::Create("Viewer");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<Raycaster>();
    Instantiate(*shown, &canvas).SetActive(true);
}

}  // namespace mivo
