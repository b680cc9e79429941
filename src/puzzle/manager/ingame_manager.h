// Runs one stage: its states, its clock, its start and its end, and the coins that it earns.
#pragma once

#include <any>
#include <map>
#include <string>

#include "core/components/singleton_mono.h"
#include "data/game_enums.h"
#include "data/player/packets.h"
#include "puzzle/stage_messages.h"
#include "ui/util/ui_util.h"

namespace mivo {

class InGameCharacterAnimation;
class InGamePlayerBoard;
class InGameTouchScript;
class SpriteRenderer;
class msDataInfoMapInfo;

/// It comes with the template "InGameObject" and lives as long as the main scene.
class InGameManager : public SingletonMono<InGameManager> {
public:
    using E_State = E_Stage_State;
    static constexpr int RandIdMin = 100000;
    static constexpr int RandIdMax = 999999;

    /// Null outside the main scene, where Instance would make one.
    static InGameManager* Current();

    void Describe(Fields& fields) override;

    /// Opens the panel and builds the board; the caller has spent the stamina. `isSceneChange` is for a start from the
    /// menu, which has the ready animation.
    void GameStart(int map_key, bool isSceneChange);
    void ContinueGame() { _SetCurrentState(E_State::Playing); }
    void PauseGame() { _SetCurrentState(E_State::Pause); }
    void OpenShopGame() { _SetCurrentState(E_State::OpenShop); }
    void AllClearGame() { _SetCurrentState(E_State::AllClear); }
    /// Time is up: opens UI_InGamePopup_TimeExtension with the number of the time-out (an int), or ends the stage.
    void Proccess_FailGame();
    /// Opens UI_InGamePopup_ResultAnimation with whether it was won (a bool). The banner's action later opens
    /// UI_InGamePopup_Result with the answer (a PacketPtr, which may be null).
    void EndGame();

    // These two ask the player-data service. When it refuses, the player is told and nothing changes, so a popup
    // should stay open until `onAnswer` has been called with true. That comes before the stage is restarted or left.

    void ReplayGame(std::function<void(bool)> onAnswer = {});
    /// `isPause` gives the running game up. UI_MainPanel is opened with `mainPanelParam`.
    void ChangeLobby(bool isPause, std::any mainPanelParam = {}, std::function<void(bool)> onAnswer = {});

    E_State CurState() const { return _curState; }
    int CurStageKey() const { return _curStageKey; }
    /// Count while no map is loaded.
    E_Mode_Type ModeType() const;
    E_Clear_Type mapInfo_ClearType() const;
    bool IsBlockProccessing() const;
    bool IsUsingItem() const;
    int comboCount() const;
    int GetTotalAcquiredCoin() const { return acquiredLevelClearCoin + acquiredComboBonusCoin + acquiredCoinBlockCoin; }

    void ApplyComboAbility(int comboCount);
    void AddUseItemDictionary(int itemKey) { ++_useItemDictionary[itemKey]; }
    /// Tells the stage's popups which frame to wear; for whoever has just opened one.
    void _UpdatePopupBackgroundMode() const;

    void PlayCharacterAnimation(E_CharacterAnimation_Type animation_Type);
    void PlayCharacterIdleAnimation(bool notSetnextAni);
    void SetHurryUpCharacterAnimation(bool isHurryUp);
    void SetAnimationHand(E_CharacterAnimation_Type animation_type);

    // In-game messages; TellBoard and OrderAbility are the short forms for the board.

    static void SendMessage(E_InGameType ingame_type, int sub_type, int param1 = 0, std::any param2 = {});
    static void SendMessage(E_InGameType ingame_type, int sub_type, std::any param);
    static void SendMessage(E_InGameType ingame_type, int sub_type, Callback cb, int param1, std::any param2);

    Ref<InGamePlayerBoard> PlayerBoard;
    Ref<SceneObject> GoSlingStartPoint;
    float RemainGameTime = 0;
    float MaxGameTime = 0;
    /// Names the play in analytics: "null" after a result, empty before the first play and after a give-up.
    std::string PlayUniqueId;
    bool IsPlayingStartAniamtion = false;
    /// How often each item was used in this play.
    std::map<int, int> _useItemDictionary;
    int acquiredLevelClearCoin = 0;
    int acquiredComboBonusCoin = 0;
    int acquiredCoinBlockCoin = 0;
    /// The sum of the combos that have ended.
    int accComboCount = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnFrame() override;
    void OnFixedStep() override;

    void _SetCurrentState(E_State state);
    void ShowStageObjects();
    void HideStageObjects();
    void JoinPanel();
    Routine _Co_DelayStart(bool isSceneChange, int stageKey);
    Routine _coWaitforUntilCompleteTutorial(int stageKey);
    void _GameStart();
    void OnResult(const PacketPtr& packet, bool isClear);
    void ReportPlayEnd(const std::string& outcome, float remainTime);
    static void TellRefusal(const PacketPtr& packet);
    void _ChangeLobby(const std::any& mainPanelParam);

    Ref<InGameTouchScript> _ingameTouch;
    Ref<SceneObject> _goCharacterCam;
    Ref<SceneObject> _goCamAnchor;
    Ref<SpriteRenderer> _sprCamBackground;
    Ref<SceneObject> _goBush;
    Ref<SceneObject> _goInGameHammer;
    Ref<InGameCharacterAnimation> _charAnimation;
    Ref<Animator> _charAnimation_Hand;

    E_State _curState = E_State::Ready;
    E_State _prevState = E_State::Ready;
    int _curStageKey = 1;
    int _curShowTimeExtensionPopupCount = 0;
    const msDataInfoMapInfo* _mapInfo = nullptr;
};

}  // namespace mivo
