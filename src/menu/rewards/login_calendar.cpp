/*
 * Shows the calendar of login gifts and stamps the one being collected. Opening the popup reads
 * the callback and today's reward key from the message, and SetItems then gives each cell its day
 * from the player's current group. A cell fills its slots and, for today's gift, runs Stamp on
 * each, which ends by fading the cell to its collected look. Closing runs the callback.
 */
#include "menu/rewards/login_calendar.h"

#include "core/root/global_object.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/animation/tweens.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/rewards/reward_cell.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_motion.h"
#include "ui/widgets/ui_button.h"

namespace mivo {
namespace {

constexpr Color _colorActive{217 / 255.f, 217 / 255.f, 217 / 255.f};
constexpr Color _colorNonActive{1, 1, 1};
constexpr Color _colorActiveOutline{120 / 255.f, 108 / 255.f, 108 / 255.f};
constexpr Color _colorNonActiveOutline{233 / 255.f, 96 / 255.f, 105 / 255.f};
constexpr float _iconScale = 0.3f;

}  // namespace

MIVO_COMPONENT(UI_MainPopup_CumulativeLoginItem);
MIVO_COMPONENT(UI_MainPopup_CumulativeLogin);

void UI_MainPopup_CumulativeLoginItem::Describe(Fields& fields) {
    fields.Child(_activeBG, "Active");
    fields.Child(_txtDay, "Text_Day");
    // The same child as above, of which this takes the outline and the other the text.
    fields.Child(_olnTextDay, "Text_Day");
    fields.Link("items", _items);
}

void UI_MainPopup_CumulativeLoginItem::_OnAwake() {
    for (SceneObject* slot : _items) {
        // One entry for each slot in the same order, so that one index serves both lists. SetData
        // relies on this and must come after it.
        _item_detail.push_back({slot->Find("Effect"), UIUtil::FindComponent<Canvas>(slot, "Front"),
                                UIUtil::FindComponent<Image>(slot, "Icon"), slot->Find("Check")});
    }
}

void UI_MainPopup_CumulativeLoginItem::SetData(bool isFinal, bool isActive, bool isEffectOn, int dayNum,
                                               const RewardRows& rewards) {
    // A cell can be filled again while a stamp is still playing. Its routine would then set the
    // check on the new day, and its fade would recolour it.
    StopAllRoutines();
    KillTweensOf(*this);
    ShowCollected(isActive ? 1 : 0);
    _txtDay->SetText(GameText("Text_UI_CumulativeLogin_Day", dayNum));
    UIUtil::SetActive(_txtDay, !isFinal);

    for (size_t i = 0; i < _items.size(); ++i) {
        // Spare slots are hidden, and rewards beyond the number of slots are not shown.
        _items[i]->SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        FillSlot(i, *rewards[i]);
        _item_detail[i].effect->SetActive(isEffectOn);
        // On the day being collected the check stays off here, as Stamp brings it in.
        _item_detail[i].check->SetActive(isActive && !isEffectOn);
        if (isEffectOn) StartRoutine(Stamp(_item_detail[i]));
    }
}

void UI_MainPopup_CumulativeLoginItem::FillSlot(size_t index, const msDataInfoRewardGroupInfo& row) {
    const Item_Detail& detail = _item_detail[index];
    UIUtil::SetCanvasSortingOrderByUICanvas(detail.canvas, 3);
    detail.image->sprite = FindAsset<Sprite>(row.Icon);
    // A row whose icon cannot be found shows the coin instead of a blank.
    if (!detail.image->sprite) detail.image->sprite = FindAsset<Sprite>("icon_coin");
    detail.image->UseSpriteSize();
    // The scale works on the size just taken from the sprite, so one 200 wide shows as 60.
    detail.image->GetTransform().SetScale(_iconScale);

    // Unlimited stamina is an amount of time and is written as such, while other values are plain
    // numbers.
    const bool isTime = ItemTypeOf(row) == E_Item_Type::Stamina_Unlimited;
    const std::string amount = isTime ? GlobalObject::GetConvertTime(row.Value) : std::to_string(row.Value);
    UIUtil::SetGameText(_items[index], "Text_Item", GameText("Text_UI_CumulativeLogin_Item", amount));
}

void UI_MainPopup_CumulativeLoginItem::ShowCollected(float part) {
    UIUtil::SetActive(_activeBG, part > 0);
    _activeBG->color = Color().WithAlpha(part);
    // Halfway, at 0.5, the red of the text lies between 255 and 217, at 236.
    _txtDay->color = Lerp(_colorNonActive, _colorActive, part);
    _olnTextDay->color = Lerp(_colorNonActiveOutline, _colorActiveOutline, part);
}

// The check lands from double size 1.3 seconds after the start, when the glow ends and the
// particles burst. The fade begins at 1.6 and is done at 2.1. The detail is a copy, so the routine
// keeps its own references between waits.
Routine UI_MainPopup_CumulativeLoginItem::Stamp(Item_Detail detail) {
    co_await Seconds(0.8);
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Reward_ReceiveReward);
    detail.check->SetActive(true);
    detail.check->GetTransform().SetScale(2);
    UIUtil::ChangeScale(detail.check, 1, 0.5f, Ease::InCubic);
    co_await Seconds(0.5);
    detail.effect->SetActive(false);
    // On the canvas, which the icon's scale does not shrink.
    UIUtil::StartBoomParticle(detail.canvas, 20);
    co_await Seconds(0.3);
    Tweens::Value(*this, 0.f, 1.f, 0.5f, [this](float part) { ShowCollected(part); });
}

