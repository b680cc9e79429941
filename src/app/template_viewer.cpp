// Shows one template, for whoever is making it.
#include <stdexcept>

#include "app/wiring.h"
#include "base/files.h"
#include "core/resources/asset_name.h"
#include "data/text/game_text.h"
#include "engine/device/folders.h"
#include "engine/scene/object_template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/raycaster.h"

namespace mivo {
namespace {

/// Straight from the packed files, since no title is there to download them.
void LoadTexts() {
    using namespace AssetName::GameText;
    const Path folder = ContentFolder() / "host/Android/Live" / MIVO_VERSION;
    for (const char* file : {GAME_START_TEXT, GAME_TEXT, SPRITE_TEXT}) {
        msGameText::Instance().LoadGameText(ReadFile(folder / file).value_or(""));
    }
}

}  // namespace

void ShowTemplate(const std::string& name) {
    const AssetPtr<ObjectTemplate> shown = FindAsset<ObjectTemplate>(name);
    if (!shown) throw std::runtime_error("There is no template named " + name);

    LoadTexts();
    SceneObject& canvas = SceneObject::Create("Viewer");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<Raycaster>();
    Instantiate(*shown, &canvas).SetActive(true);
}

}  // namespace mivo
