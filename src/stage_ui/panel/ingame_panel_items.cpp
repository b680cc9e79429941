// The panel's items: what pressing one does, and which is armed.
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "engine/animation/animator.h"
#include "puzzle/manager/ingame_manager.h"
#include "stage_ui/panel/ingame_panel.h"
#include "ui/sound/sound_manager.h"

namespace mivo {

void UI_InGamePanel::_UpdateItems() {
    for (const ItemButton* button : {&_hammer, &_hint, &_missile}) button->Refresh(_curlastClearStageKey, Mode());
}

// An item can start only while the stage is played, no blocks are being processed, and neither the
// stage nor this panel has another item under way.
bool UI_InGamePanel::_IsAbleUseItem() const {
    const InGameManager& stage = InGameManager::Instance();
    return stage.CurState() == E_Stage_State::Playing && !stage.IsBlockProccessing() && !stage.IsUsingItem() &&
           _curUsingItemType == E_InGameItem_Type::Count;
}

// The common path of the three buttons: check the moment, use up one item, then start it. When
// UseInGameItem returns false, the shop opens for that slot instead.
void UI_InGamePanel::UseItem(const ItemButton& button) {
    if (!_IsAbleUseItem()) return SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Common_Click);
    const Other_InGameUseItemInfo* slot = button.Slot();
    if (!slot) return;
    InGameManager& stage = InGameManager::Instance();
    // The button's lock goes by the last cleared stage, this check by the current one. With an
    // opening stage of 20, a player who has cleared 30 sees the missile unlocked, but pressing it
    // in a replay of stage 19 does nothing and uses none up.
    if (slot->type == E_InGameItem_Type::Missile && stage.CurStageKey() < slot->item_open_stage) return;

    if (msPlayerInfo::Instance().UseInGameItem(slot->item_key)) {
        // Shows the new count at once, before the item takes effect.
        button.Refresh(_curlastClearStageKey, Mode());
        return StartItem(*slot);
    }
    stage.OpenShopGame();
    UIManager::Instance().OpenUI(E_UIType::UI_InGamePopup_Shop, *slot);
    stage._UpdatePopupBackgroundMode();
}

void UI_InGamePanel::StartItem(const Other_InGameUseItemInfo& slot) {
    const msDataInfoItemInfo* item = DataManager::Instance().GetItemInfo(slot.item_key);
    if (!item) return;
    if (slot.type == E_InGameItem_Type::Hammer) SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Common_Click);
    if (slot.type == E_InGameItem_Type::Hint) SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_Use_Hint);
    // Armed before the order is given: the order's callback disarms, and if it ran at once, arming
    // afterwards would leave the panel blocked.
    _SetSelectedItem(slot.type);
    OrderFromPanel(item->AbilityInfo_Key, slot.type == E_InGameItem_Type::Missile ? _goStartPointToMissile : nullptr);
}

// Goes through the same handlers as a press, so the same checks apply and an item is used up.
void UI_InGamePanel::UseTutorialItem(int itemKey) {
    const msDataInfoItemInfo* item = DataManager::Instance().GetItemInfo(itemKey);
    switch (item ? item->ItemType : E_Item_Type::None) {
        case E_Item_Type::Missile: return _OnHandle_Missle();
        case E_Item_Type::Hint: return _OnHandle_Hint();
        case E_Item_Type::Hammer: return _OnHandle_Hammer();
        default: return;
    }
}

// Takes an ability key, not an item key, and gives the order directly: no item is used up and no
// highlight is lit. Abilities other than Missile and Time are ignored.
void UI_InGamePanel::UseStreakBonus(int abilityKey) {
    const auto* ability = DataManager::Instance().GetDataInfo<msDataInfoAbilityInfo>(abilityKey);
    if (!ability) return;
    if (ability->Ability_Type == E_Ability_Type::Missile) {
        OrderFromPanel(abilityKey, _goStartPointToMissile);
    } else if (ability->Ability_Type == E_Ability_Type::Time) {
        OrderFromPanel(abilityKey, nullptr);
        ShowTimePlus();
        SoundManager::Instance().PlayEFXSound(SOUND_LIST::InGame_time_plus);
    }
}

// The callback clears the armed item. Until it runs, _IsAbleUseItem refuses further items, and an
// armed missile also keeps OnHandle_Pause from opening the popup.
void UI_InGamePanel::OrderFromPanel(int abilityKey, SceneObject* startPoint) {
    OrderAbility(abilityKey, Guarded(this, [this] { _SetSelectedItem(E_InGameItem_Type::Count); }), startPoint);
}

void UI_InGamePanel::_SetSelectedItem(E_InGameItem_Type type) {
    _curUsingItemType = type;
    for (size_t i = 0; i < _listItemAnimator.size(); ++i) {
        UIUtil::SetActive(_listItemAnimator[i], i == static_cast<size_t>(type));
        UIUtil::PlayAnimation(_listItemAnimator[i], E_Animation_Type::Idle);
    }
}

}  // namespace mivo
