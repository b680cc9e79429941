// Finding, loading, opening and closing screens.
#include <algorithm>

#include "core/resources/resource_manager.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "ui/scenes/loading_manager.h"
#include "ui/screens/ui_attr_util.h"
#include "ui/screens/ui_manager.h"
#include "ui/util/ui_util.h"

namespace mivo {

UIBase* UIManager::GetUI(E_UIType ui_type) {
    for (UIBase* screen : GetUIList(ui_type)) {
        // A doomed screen is passed over, so Open loads a fresh one instead of showing one that is
        // about to go. With several alive, the one listed first wins.
        if (screen && !screen->Object().IsDoomed()) return screen;
    }
    return nullptr;
}

bool UIManager::IsShown(E_UIType ui_type) {
    return std::ranges::any_of(GetUIList(ui_type), [](UIBase* screen) { return screen && screen->IsActive(); });
}

std::vector<UIBase*> UIManager::ShownScreens() {
    std::vector<UIBase*> screens = World::Current().FindAll<UIBase>();
    // The sort is stable, so screens of equal order keep the sequence in which FindAll gave them.
    std::ranges::stable_sort(screens, {}, [](UIBase* screen) { return DrawStateOf(screen->Object()).order; });
    return screens;
}

void UIManager::OpenUI(E_UIType ui_type, const std::any& param, E_Canvas_SortOrder sort_order) {
    Request({ui_type, param, sort_order, Source::ResourceManager});
}

void UIManager::OpenResourcesUI(E_UIType ui_type, const std::any& param, E_Canvas_SortOrder sort_order) {
    Request({ui_type, param, sort_order, Source::BuiltIn});
}

void UIManager::Open(const QueuePopupStorage& request) {
    // Loaded inactive, so that the screen's own OpenUI below is what first shows it.
    if (!GetUI(request.p_ui_type)) Load(request.p_ui_type, request.p_sort_order, false, request.source);
    // Looked up again because only an object with a UIBase gets listed. A template without one
    // leaves null here, and nothing opens.
    UIBase* screen = GetUI(request.p_ui_type);
    if (!screen) return;

    Transform& frame = screen->rectTransform();
    const bool isStretched = frame.AnchorMin() == Vec2(0) && frame.AnchorMax() == Vec2(1);
    // With its anchors at the parent's two corners, a zero size delta makes the frame exactly as
    // large as its parent. Built-in screens keep the size delta of their template.
    if (isStretched && request.source == Source::ResourceManager) frame.SetSizeDelta(Vec2(0));
    // Noted before the screen opens, so code that runs during the opening already sees it as the
    // current one.
    NoteOpened(request.p_ui_type, request.p_sort_order);
    screen->OpenUI(request.p_param);
}

void UIManager::NoteOpened(E_UIType ui_type, E_Canvas_SortOrder sort_order) {
    if (sort_order == E_Canvas_SortOrder::PopupUI) {
        _prev_open_popup_ui = std::exchange(_cur_open_popup_ui, ui_type);
    } else if (sort_order == E_Canvas_SortOrder::BaseUI) {
        _prev_open_ui = std::exchange(_cur_open_ui, ui_type);
        // Opening B after A makes A the previous screen and hides it without running its
        // _CloseWindow. Opening A again hides A itself for a moment, and the OpenUI that follows
        // in Open shows it once more.
        UIUtil::SetActive(GetUI(_prev_open_ui), false);
    }
}

void UIManager::CloseWindow(E_UIType ui_type) {
    const auto& screens = GetUIList(ui_type);
    const auto shown = std::ranges::find_if(screens, [](UIBase* screen) { return screen && screen->IsActiveSelf(); });
    // Closes only the first shown screen of the type; others of that type stay open.
    if (shown != screens.end()) CloseWindow(shown->Get());
}

void UIManager::CloseWindow(UIBase* close_ui) {
    if (close_ui) close_ui->CloseWindow();
}

void UIManager::FadeOpenUI(E_UIType ui_type, std::any param, E_Canvas_SortOrder sort_order, float duration,
                           float delay) {
    // The action holds its own copies of the arguments, so it can run after this call has
    // returned.
    const auto open = [=, param = std::move(param)] { Instance().OpenUI(ui_type, param, sort_order); };
    LoadingManager::Instance().StartLoading(open, duration, delay, true);
}

void UIManager::FadeCloseWindow(E_UIType ui_type, float duration) {
    LoadingManager::Instance().StartLoading([=] { Instance().CloseWindow(ui_type); }, duration, 0, true);
}

SceneObject* UIManager::LoadUI(const ScreenName& ui, ScreenParent parent, bool active) {
    return Load(ui, parent, active, Source::ResourceManager);
}

SceneObject* UIManager::LoadResourcesUI(const ScreenName& ui, ScreenParent parent, bool active) {
    return Load(ui, parent, active, Source::BuiltIn);
}

SceneObject* UIManager::Load(const ScreenName& ui, ScreenParent parent, bool active, Source source) {
    const auto* type = std::get_if<E_UIType>(&ui);
    const auto* order = std::get_if<E_Canvas_SortOrder>(&parent);
    SceneObject* holder = order ? UIUtil::ObjectOf(GetCanvas(*order)) : std::get<SceneObject*>(parent);
    const std::string name(type ? UIAttrUtil::GetUIAttributeResourceName(*type) : std::get<std::string>(ui));
    // An unregistered canvas, a null parent or a type without a name ends here, before any
    // template is loaded.
    if (!holder || name.empty()) return nullptr;

    const AssetPtr<ObjectTemplate> screenTemplate = source == Source::BuiltIn
                                                        ? LoadBuiltIn<ObjectTemplate>("Prefab/" + name)
                                                        : ResourceManager::Instance().LoadPrefab(name);
    SceneObject* object = UIUtil::CreateUIInstanceObject(screenTemplate.get(), holder);
    if (!object) return nullptr;

    // Only a screen given by type and loaded active on a canvas counts as opened; one loaded by
    // name or under a plain object changes none of the records.
    if (active && type && order) {
        // _cur_ui follows the screens loaded active on BaseUI, apart from _cur_open_ui. The new
        // screen is not listed yet, so loading a type that is already shown closes the older one
        // and not this one.
        if (*order == E_Canvas_SortOrder::BaseUI) CloseWindow(std::exchange(_cur_ui, *type));
        NoteOpened(*type, *order);
    }
    Enlist(object->GetComponent<UIBase>());
    // Comes after Enlist, so code that runs on activation can find the screen with GetUI.
    // Activating it does not call OpenUI, so a screen loaded this way gets no parameter.
    object->SetActive(active);
    return object;
}

void UIManager::Enlist(UIBase* screen) {
    // An object without a UIBase is left out, so GetUI and CloseWindow by type cannot reach it.
    // ScriptOf calls this too, for a screen script that it has just added.
    if (screen) GetUIList(screen->p_ui_type()).emplace_back(screen);
}

}  // namespace mivo
