// What the home page's buttons do.
#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "menu/home/home_rules.h"
#include "menu/home/home_tab.h"
#include "menu/main/main_panel.h"
#include "puzzle/manager/ingame_manager.h"
#include "ui/screens/ui_manager.h"

namespace mivo {

// Answers the taps on the home page's buttons. The handlers look at the local player record first,
// and show a popup or a toast when the wish cannot be met. Only the start of a game waits for the
// server, whose refusal leads to the same refill popup as a lack of hearts found locally.
void UI_MainPanel_HomeTab::_OnHandle_Start() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    UIManager& ui = UIManager::Instance();
    const int stage = player.Last_ClearStageKey + 1;
    // Tested before stamina, so a player who has finished the last stage is not asked to refill
    // hearts.
    if (stage > Tuning().InGameMaxStageKey) return ui.OpenUI(E_UIType::UI_InGamePopup_CompleteGame);
    ui.CloseAllPopupUI();
    if (!player.IsEnougthStamina()) return ui.OpenUI(E_UIType::UI_CommonPopup_RefillStamina);

    const auto onAnswer = [stage](const PacketPtr&, bool success) {
        if (!success) return UIManager::Instance().OpenUI(E_UIType::UI_CommonPopup_RefillStamina);
        InGameManager::Instance().GameStart(stage, true);
    };
    PlayerData().GameStart(stage, Guarded(this, onAnswer));
}

void UI_MainPanel_HomeTab::_OnHandle_RefillStamina() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    // The popup needs both a count below the maximum and no unlimited period, which an end time of
    // 0 stands for.
    if (player.Stamina < Tuning().StaminaMax && player.StaminaUnlimitedInfo.endTime == 0) {
        UIManager::Instance().OpenUI(E_UIType::UI_CommonPopup_RefillStamina);
    } else {
        UIManager::Instance().ShowToastMessage(GameText("Text_UI_Toast_Stamina_Max"));
    }
}

void UI_MainPanel_HomeTab::_OnHandle_MoveShopTab() {
    UIManager::Instance().CloseAllPopupUI();
    UIManager::SendUIMessage(E_UIType::UI_MainPanel, UI_MainPanel::E_Sub_Type::MoveTab,
                             static_cast<int>(E_Tab_Type::Shop));
}

void UI_MainPanel_HomeTab::_OnHandle_ReceiveLevelUpReward() {
    const int box = msPlayerInfo::Instance().LevelUpRewardKey;
    if (box == 0) return;
    UIManager::Instance().CloseAllPopupUI();
    UIManager::Instance().OpenUI(E_UIType::UI_MainPopup_LevelUpReward, box);

    MessageSendInfo_Basic message(E_SyncMessage::UI_SendHomeTabIconsPosition);
    // The explicit std::function matters: _data_object is a std::any, which is read back by exact
    // type, and a bare lambda would not match.
    message._data_object =
        std::function<void(int)>(Guarded(this, [this](int coins) { StartCoinEffect(coins, false); }));
    SendMessage(message);
}

void UI_MainPanel_HomeTab::_OnHandle_ShowLevelUpRewardToast() {
    // Names the same stage as the label on a box that is not due: after stage 14, (14 + 1) / 10 *
    // 10 + 10 gives 20.
    const int stage = BoxStage(msPlayerInfo::Instance().Last_ClearStageKey, false);
    UIManager::Instance().ShowToastMessage(GameText("Text_LevelUp_Open_Condition", stage));
}

}  // namespace mivo
