// The stage's objects, its states and its clock.
#include "puzzle/manager/ingame_manager.h"

#include "core/root/global_object.h"
#include "data/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/board/player_board.h"
#include "puzzle/board/touch_script.h"
#include "puzzle/visuals/character_animation.h"
#include "puzzle/visuals/instances.h"
#include "ui/sound/sound_manager.h"

namespace mivo {
namespace {

// Handed to the sound manager as a plain function. It looks the manager up at each call and holds
// no pointer, so it answers None once the stage manager is gone.
StageInPlay WhatIsPlayed() {
    const InGameManager* manager = InGameManager::Current();
    if (!manager || manager->CurState() != E_Stage_State::Playing) return StageInPlay::None;
    return manager->mapInfo_ClearType() == E_Clear_Type::Bonus ? StageInPlay::Bonus : StageInPlay::Normal;
}

}  // namespace

MIVO_COMPONENT(InGameManager);

InGameManager* InGameManager::Current() {
    InGameManager* manager = Registered();
    return manager && manager->GetLife().IsAlive() ? manager : nullptr;
}

void InGameManager::Describe(Fields& fields) {
    fields.Link("touch", _ingameTouch);
}

void InGameManager::OnCreate() {
    _isDontDestroy = false;
    SingletonMono::OnCreate();
    // A doomed manager makes no stage objects and leaves the sound source as it is.
    if (IsDoomed()) return;
    if (SceneObject* board = MakeInstance("InGamePlayerBoard", Object()))
        PlayerBoard = board->GetComponent<InGamePlayerBoard>();
    _goBush = MakeInstance("InGameBush", Object());
    _goInGameHammer = MakeInstance("InGameHammer", Object());
    _goCharacterCam = MakeInstance("InGameCharCam", Object());
    _goCamAnchor = UIUtil::FindChild(_goCharacterCam, "Anchor");
    _sprCamBackground = UIUtil::FindComponent<SpriteRenderer>(_goCharacterCam, "Background");
    if (SceneObject* character = _goCamAnchor ? MakeInstance("InGameChar1", *_goCamAnchor) : nullptr) {
        _charAnimation = character->GetComponent<InGameCharacterAnimation>();
    }
    // The objects are made once and stay hidden until GameStart shows them.
    HideStageObjects();
    SoundManager::Instance().SetStageInPlaySource(WhatIsPlayed);
}

void InGameManager::OnDestroy() {
    _useItemDictionary.clear();
    // It may hang in the stage panel by now.
    UIUtil::DestroyObject(_goCharacterCam.Get());
}

void InGameManager::HideStageObjects() {
    for (const AnyObject part : std::initializer_list<AnyObject>{_ingameTouch, PlayerBoard, _goCharacterCam, _goBush,
                                                                 _goInGameHammer, _charAnimation_Hand}) {
        UIUtil::SetActive(part, false);
    }
}

void InGameManager::OnFrame() {
    // The clock, the touches and the board stand still in every state but Playing, so a change of
    // state is all that a pause needs.
    if (_curState != E_State::Playing) return;
    const float dt = GlobalObject::p_Instance().p_delta_time();
    // The clamp makes the end exactly 0, which the next line tests for: with 0.01 s left and a
    // frame of 0.016 s, the result is 0 and not -0.006.
    RemainGameTime = std::max(0.f, RemainGameTime - dt);
    // A bonus stage simply ends here, while others may still be offered more time. Both ways leave
    // Playing, so a time-out is handled once, and the board is not updated in that frame.
    if (RemainGameTime == 0) return mapInfo_ClearType() == E_Clear_Type::Bonus ? EndGame() : Proccess_FailGame();
    if (_ingameTouch) _ingameTouch->OnUpdate(dt);
    PlayerBoard->OnUpdate(dt);
}

void InGameManager::OnFixedStep() {
    if (_ingameTouch) _ingameTouch->OnFixedUpdate();
}

// Stores the new state first, then brings the hint, music, panel and blocks into line with it. It
// may be called with the state already held: the hint then restarts, but the music is left alone.
void InGameManager::_SetCurrentState(E_State state) {
    _prevState = std::exchange(_curState, state);
    PlayerBoard->ClearMisMatch();
    // The hint stops on each call and is started again below for Playing alone.
    PlayerBoard->StopAutoHint();
    if (state != _prevState && state == E_State::Playing) {
        const bool isBonus = mapInfo_ClearType() == E_Clear_Type::Bonus;
        SoundManager::Instance().PlayBGMSound(isBonus ? SOUND_LIST::BGM_InGame_Bonus : SOUND_LIST::BGM_InGame);
    } else if (state != _prevState) {
        SoundManager::Instance().StopBGMSound(false);
    }
    // The blocks are not sent a PlayBlockAnimation message for AllClear.
    if (state == E_State::AllClear) return;
    if (state == E_State::Playing) {
        PlayerBoard->StartAutoHint();
        TellPanel(E_Panel_Sub_Type::UpdateContinueGame);
    }
    SendMessage(E_InGameType::InGame_BlockItem, static_cast<int>(E_Block_Sub_Type::PlayBlockAnimation),
                static_cast<int>(state));
}

E_Mode_Type InGameManager::ModeType() const {
    return _mapInfo ? _mapInfo->Mode_Type : E_Mode_Type::Count;
}

E_Clear_Type InGameManager::mapInfo_ClearType() const {
    return _mapInfo ? _mapInfo->Clear_Type : E_Clear_Type::Normal;
}

bool InGameManager::IsBlockProccessing() const {
    return PlayerBoard && !PlayerBoard->Que_ClearPairBlocks().empty();
}

// Count stands for no active item.
bool InGameManager::IsUsingItem() const {
    return PlayerBoard && PlayerBoard->CurActiveItemState() != E_InGameItem_Type::Count;
}

int InGameManager::comboCount() const {
    return PlayerBoard ? PlayerBoard->comboCount() : 0;
}

// The combo must equal a key of the table: if it held 5 and 10, a combo of 7 would do nothing. The
// panel shows the slingshot as in use until the callback given to OrderAbility cancels that.
void InGameManager::ApplyComboAbility(int comboCount) {
    const auto entry = Tuning().Dic_InGameCombo.find(comboCount);
    if (entry == Tuning().Dic_InGameCombo.end()) return;
    TellPanel(E_Panel_Sub_Type::SetUseItem, static_cast<int>(E_InGameItem_Type::SlingShot));
    OrderAbility(
        entry->second, [] { TellPanel(E_Panel_Sub_Type::CancelUseItem); }, GoSlingStartPoint);
}

void InGameManager::_UpdatePopupBackgroundMode() const {
    MessageSendInfo_Basic message(E_SyncMessage::UI_UpdateModeTypeBackground);
    // Falls back to Normal without a map, where ModeType() would give Count.
    message._data_int1 = static_cast<int>(_mapInfo ? _mapInfo->Mode_Type : E_Mode_Type::Normal);
    mivo::SendMessage(message);
}

void InGameManager::PlayCharacterAnimation(E_CharacterAnimation_Type animation_Type) {
    if (_charAnimation) _charAnimation->PlayAnimation(animation_Type, true);
}

void InGameManager::PlayCharacterIdleAnimation(bool notSetnextAni) {
    if (_charAnimation) _charAnimation->PlayIdleAnimation(notSetnextAni);
}

void InGameManager::SetHurryUpCharacterAnimation(bool isHurryUp) {
    if (_charAnimation) _charAnimation->IsHurryUp = isHurryUp;
}

void InGameManager::SetAnimationHand(E_CharacterAnimation_Type animation_type) {
    // The distance from Shot1 picks the hand's clip, so Shot1 plays clip 0. The clips must
    // therefore stand in the same order as the shots. A type before Shot1 gives a negative part,
    // one after Shot3 fails the second test, and both hide the hand.
    const int part = static_cast<int>(animation_type) - static_cast<int>(E_CharacterAnimation_Type::Shot1);
    const bool isShooting = part >= 0 && animation_type <= E_CharacterAnimation_Type::Shot3;
    // The hand is made active before its clip is played.
    UIUtil::SetActive(_charAnimation_Hand, isShooting);
    if (isShooting) UIUtil::PlayAnimation(_charAnimation_Hand, static_cast<E_Animation_Type>(part));
}

void InGameManager::SendMessage(E_InGameType ingame_type, int sub_type, int param1, std::any param2) {
    SendMessage(ingame_type, sub_type, Callback{}, param1, std::move(param2));
}

void InGameManager::SendMessage(E_InGameType ingame_type, int sub_type, std::any param) {
    SendMessage(ingame_type, sub_type, 0, std::move(param));
}

// The other two overloads end here, with an empty callback and, where none was given, 0 as the
// number.
void InGameManager::SendMessage(E_InGameType ingame_type, int sub_type, Callback cb, int param1, std::any param2) {
    MessageSendInGameInfo_Basic message(ingame_type);
    message._data_sub_type = sub_type;
    message._data_cb = std::move(cb);
    message._data_int1 = param1;
    message._data_object = std::move(param2);
    // The qualifier is needed because the class's own SendMessage overloads hide the one in the
    // namespace.
    mivo::SendMessage(message, true);
}

}  // namespace mivo
