/*
 * Runs the popup of a level-up box from the choice, through the request and the opening, to the
 * closing. Both buttons hide the choices and end in Request, the ad's only once it has been
 * earned; a failure brings the choices back. A grant sets `_reserveCoin` and starts the animation.
 * Closing clears the cells and tells the home page, which is then sent the coins to fly.
 */
#include "menu/rewards/level_up_box.h"

#include "data/player/player_data_stream.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "menu/main/main_panel.h"
#include "menu/rewards/reward_cell.h"
#include "ui/connections.h"
#include "ui/screens/ui_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_motion.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPopup_LevelUpReward);

void UI_MainPopup_LevelUpReward::Describe(Fields& fields) {
    fields.Child(_cover, "Cover");
    fields.Child(_animTitleTrophy, "Title_Trophy");
    fields.Child(_animTitleRibbon, "Title_Ribbon");
    fields.Child(_canvasTitleText, "Title_ImageText");
    fields.Child(_animBox, "Box_Icon");
    fields.Child(_canvasContent, "RewardContent");
    fields.Child(_btnReceive, "Button_Receive");
    fields.Child(_btnOK, "Button_OK");
    fields.Child(_btnAD, "Button_Ad");
    fields.Child(_txtDesc, "Desc");
    fields.Child(_goEffectParticle, "effect_particle");
    fields.Child(_imgGetX2, "Image_GetX2");
    fields.Child(_goParticleSpin, "Particle_Spin2");
}

void UI_MainPopup_LevelUpReward::OnAwake() {
    _btnOK->onClick.Add(this, [this] { _ClosePopup(); });
    _btnReceive->onClick.Add(this, [this] { _OnHandle_Receive(); });
    _btnAD->onClick.Add(this, [this] { _OnHandle_RewardAD(); });
}

void UI_MainPopup_LevelUpReward::Inner_MessageBind() {
    MessageBind(E_SyncMessage::UI_SendHomeTabIconsPosition, &UI_MainPopup_LevelUpReward::_SetCallback);
}

void UI_MainPopup_LevelUpReward::Inner_MessageUnBind() {
    MessageUnBind(E_SyncMessage::UI_SendHomeTabIconsPosition, &UI_MainPopup_LevelUpReward::_SetCallback);
}

void UI_MainPopup_LevelUpReward::_SetCallback(const MessageSendInfo_Basic& message) {
    // The pointer form of any_cast gives null for another type, which leaves an empty callback and
    // so no flight.
    const auto* action = std::any_cast<CoinFlight>(&message._data_object);
    _closeCallback = action ? *action : CoinFlight();
}

void UI_MainPopup_LevelUpReward::SetSortingOrder() {
    UIUtil::SetSkeletonAnimSortingOrder(_animBox, 2);
    UIUtil::SetCanvasSortingOrderByUICanvas(_canvasContent, 2);
    // The title is stacked from back to front: trophy 1, ribbon 2, text 3.
    UIUtil::SetSkeletonAnimSortingOrder(_animTitleTrophy, 1);
    UIUtil::SetCanvasSortingOrderByUICanvas(_animTitleRibbon, 2);
    UIUtil::SetCanvasSortingOrderByUICanvas(_canvasTitleText, 3);
    UIUtil::SetParticleSortingOrder(_goEffectParticle, 1);
}

void UI_MainPopup_LevelUpReward::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    // A fade left from an earlier opening would go on writing the alpha that is reset here.
    KillTweensOf(*_cover);
    _cover->color.a = 0;
    Tweens::Fade(*_cover, 0.95f, 1);

    const int* key = std::any_cast<int>(&param);
    _levelUpRewardKey = key ? *key : 0;
    // A missing key, or one that is not an int, becomes 0 and closes the popup at once. Nothing
    // has been granted then, so the home page is not told.
    if (_levelUpRewardKey == 0) return _ClosePopup();
    UIUtil::PlayAnimation(_animBox, E_Animation_Type::Idle);
    ShowChoices(true);
    // Stays hidden until the animation has shown the last reward.
    UIUtil::SetActive(_btnOK, false);
    _goParticleSpin->SetActive(false);
}

void UI_MainPopup_LevelUpReward::ShowChoices(bool shown) {
    UIUtil::SetActive(_btnReceive, shown);
    UIUtil::SetActive(_btnAD, shown);
    _txtDesc->SetActive(shown);
}

