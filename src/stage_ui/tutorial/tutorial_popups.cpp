/*
 * Registers the tutorial popups and implements the one that presents a new item. Opening it looks
 * up the item and keeps the callback, the reward key and the item key; closing it uses them to
 * continue the tutorial and grant the gift.
 */
#include "stage_ui/tutorial/tutorial_popups.h"

#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/text/game_text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Line);
MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Row);
MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Disturb);
MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Key);
MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Question);
MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Outline);
MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Number);
MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Blink);
MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Destiny);
MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Totem);
MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Viror);
MIVO_COMPONENT(UI_TutorialPopup_Gimmick_Balloon);
MIVO_COMPONENT(UI_TutorialPopup_NewItem);

void UI_TutorialPopup_NewItem::Describe(Fields& fields) {
    fields.Child(_imgItem, "Icon", "Item");
    fields.Child(_txtAmount, "Amount", "Item");
    fields.Child(_txtItemName, "Text", "Name");
    fields.Child(_txtItemDescription, "Text", "Description");
    fields.Child(_btnContinue, "Button_Continue");
}

void UI_TutorialPopup_NewItem::OnAwake() {
    _btnContinue->onClick.Add(this, [this] { _CloseWindow(); });
}

void UI_TutorialPopup_NewItem::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    const DataManager& data = DataManager::Instance();
    const auto* info = std::any_cast<TutorialNewItemInfo>(&param);
    const msDataInfoItemInfo* item = info ? data.GetItemInfo(info->itemKey) : nullptr;
    // These fields are set before the early close below, because _CloseWindow uses them. For an
    // unknown item the gift is 0 but the callback is kept, so the tutorial goes on without a
    // reward.
    _cb = info ? info->cb : Callback();
    _rewardKey = item ? info->rewardKey : 0;
    _itemKey = item ? item->Key : 0;
    if (!item) return _CloseWindow();

    UIUtil::SetSprite(_imgItem, item->Icon);
    _txtAmount->SetText(fmt::format("x{}", data.GetItemValueByRewardKey(_rewardKey)));
    _txtItemName->SetText(item->Name);
    // A description containing "Text_UI" is taken as a key into the game's texts; any other is
    // shown as it stands.
    _txtItemDescription->SetText(item->Desc.find("Text_UI") != std::string::npos ? GameText(item->Desc) : item->Desc);
}

// The button, a failed opening and any other close come through here. Gift and callback are
// swapped out before use, so closing again neither advances the tutorial nor pays twice.
void UI_TutorialPopup_NewItem::_CloseWindow() {
    UI_PopupBase::_CloseWindow();
    const int gift = std::exchange(_rewardKey, 0);
    if (const Callback next = std::exchange(_cb, nullptr)) next();
    if (gift == 0) return;
    // The note that the tutorial was seen may be lost to a crash while the gift is kept, and the tutorial then comes
    // again: the receipt keeps it from giving twice.
    auto packet = std::make_shared<RewardInfoPacket>();
    // The text depends on the item alone: key 7 gives "tutorial-item-7" each time, which is what
    // makes a repeat recognisable.
    packet->receipt = fmt::format("tutorial-item-{}", _itemKey);
    PlayerData().ReceiveReward(gift, msReward_Reason::Packet_BuyShop, packet, {});
}

}  // namespace mivo
