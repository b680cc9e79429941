/*
 * Looks up the stage and the panel on each call; Pause reports whether a panel was found, even if
 * that panel declined to pause.
 */
#include "stage_ui/panel/panel_status.h"

#include "puzzle/manager/ingame_manager.h"
#include "stage_ui/panel/ingame_panel.h"

namespace mivo {

bool PanelStatus::IsPlayingStartAnimation() const {
    const InGameManager* stage = InGameManager::Current();
    return stage && stage->IsPlayingStartAniamtion;
}

bool PanelStatus::Pause() {
    auto* panel = UIManager::Instance().GetUI<UI_InGamePanel>(E_UIType::UI_InGamePanel);
    if (panel) panel->OnHandle_Pause();
    return panel != nullptr;
}

}  // namespace mivo
