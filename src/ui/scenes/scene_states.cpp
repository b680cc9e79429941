/*
 * Gives the title, login and main scenes their screens: Preload queues prefabs and LoadSceneUI
 * loads and opens the screens. The main scene treats devices with less than 1024 MB apart,
 * skipping the preload and watching the heap in Update.
 */
#include "ui/scenes/scene_states.h"

#include "core/resources/resource_manager.h"
#include "data/player/player_info.h"
#include "engine/device/device.h"
#include "engine/device/memory.h"
#include "engine/widgets/canvas.h"
#include "ui/screens/ui_manager.h"

namespace mivo {
namespace {

bool IsSmallDevice() {
    return Device::Current().facts.memoryMegabytes < 1024;
}

void PreloadScreen(E_UIType type) {
    ResourceManager::Instance().AddPreloadPrefab(Preload_Type::None, type);
}

}  // namespace

void UISceneTitleState::LoadSceneUI() {
    if (msPlayerInfo::Instance().AppInComplete) return;
    UIManager& ui = UIManager::Instance();
    const auto show = [&](E_UIType type, E_Canvas_SortOrder canvas) {
        // Loaded only if the UI manager does not have it yet, so a screen that is still there is
        // reused.
        if (!ui.GetUI(type)) ui.LoadPrevUI(type, canvas);
        ui.OpenUI(type, canvas, canvas);
    };
    show(E_UIType::UI_BackgroundPanel, E_Canvas_SortOrder::Background);
    show(E_UIType::UI_TitlePanel, E_Canvas_SortOrder::BaseUI);
    ui.LoadPrevUI(E_UIType::UI_CommonPopup_AgreementTerm, E_Canvas_SortOrder::PopupUI);
}

void UISceneLoginState::Preload() {
    PreloadScreen(E_UIType::UI_LoginPanel);
}

void UISceneLoginState::LoadSceneUI() {
    UIManager::Instance().LoadUI(E_UIType::UI_LoginPanel, E_Canvas_SortOrder::BaseUI, true);
}

void UISceneMainState::Preload() {
    if (IsSmallDevice()) return;
    PreloadScreen(E_UIType::UI_MainPanel);
    PreloadScreen(E_UIType::UI_InGamePanel);
}

void UISceneMainState::LoadSceneUI() {
    UIManager& ui = UIManager::Instance();
    ui.LoadUI(E_UIType::UI_MainPanel, E_Canvas_SortOrder::BaseUI);
    ui.LoadUI(E_UIType::UI_InGamePanel, E_Canvas_SortOrder::BaseUI);
    // Of the two panels only the main one is opened; the in-game panel is just loaded.
    ui.OpenUI(E_UIType::UI_MainPanel, {}, E_Canvas_SortOrder::BaseUI);
    ui.LoadUI("InGameObject", E_Canvas_SortOrder::InGame, true);
}

void UISceneMainState::Update() {
    // The timer restarts only when popups are cleared, so it spaces the clearings; once 10 has
    // passed, every call checks the heap.
    if (!IsSmallDevice() || _memoryChecktimer.Get_Elapse() < 10) return;
    const float used = HeapMegabytes();
    if (used < _checkSkipMemory) return;
    // After a clearing that left 140 MB, the next comes above 154 MB. From a mark of about 155 MB
    // upwards, the fixed 170 is the lower limit. The mark starts at 0, so the first check at 130
    // MB or more clears.
    if (used > 170 || used > _checktotalmemory * 1.1f) {
        UIManager::Instance().ClearOpenedPopupUI();
        // Measured again, because the earlier figure still includes the popups just cleared.
        _checktotalmemory = HeapMegabytes();
        _memoryChecktimer.Reset();
    } else {
        // Slow growth raises the mark: going from 140 to 150 MB clears nothing and moves the limit
        // to 165.
        _checktotalmemory = std::max(_checktotalmemory, used);
    }
}

}  // namespace mivo