void UI_MainPopup_CumulativeLogin::Describe(Fields& fields) {
    fields.Child(_btnOK, "Button_OK");
    fields.Child(_animTitleRibbon, "Title_Ribbon");
    fields.Child(_canvasTitleText, "Title_ImageText");
    fields.Link("listLoginItem", _listLoginItem);
}

void UI_MainPopup_CumulativeLogin::OnAwake() {
    _btnOK->onClick.Add(this, [this] { _CloseWindow(); });
}

void UI_MainPopup_CumulativeLogin::SetSortingOrder() {
    UIUtil::SetCanvasSortingOrderByUICanvas(_animTitleRibbon, 2);
    UIUtil::SetCanvasSortingOrderByUICanvas(_canvasTitleText, 3);
}

void UI_MainPopup_CumulativeLogin::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    const auto* message = std::any_cast<MessageSendUIInfo_Basic>(&param);
    // The callback is an std::any inside the message, which is itself in one. If either has
    // another type, closing runs nothing.
    const auto* action = message ? std::any_cast<Callback>(&message->_data_object) : nullptr;
    _callback = action ? *action : Callback();
    SetItems(message ? message->_data_int1 : 0);
}

void UI_MainPopup_CumulativeLogin::SetItems(int rewardKey) {
    const DataManager& data = DataManager::Instance();
    const CumulativeLoginInfo& progress = msPlayerInfo::Instance().CumulativeLogin;
    // A player whose very first gift failed has no calendar yet.
    const int group = progress.group != 0 ? progress.group : Tuning().CumulativeLoginEventFirstGroup;
    const auto& days = RowsOf(data.Dic_CumulativeLoginInfoByGroup, group);
    for (size_t i = 0; i < _listLoginItem.size(); ++i) {
        // Cells beyond the days of the group are hidden, so one layout serves groups of different
        // lengths.
        UIUtil::SetActive(_listLoginItem[i], i < days.size());
        if (i >= days.size()) continue;
        const msDataInfoCumulativeLoginInfo& day = *days[i];
        // With progress at step 3, the days of steps 1 and 2 count as collected. The number shown
        // is the place in the group, not the step.
        _listLoginItem[i]->SetData(i + 1 == days.size(), day.Step < progress.step, day.RewardKey == rewardKey,
                                   static_cast<int>(i) + 1, data.GetReceiveRewardByRewardKey(day.RewardKey));
    }
}

void UI_MainPopup_CumulativeLogin::_CloseWindow() {
    UI_PopupBase::_CloseWindow();
    // The callback runs after the popup has closed, and is taken out first: a second close finds
    // none, and one set by a reopening from within it is not lost.
    if (const Callback closed = std::exchange(_callback, nullptr)) closed();
}

}  // namespace mivo
