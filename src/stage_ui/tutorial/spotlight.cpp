/*
 * Puts one object of a screen, together with the in-game panel's "Profile", on the tutorial layer
 * and sets markers at its anchor children. Lifting a canvas notes its earlier order in _lifted,
 * and each marker joins _markers, so that Restore can undo the step from these lists alone. Shine
 * does not clear an earlier step; its caller runs Restore first.
 */
#include "stage_ui/tutorial/spotlight.h"

#include <ranges>

#include "engine/scene/object_template.h"
#include "engine/widgets/canvas.h"
#include "stage_ui/tutorial/markers.h"
#include "ui/screens/ui_manager.h"
#include "ui/util/ui_util.h"

namespace mivo {

void Spotlight::Shine(UIBase& screen, SceneObject& object, std::string_view tutorialKey, bool inputAll) {
    Lift(object);
    if (SceneObject* profile = UIUtil::FindChild(UIManager::Instance().GetUI(E_UIType::UI_InGamePanel), "Profile")) {
        Lift(*profile);
    }
    if (SceneObject* anchor = object.Child(TutorialHandPosition)) {
        AddMarker("InGameTutorialHand", *anchor).GetComponentRef<InGameTutorialHand>()->SetShowingText(!inputAll);
    }
    if (SceneObject* anchor = object.Child(TutorialOutlinePosition)) {
        const auto outline = AddMarker("InGameTutorialOutline", *anchor).GetComponentRef<InGameTutorialOutline>();
        const Vec2 size = object.GetTransform().Size();
        outline->SetOutline(tutorialKey);
        outline->SetRectWidthAndHeight(size.x, size.y);
    }
    _TargetUI = &screen;
    screen.RefreshSortingOrder();
}

void Spotlight::Lift(SceneObject& object) {
    Canvas& canvas = object.GetOrAddComponent<Canvas>();
    const bool hasOrder = canvas.OverridesOrder();
    // The order must be read before the calls below change it; nullopt later tells Restore to
    // switch the override off.
    _lifted.push_back({&canvas, hasOrder ? std::optional(canvas.EffectiveOrder()) : std::nullopt});
    if (!hasOrder) canvas.SetOrder(0);
    canvas.SetOverridesOrder(true);
    canvas.SetLayer(DrawLayer::Tutorial);
}

SceneObject& Spotlight::AddMarker(std::string_view name, SceneObject& anchor) {
    SceneObject& marker = Instantiate(*LoadBuiltIn<ObjectTemplate>(fmt::format("Prefab/{}", name)), &anchor);
    _markers.emplace_back(&marker);
    return marker;
}

// Going backwards matters if a canvas was lifted twice, as when the object is the profile itself:
// the second record holds the tutorial layer, the first the true one, which must be written last.
// Without a Shine before it, this does nothing.
void Spotlight::Restore() {
    // An added canvas stays, without effect: the next step may want it before this frame is over.
    for (const auto& [canvas, ownOrder] : std::views::reverse(_lifted)) {
        if (!canvas) continue;
        canvas->SetOverridesOrder(ownOrder.has_value());
        canvas->SetLayer(ownOrder.value_or(DrawOrder()).layer);
    }
    _lifted.clear();
    for (SceneObject* marker : std::exchange(_markers, {})) UIUtil::DestroyObject(marker);
    if (UIBase* screen = std::exchange(_TargetUI, nullptr)) screen->RefreshSortingOrder();
}

}  // namespace mivo
