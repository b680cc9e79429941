// The owner of every canvas, screen and popup: the one way to open, close, find and message them.
#pragma once

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "core/components/singleton.h"
#include "core/root/game_scene_type.h"
#include "ui/screens/popup_stack.h"
#include "ui/screens/ui_base.h"

namespace mivo {

class Camera;
class UISceneState;

/// A screen's type, or the name of any template.
using ScreenName = std::variant<E_UIType, std::string>;
/// A canvas, or any object.
using ScreenParent = std::variant<E_Canvas_SortOrder, SceneObject*>;

class UIManager : public Singleton<UIManager>, public PopupStack {
public:
    UIManager();
    ~UIManager();

    /// Once a run, before any screen is opened.
    void Init();

    // Screens. One is loaded at its first opening and then kept; whatever is missing makes the call do nothing.

    /// A screen on BaseUI takes the place of the one before it.
    void OpenUI(E_UIType ui_type, const std::any& param = {},
                E_Canvas_SortOrder sort_order = E_Canvas_SortOrder::PopupUI);
    /// The same from the built-in resources.
    void OpenResourcesUI(E_UIType ui_type, const std::any& param = {},
                         E_Canvas_SortOrder sort_order = E_Canvas_SortOrder::PopupUI);
    void CloseWindow(E_UIType ui_type);
    static void CloseWindow(UIBase* close_ui);
    /// The same two, behind the loading cover.
    void FadeOpenUI(E_UIType ui_type, std::any param = {}, E_Canvas_SortOrder sort_order = E_Canvas_SortOrder::PopupUI,
                    float duration = 2, float delay = 0.5f);
    void FadeCloseWindow(E_UIType ui_type, float duration = 1);

    /// The loaded screen, shown or not; null when there is none.
    UIBase* GetUI(E_UIType ui_type);
    template <class T>
    T* GetUI(E_UIType ui_type) {
        UIBase* screen = GetUI(ui_type);
        return screen ? screen->GetComponent<T>() : nullptr;
    }
    bool IsShown(E_UIType ui_type);
    std::vector<Ref<UIBase>>& GetUIList(E_UIType ui_type) { return _lst_ui[ui_type]; }
    /// The screen that was opened last on BaseUI.
    E_UIType Cur_open_ui() const { return _cur_open_ui; }
    /// Every screen that is shown, from the bottom to the top.
    static std::vector<UIBase*> ShownScreens();

    // Loading without opening. A screen loaded active on a canvas counts as opened there.

    SceneObject* LoadUI(const ScreenName& ui, ScreenParent parent, bool active = false);
    SceneObject* LoadResourcesUI(const ScreenName& ui, ScreenParent parent, bool active = false);
    SceneObject* LoadPrevUI(E_UIType ui_type, E_Canvas_SortOrder canvas_order, bool active = false) {
        return LoadResourcesUI(ui_type, canvas_order, active);
    }
    /// These give the object's T, which `add_script` adds if it is missing.
    template <class T>
    T* LoadUI(const ScreenName& ui, ScreenParent parent, bool active = false, bool add_script = false) {
        return ScriptOf<T>(LoadUI(ui, parent, active), add_script);
    }
    template <class T>
    T* LoadResourcesUI(const ScreenName& ui, ScreenParent parent, bool active = false, bool add_script = false) {
        return ScriptOf<T>(LoadResourcesUI(ui, parent, active), add_script);
    }

    Canvas* GetCanvas(E_Canvas_SortOrder canvas_type) const;
    Camera* uiCamera();

    // Popups; see also PopupStack.

    void ClosePopup(UI_IPopup& popup_ui);
    void CloseAllPopupUI();
    /// Closes the popup on top.
    void ForcePopupChange();
    /// Frees the popups that are hidden; they are loaded again when they are next opened.
    void ClearOpenedPopupUI();
    void OpenQueueDelayPopup();

    /// Parks an action until the home page's arrival gets that far. One that is parked there already stays.
    void ReservePopupUI(E_Hometab_PopupOrder popupType, Callback callBack);
    bool CheckExistReservePopupUI(E_Hometab_PopupOrder popupType) const;
    void ExecutionReservePopupUICallBack(E_Hometab_PopupOrder popupType);

    // Messages.

