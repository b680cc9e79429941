// From the start button to the first move.
#include <algorithm>

#include "base/random.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/blocks/block_skin.h"
#include "puzzle/board/player_board.h"
#include "puzzle/board/touch_script.h"
#include "puzzle/connections.h"
#include "puzzle/manager/ingame_manager.h"
#include "puzzle/visuals/instances.h"

namespace mivo {
namespace {

// Compares the stage after the last cleared one: if the help opens at stage 10, a player who has
// cleared 9 qualifies. A step of 0 means no help.
bool HasStreakHelp() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    return player.Last_ClearStageKey + 1 >= Tuning().VirorHelpOpenStageKey && player.VirorHelp_Step >= 1;
}

}  // namespace

void InGameManager::GameStart(int map_key, bool isSceneChange) {
    PlayerBoard->ClearMap();
    const auto* map = DataManager::Instance().GetDataInfo<msDataInfoMapInfo>(map_key);
    // For an unknown key the board is already empty, but the map, the stage key and the clock keep
    // their values.
    if (!map) return;
    _mapInfo = map;
    _curStageKey = map_key;
    acquiredLevelClearCoin = acquiredComboBonusCoin = acquiredCoinBlockCoin = accComboCount = 0;
    _curShowTimeExtensionPopupCount = 0;
    RemainGameTime = MaxGameTime = static_cast<float>(map->TimeLimit);

    // The panel must be open before JoinPanel looks for its anchors, and _mapInfo must be set
    // before ShowStageObjects picks the frame.
    UIManager::Instance().OpenUI(E_UIType::UI_InGamePanel, map_key, E_Canvas_SortOrder::BaseUI);
    JoinPanel();
    ShowStageObjects();
    PlayerBoard->InitMapData(*map);
    PlayCharacterIdleAnimation(true);
    // Holds the clock until _GameStart calls ContinueGame.
    PauseGame();
    if (isSceneChange) IsPlayingStartAniamtion = true;
    // Ends the routines of an earlier start, which could begin this stage too soon. After
    // StartRoutine it would stop the new one as well.
    StopAllRoutines();
    StartRoutine(_Co_DelayStart(isSceneChange, map_key));
    // Must follow PauseGame, which stops the hint.
    PlayerBoard->StartAutoHint();
}

void InGameManager::JoinPanel() {
    const auto* panel = UIManager::Instance().GetUI<StagePanelAnchors>(E_UIType::UI_InGamePanel);
    // Once the hand is there the work is done, so a replay does not add a second one.
    if (!panel || _charAnimation_Hand) return;
    if (_goCharacterCam && panel->PortraitAnchor()) _goCharacterCam->SetParent(panel->PortraitAnchor());
    SceneObject* hand = panel->HandAnchor() ? MakeInstance("InGameChar1_Hand", *panel->HandAnchor()) : nullptr;
    _charAnimation_Hand = hand ? hand->GetComponent<Animator>() : nullptr;
    GoSlingStartPoint = UIUtil::FindChild(hand, "shot_stone2");
}

void InGameManager::ShowStageObjects() {
    // Also puts away the bush, the hammer and the hand, which are not shown again below.
    HideStageObjects();
    // The frame's number is the mode's value, so a mode of 2 shows "ingame_cha_frame2".
    if (_sprCamBackground)
        ShowSprite(*_sprCamBackground, fmt::format("ingame_cha_frame{}", static_cast<int>(ModeType())));
    UIUtil::SetActive(_ingameTouch, true);
    UIUtil::SetActive(PlayerBoard, true);
    UIUtil::SetActive(_goCharacterCam, true);
}

Routine InGameManager::_Co_DelayStart(bool isSceneChange, int stageKey) {
    if (isSceneChange) {
        // Read once, so that the animation and the length of the wait agree.
        const bool isHelped = HasStreakHelp();
        TellPanel(isHelped ? E_Panel_Sub_Type::SetActiveStartRurivuHelp : E_Panel_Sub_Type::SetActiveStartAnimation,
                  true);
        const double seconds = isHelped ? 1.8 : 0.8;
        co_await Seconds(seconds);
    }
    // Comes before the wait below, as it may mark the tutorial as seen.
    Connected<StageTutorials>().CompareUserMaxLevelAndTutorial(stageKey);
    StartRoutine(_coWaitforUntilCompleteTutorial(stageKey));
}

Routine InGameManager::_coWaitforUntilCompleteTutorial(int stageKey) {
    // Asked anew each frame, so play waits until the last tutorial is over.
    while (Connected<StageTutorials>().IsThereAnyTutorial(stageKey)) {
        Connected<StageTutorials>().CheckStageTutorial(stageKey);
        co_await NextFrame();
    }
    co_await NextFrame();
    _GameStart();
}

void InGameManager::_GameStart() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    IsPlayingStartAniamtion = false;
    ContinueGame();
    // The user's id followed by six digits: user 42 and a draw of 123456 give "42123456".
    PlayUniqueId = fmt::format("{}{:06}", player.UserId, CosmeticRandom().Range(RandIdMin, RandIdMax));
    if (!HasStreakHelp()) return;
    const auto& helps = Tuning().List_VirorHelpInfo;
    const auto help = std::ranges::find(helps, player.VirorHelp_Step, &Other_VirorHelpInfo::step);
    // A step without a row in the table gives no item.
    if (help != helps.end()) TellPanel(E_Panel_Sub_Type::UseRurivuHelpItem, help->ability_key);
}

}  // namespace mivo
