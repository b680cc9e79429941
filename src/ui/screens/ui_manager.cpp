// The canvases, and the steps of a scene's UI.
#include "ui/screens/ui_manager.h"

#include "core/components/dont_destroy_object.h"
#include "core/resources/resource_manager.h"
#include "core/util/const.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "ui/scenes/scene_states.h"
#include "ui/screens/ui_attr_util.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

// _AddCanvas looks names up with at(), which throws for a missing key, so a new sort order needs
// its entry here before it is used.
const std::map<E_Canvas_SortOrder, std::string> CanvasNames = {
    {E_Canvas_SortOrder::Background, Const::CANVAS_BACKGROUND},
    {E_Canvas_SortOrder::IngameVectorLine, Const::CANVAS_INGAME_VECTORLINE},
    {E_Canvas_SortOrder::InGame, Const::CANVAS_INGAME},
    {E_Canvas_SortOrder::InGameEffect, Const::CANVAS_EFFECT},
    {E_Canvas_SortOrder::BaseUI, Const::CANVAS_BASEUI},
    {E_Canvas_SortOrder::Dummy, Const::CANVAS_DUMMY},
    {E_Canvas_SortOrder::PopupUI, Const::CANVAS_POPUP},
    {E_Canvas_SortOrder::TopUI, Const::CANVAS_TOPUI},
    {E_Canvas_SortOrder::Tutorial, Const::CANVAS_TUTORIAL},
    {E_Canvas_SortOrder::Loading, Const::CANVAS_LOADING},
    {E_Canvas_SortOrder::WaitingMessage, Const::CANVAS_WAITING_MSG},
    {E_Canvas_SortOrder::SystemMessage, Const::CANVAS_SYSTEM_MSG},
    {E_Canvas_SortOrder::Cover, Const::CANVAS_COVER},
};

// Answers the resource manager's questions about screens. Both look the value up at each call, so
// a canvas that _AddCanvas registers later is found as well.
class ManagedScreens : public ScreenResources {
    SceneObject* CanvasObject(E_Canvas_SortOrder sort_order) override {
        return UIUtil::ObjectOf(UIManager::Instance().GetCanvas(sort_order));
    }
    std::string TemplateName(E_UIType ui_type) override {
        return std::string(UIAttrUtil::GetUIAttributeResourceName(ui_type));
    }
};

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::Init() {
    // A filled map marks that Init has run. Running on would replace the states, and _cur_scene
    // may point at one of them.
    if (!_ui_scenes.empty()) return;
    _ui_scenes[E_GAME_SCENE_TYPE::Scene_Title] = std::make_unique<UISceneTitleState>();
    _ui_scenes[E_GAME_SCENE_TYPE::Scene_Login] = std::make_unique<UISceneLoginState>();
    _ui_scenes[E_GAME_SCENE_TYPE::Scene_Main] = std::make_unique<UISceneMainState>();
    ResourceManager::Instance().SetScreenResources(std::make_shared<ManagedScreens>());
    _InitDepthIndex();
    // These two exist before any scene loads its canvases, so system messages and toasts have a
    // parent early. _LoadCanvas later finds them in _dic_canvas and does not make a second pair.
    for (const auto lasting : {E_Canvas_SortOrder::WaitingMessage, E_Canvas_SortOrder::SystemMessage}) {
        if (Canvas* canvas = _AddCanvas(lasting)) canvas->Object().GetOrAddComponent<UI_DontDestroyObject>();
    }
    _cur_ui = E_UIType::None;
}

Canvas* UIManager::GetCanvas(E_Canvas_SortOrder canvas_type) const {
    const auto found = _dic_canvas.find(canvas_type);
    return found == _dic_canvas.end() ? nullptr : found->second.Get();
}

Camera* UIManager::uiCamera() {
    // A failed search is not remembered: the next call looks again, so asking before the camera
    // exists does no lasting harm.
    if (!_uiCamera) {
        const SceneObject* object = SceneObject::FindActive(Const::GLOBAL_UI_CAMERA);
        _uiCamera = object ? object->GetComponent<Camera>() : nullptr;
    }
    return _uiCamera;
}

Canvas* UIManager::_AddCanvas(E_Canvas_SortOrder canvas_type) {
    const std::string& name = CanvasNames.at(canvas_type);
    // The registered canvas comes first, then an active object of that name in the scene, and a
    // new instance of the built-in template only when both are missing. Creating one earlier would
    // double a canvas that is already there.
    SceneObject* object = UIUtil::ObjectOf(GetCanvas(canvas_type));
    if (!object) object = SceneObject::FindActive(name);
    if (!object) object = UIUtil::CreateUIInstanceObject(LoadBuiltIn<ObjectTemplate>("Prefab/" + name).get(), nullptr);
    Canvas* canvas = object ? object->GetComponent<Canvas>() : nullptr;
    if (!canvas) return nullptr;

    // The enum's number is the drawing order itself, so renumbering E_Canvas_SortOrder changes
    // which canvas covers which.
    canvas->SetOrder(static_cast<int>(canvas_type));
    // FindActive would miss it once it is hidden, so later calls depend on the entry in
    // _dic_canvas to find it.
    if (canvas_type == E_Canvas_SortOrder::Dummy) object->SetActive(false);
    return _dic_canvas[canvas_type] = canvas;
}

void UIManager::_LoadCanvas() {
    for (const auto& [type, name] : CanvasNames) _AddCanvas(type);
}

void UIManager::ChangeUIScene(E_GAME_SCENE_TYPE scene_type) {
    const auto state = _ui_scenes.find(scene_type);
    // A scene type without a state leaves null here, and the steps below then skip the state's
    // part; LoadSceneUI still sets up the canvases.
    _cur_scene = state == _ui_scenes.end() ? nullptr : state->second.get();
}

void UIManager::PreloadSceneUI() {
    if (_cur_scene) _cur_scene->Preload();
}

void UIManager::LoadSceneUI() {
    // The canvases come first, since Load gives null for a screen whose canvas is not registered.
    _LoadCanvas();
    if (_cur_scene) _cur_scene->LoadSceneUI();
}

void UIManager::StartSceneUI() {
    if (_cur_scene) _cur_scene->Start();
}

void UIManager::UpdateSceneUI() {
    if (_cur_scene) _cur_scene->Update();
}

void UIManager::EndSceneUI() {
    // The state ends while its screens, queue and open popups are still listed, so its End can
    // still find and close them. The message boxes and the tutorial panel have fields of their
    // own, which are not reset here.
    if (_cur_scene) _cur_scene->End();
    _lst_ui.clear();
    _queue_popup_storage.clear();
    _stack_popup.clear();
    _list_openedPopupUI.clear();
    // Their owners end with the scene, and a dead one would keep its successor's out.
    _dic_reservePopupUI.clear();
}

}  // namespace mivo