    /// Every live screen of the type has it in BindFunction when this returns. `sub_type` is a member of the screen's
    /// own enum. A text goes in `_data_string1`, an int in `_data_int1`, a bool in `_data_bool1`, and anything else in
    /// `_data_object`.
    template <class SubType, class... Params>
    static void SendUIMessage(E_UIType type, SubType sub_type, Params&&... params) {
        MessageSendUIInfo_Basic message(type, static_cast<int>(sub_type));
        (Put(message, std::forward<Params>(params)), ...);
        SendMessage(message);
    }

    /// A request replaces the one on show. The back key, if allowed, closes the box without an answer.
    void ShowSystemMessage(std::string message, E_MessageBoxType messageType, ConfirmCallback cb = {},
                           float closeMessageBoxTime = 0, bool isCoverClose = false, bool isUseESC = true);
    bool IsMessageShown() const { return _systemMessageBox && _systemMessageBox->IsActive(); }
    void ShowToastMessage(std::string message, ConfirmCallback cb = {}, float closeMessageBoxTime = 4,
                          float delayTime = 2, float posY = 0);
    void ShowTutorialPanel(float alpha, E_UIType uiType, std::string clickObjName, std::string textKey,
                           std::string textPosition, bool inputAll, Callback cb);

    // The steps of a scene's UI, in the order in which its scene object takes them.

    void ChangeUIScene(E_GAME_SCENE_TYPE scene_type);
    void PreloadSceneUI();
    void LoadSceneUI();
    void StartSceneUI();
    void UpdateSceneUI();
    void EndSceneUI();

    /// The back key.
    void SetInputKeyEscape();

private:
    enum class Source { ResourceManager, BuiltIn };

    struct QueuePopupStorage {
        E_UIType p_ui_type;
        std::any p_param;
        E_Canvas_SortOrder p_sort_order;
        Source source;
        bool p_isShow = false;
    };

    template <class Param>
    static void Put(MessageSendUIInfo_Basic& message, Param&& param) {
        using Plain = std::decay_t<Param>;
        if constexpr (std::is_same_v<Plain, bool>) {
            message._data_bool1 = param;
        } else if constexpr (std::is_integral_v<Plain>) {
            message._data_int1 = static_cast<int>(param);
        } else if constexpr (std::is_convertible_v<Plain, std::string_view>) {
            message._data_string1 = std::string_view(param);
        } else {
            message._data_object = std::forward<Param>(param);
        }
    }

    template <class T>
    T* ScriptOf(SceneObject* object, bool add_script) {
        T* script = object ? object->GetComponent<T>() : nullptr;
        if constexpr (!std::is_abstract_v<T>) {
            if (object && !script && add_script) Enlist(dynamic_cast<UIBase*>(script = &object->AddComponent<T>()));
        }
        return script;
    }

    void Request(QueuePopupStorage request);
    void Open(const QueuePopupStorage& request);
    SceneObject* Load(const ScreenName& ui, ScreenParent parent, bool active, Source source);
    void Enlist(UIBase* screen);
    void NoteOpened(E_UIType ui_type, E_Canvas_SortOrder sort_order);
    void AdvanceQueue(const UI_IPopup& closed);
    Canvas* _AddCanvas(E_Canvas_SortOrder canvas_type);
    void _LoadCanvas();
    void AskToQuit();

    std::map<E_Canvas_SortOrder, Ref<Canvas>> _dic_canvas;
    std::map<E_GAME_SCENE_TYPE, std::unique_ptr<UISceneState>> _ui_scenes;
    UISceneState* _cur_scene = nullptr;
    std::map<E_UIType, std::vector<Ref<UIBase>>> _lst_ui;
    Ref<Camera> _uiCamera;
    E_UIType _cur_open_ui = E_UIType::Count;
    E_UIType _prev_open_ui = E_UIType::Count;
    E_UIType _cur_open_popup_ui = E_UIType::Count;
    E_UIType _prev_open_popup_ui = E_UIType::Count;
    E_UIType _cur_ui = E_UIType::Count;
    Ref<UIBase> _systemMessageBox;
    Ref<UIBase> _toastMessageBox;
    Ref<UIBase> _tutorialPanel;
    std::deque<QueuePopupStorage> _queue_popup_storage;
    std::map<E_Hometab_PopupOrder, Callback> _dic_reservePopupUI;
};

}  // namespace mivo