void UI_MainPopup_LevelUpReward::_OnHandle_Receive() {
    ShowChoices(false);
    Request(false);
}

void UI_MainPopup_LevelUpReward::_OnHandle_RewardAD() {
    ShowChoices(false);
    Connected<RewardedAds>().RequestAd(
        E_Ad_Type::LevelBox, Guarded(this, [this](bool earned) { earned ? Request(true) : ShowChoices(true); }));
}

void UI_MainPopup_LevelUpReward::Request(bool isAd) {
    // A refused request, or an answer of another packet type, counts as a failure and lets the
    // player choose again.
    const auto answered = Guarded(this, [this, isAd](const PacketPtr& answer, bool success) {
        const auto reward = PacketAs<RewardInfoPacket>(answer);
        success&& reward ? OnGranted(reward->list_RewardGroup, isAd) : ShowChoices(true);
    });
    PlayerData().ReceiveLevelUpReward(_levelUpRewardKey, isAd, answered);
}

void UI_MainPopup_LevelUpReward::OnGranted(const RewardRows& rows, bool doubled) {
    // Stored before the test below, since TellHomePage does nothing without it.
    _reserveCoin = CoinsAmong(rows);
    // The back key may have come before the answer.
    if (!IsActive()) return TellHomePage();
    // The popup may have been opened again while the answer was on its way, and _OpenUI shows the
    // choices.
    ShowChoices(false);
    StartRoutine(_CoRewardAnimation(rows, doubled));
}

// The rows are taken by value because the routine outlives the call: a reference would dangle
// after the first wait, once the answer is gone.
Routine UI_MainPopup_LevelUpReward::_CoRewardAnimation(RewardRows rows, bool doubled) {
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Reward_Open);
    UIUtil::PlayAnimation(_animBox, E_Animation_Type::Play1);
    co_await Seconds(2);

    _goParticleSpin->SetActive(true);
    _imgGetX2->SetActive(doubled);
    // The pulse has no end of its own and runs until ResetRewardAD kills it.
    if (doubled) Tweens::Scale(_imgGetX2->GetTransform(), Vec2(0.6f), 0.6f).With(Ease::InQuad).Loop(-1, LoopKind::Yoyo);
    for (const msDataInfoRewardGroupInfo* row : rows) {
        if (auto* cell = UI_MainPopup_RemainTimeEventItem::Spawn(*row, _canvasContent->Object(), 1)) {
            cell->GetTransform().SetLocalPosition({0, 80});
            // Kept so that _ClosePopup can remove the cells, which would otherwise still be there
            // at the next opening.
            _listRewardItem.emplace_back(cell);
        }
        SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Reward_ReceiveReward);
        co_await Seconds(0.2);
    }
    co_await Seconds(0.5);
    UIUtil::SetActive(_btnOK, true);
}

void UI_MainPopup_LevelUpReward::_ClosePopup() {
    ResetRewardAD();
    // The list is emptied before the cells go, so it never holds one that has been removed.
    for (UI_MainPopup_RemainTimeEventItem* cell : std::exchange(_listRewardItem, {})) {
        if (cell) cell->Remove();
    }
    // The base is named outright, as the override of _CloseWindow leads back here and would
    // recurse without end.
    UI_PopupBase::_CloseWindow();
    TellHomePage();
}

void UI_MainPopup_LevelUpReward::ResetRewardAD() {
    KillTweensOf(_imgGetX2->GetTransform());
    _imgGetX2->GetTransform().SetScale(0.8f);
    _imgGetX2->SetActive(false);
}

void UI_MainPopup_LevelUpReward::TellHomePage() {
    // Taking the value out makes sure that one grant is told once. Empty means that nothing was
    // granted, while 0 means a grant without coins: the home page is still told, but nothing
    // flies. Rows of 50 and 30 coins fly 80.
    const std::optional<int> coins = std::exchange(_reserveCoin, std::nullopt);
    if (!coins) return;
    UIManager::SendUIMessage(E_UIType::UI_MainPanel, UI_MainPanel::E_Sub_Type::SetLevelUpReward);
    if (*coins > 0 && _closeCallback) _closeCallback(*coins);
}

}  // namespace mivo
