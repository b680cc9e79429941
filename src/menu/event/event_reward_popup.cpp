/*
 * Shows a step's reward and turns the first request to close into its collection. Opening resets
 * the scene, spawns a cell for each reward row and notes the first item's type and the coins.
 * Closing then either reports the coins to the opener or flies the cells to a target on the home
 * page. Both ways end in Finish, which removes the cells, calls the opener back and closes the
 * window through the base class. The _collecting flag keeps the collection from starting twice in
 * one opening.
 */
#include "menu/event/event_reward_popup.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/event/event_rules.h"
#include "menu/rewards/reward_cell.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_motion.h"
#include "ui/widgets/ui_button.h"

namespace mivo {
namespace {

using Cell = UI_MainPopup_RemainTimeEventItem;

// The first row that holds an item decides where the whole reward flies; None means that no row
// does.
E_Item_Type FirstItemType(const RewardRows& rows) {
    const auto item = std::ranges::find(rows, E_RewardType::Item, &msDataInfoRewardGroupInfo::RewardType);
    return item == rows.end() ? E_Item_Type::None : ItemTypeOf(**item);
}

}  // namespace

MIVO_COMPONENT(UI_MainPopup_RemainTimeEventReward);

void UI_MainPopup_RemainTimeEventReward::Describe(Fields& fields) {
    fields.Child(_reward_ribbon, "Reward_Ani");
    fields.Child(_psrEffectParticle, "effect_particle");
    fields.Child(image_title, "Title_Image");
    fields.Child(_rewards, "Rewards");
    fields.Child(_rewards_other, "Rewards_Other");
    fields.Child(_btnClose, "Button_Close");
    fields.Child(_cover, "Cover");
    fields.Child(_txtTextGet, "Text_Get");
}

void UI_MainPopup_RemainTimeEventReward::OnAwake() {
    _btnClose->onClick.Add(this, [this] { _CloseWindow(); });
    // Fades out and in again without end, 0.8 s each way.
    Tweens::Fade(*_txtTextGet, 0, 0.8f).With(Ease::InQuad).Loop(-1, LoopKind::Yoyo);
}

void UI_MainPopup_RemainTimeEventReward::SetSortingOrder() {
    UIUtil::SetCanvasSortingOrderByUICanvas(_reward_ribbon, 2);
    UIUtil::SetParticleSortingOrder(_psrEffectParticle, 3);
    UIUtil::SetCanvasSortingOrderByUICanvas(image_title, 3);
    UIUtil::SetCanvasSortingOrderByUICanvas(_rewards, 4);
}

void UI_MainPopup_RemainTimeEventReward::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    const auto* request = std::any_cast<Request>(&param);
    // Goes to the base class directly, since this class's own _CloseWindow would start collecting
    // a reward that was not set up.
    if (!request || !request->step) return UI_PopupBase::_CloseWindow();
    _iconsPos = request->icons;
    _effectEnd = request->effectEnd;
    // Comes before the cells are spawned, because the last flight left their parent shrunk and at
    // its target.
    _InitEffect();
    _SetRewardInfo(RewardOf(*request->step));
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_RemainTime_Reward_Popup);
    Tweens::Fade(*_cover, 0.88f, 0.5f);
}

void UI_MainPopup_RemainTimeEventReward::_InitEffect() {
    _collecting = false;
    // A fade-out from the last opening may still be running and would work against the new
    // fade-in.
    KillTweensOf(*_cover);
    _cover->color.a = 0;
    KillTweensOf(_rewards->GetTransform());
    _rewards->GetTransform().SetScale(1);
    _rewards->GetTransform().SetLocalPosition({0, 50});
    _rewards_other->SetActive(true);
}

void UI_MainPopup_RemainTimeEventReward::_SetRewardInfo(const RewardRows& rows) {
    // A single reward is shown at full size, several at 0.9.
    for (const msDataInfoRewardGroupInfo* row : rows)
        Cell::Spawn(*row, _rewards->Object(), rows.size() == 1 ? 1 : 0.9f);
    _rewardType = FirstItemType(rows);
    _reserveCoin = CoinsAmong(rows);
}

void UI_MainPopup_RemainTimeEventReward::_CloseWindow() {
    // The first call starts the collection and later ones are ignored, so repeated taps do not fly
    // the reward again. _InitEffect clears the flag for the next opening.
    if (IsActive() && !std::exchange(_collecting, true)) _EndEffect();
}

void UI_MainPopup_RemainTimeEventReward::_EndEffect() {
    _rewards_other->SetActive(false);
    KillTweensOf(*_cover);
    Tweens::Fade(*_cover, 0, 1);
    // Coins are flown by the home page, not here, so the popup finishes at once and passes their
    // number on.
    if (_rewardType == E_Item_Type::Free_Coin) return Finish(_reserveCoin);
    // Unlimited stamina goes to "Stamina", anything else to "StartBtn", a reward without items
    // included. A name missing from the map gives a null target, and the popup then finishes
    // without a flight.
    Transform* target = _iconsPos[_rewardType == E_Item_Type::Stamina_Unlimited ? "Stamina" : "StartBtn"];
    target ? FlyTo(*target) : Finish(0);
}

void UI_MainPopup_RemainTimeEventReward::FlyTo(Transform& target) {
    for (Cell* cell : _rewards->Object().GetComponentsInChildren<Cell>()) cell->HideTrimmings();
    UIUtil::ChangeScale(_rewards, 0.4f, 1, Ease::OutQuint);
    const Vec2 from = _rewards->GetTransform().Position();
    const Vec2 to = target.Position();
    // Bends through the target's x at the starting height, while the cells shrink to 0.4 over the
    // same second. The window stays open until the landing, which calls Finish.
    UIUtil::MoveBezierCurve(this, _rewards, {from, {to.x, from.y}, to}, 1, Ease::OutQuint,
                            [this, target = Ref(&target)] {
                                SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_RemainTime_Reward_Arrive);
                                UIUtil::PunchScale(target);
                                UIUtil::StartBoomParticle(target, 13);
                                Finish(0);
                            });
}

void UI_MainPopup_RemainTimeEventReward::Finish(int coins) {
    // The cells go now, so that the next opening starts with an empty parent.
    for (Cell* cell : _rewards->Object().GetComponentsInChildren<Cell>()) cell->Remove();
    // Taken out before the call, so it runs once. PresentReward waits for this callback before the
    // charge goes on.
    if (const auto ended = std::exchange(_effectEnd, nullptr)) ended(coins);
    UI_PopupBase::_CloseWindow();
}

}  // namespace mivo
