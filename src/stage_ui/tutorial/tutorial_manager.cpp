/*
 * Keeps a table of unseen tutorials by condition, matches cues against it and plays the steps of
 * the one found. A cue enters through CheckTutorial, where a stage start first waits for the
 * board. The tutorial is then copied to CurrentTutorialData and its steps to a queue. Each step
 * hands the overlay or a popup a callback that leads back to _EventStartTutorialStep, until the
 * queue is empty and _FinishTutorial records the tutorial and answers the waiting checks.
 */
#include "stage_ui/tutorial/tutorial_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "data/player/player_info.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_loader.h"
#include "engine/widgets/canvas.h"
#include "online/fire_base_manager.h"
#include "puzzle/stage_messages.h"
#include "stage_ui/tutorial/tutorial_popups.h"
#include "ui/screens/ui_manager.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

// The name need only contain "InGameObject", so an object called "InGameObject(Clone)" counts too.
// Without a canvas the board counts as not built.
bool IsBoardBuilt() {
    const Canvas* canvas = UIManager::Instance().GetCanvas(E_Canvas_SortOrder::InGame);
    return canvas && std::ranges::any_of(canvas->Object().Children(), [](const SceneObject* child) {
               return child->Name().find("InGameObject") != std::string::npos;
           });
}

}  // namespace

MIVO_COMPONENT(TutorialManager);

void TutorialManager::OnCreate() {
    SingletonMono::OnCreate();
    // A return to the title destroys the screens that a tutorial is waiting on.
    if (!IsDoomed()) SceneLoader::Current().loaded.Add(this, [this](int) { Abandon(); });
}

void TutorialManager::OnDestroy() {
    _ClearedTutorialData.Destroy();
    TutorialDictionary.clear();
    CurrentTutorialData.reset();
}

// The seen tutorials are loaded on each call, but the list only while isInitialized is false.
// Tutorials seen since then stay in the table, and Find passes over them.
void TutorialManager::RefreshTutorialClearList() {
    _ClearedTutorialData.LoadData();
    if (!isInitialized) _InitData();
}

// Without the text asset an empty list is registered, which still sets isInitialized, so later
// refreshes do not try again.
void TutorialManager::_InitData() {
    const auto list = LoadBuiltIn<TextAsset>("Text/TutorialList");
    Register(list ? ReadTutorialList(nlohmann::json::parse(list->Text())) : TutorialObject());
}

// Each tutorial is taken by value because its screen is filled in before it moves into the table.
// Entries under one condition keep the order of the list, which decides the winner when several
// wait for the same cue.
void TutorialManager::Register(const TutorialObject& list) {
    TutorialDictionary.clear();
    _ClearedTutorialData.LoadData();
    for (TutorialData tutorial : list.TutorialList) {
        const std::optional<E_UIType> screen = ParseScreenName(tutorial.OpenConditionUIName);
        if (!screen || _ClearedTutorialData.IsClearedTutorial(tutorial.Key, tutorial.SaveAccount)) continue;
        tutorial.OpenConditionUI = *screen;
        TutorialDictionary[tutorial.OpenCondition].push_back(std::move(tutorial));
    }
    isInitialized = true;
}

// Only E_OPEN_UI compares screens; the other conditions compare stages and ignore uiType, so
// callers pass Count there. The result points into the table, from which _FinishTutorial erases,
// so copy the tutorial before going on.
const TutorialData* TutorialManager::Find(Condition condition, E_UIType uiType, int stage) const {
    const auto list = TutorialDictionary.find(condition);
    if (list == TutorialDictionary.end()) return nullptr;
    for (const TutorialData& tutorial : list->second) {
        const bool isCued = condition == Condition::E_OPEN_UI ? tutorial.OpenConditionUI == uiType
                                                              : tutorial.OpenConditionStage == stage;
        // The account may have changed since the table was built, and must not get its gifts again.
        if (isCued && !_ClearedTutorialData.IsClearedTutorial(tutorial.Key, tutorial.SaveAccount)) return &tutorial;
    }
    return nullptr;
}

bool TutorialManager::IsThereAnyTutorial(int curMapKey) const {
    return Find(Condition::E_OPEN_STAGE, E_UIType::Count, curMapKey);
}

// With a Last_ClearStageKey of 10, the tutorial of stage 9 is closed here, while that of stage 10
// is left to play. Going through _FinishTutorial without any steps still logs it, may offer its
// item and answers the waiting checks.
void TutorialManager::CompareUserMaxLevelAndTutorial(int curMapKey) {
    const TutorialData* tutorial = Find(Condition::E_OPEN_STAGE, E_UIType::Count, curMapKey);
    if (IsPlayingTutorial || !tutorial || curMapKey >= msPlayerInfo::Instance().Last_ClearStageKey) return;
    CurrentTutorialData = *tutorial;
    _FinishTutorial();
}

// The callback is stored before any return, so a check made during a tutorial is answered at its
// end.
void TutorialManager::CheckTutorial(Condition condition, E_UIType uiType, int stage, Callback callBack) {
    if (callBack) _callbacks.push_back(std::move(callBack));
    if (IsPlayingTutorial) return;
    const bool isStageStart = condition == Condition::E_OPEN_STAGE;
    // A stage asks in every frame; a wait that began anew each time would never end.
    if (isStageStart && coWaitforInGameObjectLoadComplete.IsRunning() && stage == _awaitedStage) return;
    // A cue for another stage or of another kind ends the wait. Callbacks that came with the old
    // cue stay in _callbacks and are answered with the next ones.
    coWaitforInGameObjectLoadComplete.Stop();
    if (!isStageStart) return _SetTutorialData(condition, uiType, stage);
    _awaitedStage = stage;
    coWaitforInGameObjectLoadComplete = StartRoutine(_coWaitforInGameObjectLoadComplete(stage));
}

Routine TutorialManager::_coWaitforInGameObjectLoadComplete(int stage) {
    while (!IsBoardBuilt()) co_await NextFrame();
    co_await NextFrame();
    _SetTutorialData(Condition::E_OPEN_STAGE, E_UIType::Count, stage);
}

// While a tutorial is current, the checks are left unanswered here, as its end will answer them.
void TutorialManager::_SetTutorialData(Condition condition, E_UIType uiType, int stage) {
    if (CurrentTutorialData) return;
    const TutorialData* tutorial = Find(condition, uiType, stage);
    if (!tutorial) return AnswerChecks();
    CurrentTutorialData = *tutorial;
    _StartTutorial();
}

// The steps are copied, so CurrentTutorialData stays whole for its key, name and item.
// IsPlayingTutorial must be set before the first step, or BlockTouches would ignore that step's
// delay.
void TutorialManager::_StartTutorial() {
    TutorialStepQueue.assign(CurrentTutorialData->StepList.begin(), CurrentTutorialData->StepList.end());
    IsPlayingTutorial = true;
    _EventStartTutorialStep();
}

// Goes on until one step has started. If the first of three cannot run, it is logged, the second
// starts, and the third stays queued for the next callback.
void TutorialManager::_EventStartTutorialStep() {
    _spotlight.Restore();
    while (!TutorialStepQueue.empty()) {
        // The step leaves the queue before it runs, because a popup that closes at once calls this
        // method again from within RunStep.
        const TutorialStepData step = std::move(TutorialStepQueue.front());
        TutorialStepQueue.pop_front();
        if (RunStep(step)) return BlockTouches(step.DelayTime);
        LogWarning("A step of the tutorial {} cannot be run, and is skipped", CurrentTutorialData->Key);
    }
    _FinishTutorial();
}

bool TutorialManager::RunStep(const TutorialStepData& step) {
    const std::optional<E_UIType> screen = ParseScreenName(step.ParentUIName);
    if (!screen) return false;
    if (step.ActionType == E_Tutorial_Step_Action_Type::E_INTERACTION) return Highlight(step, *screen);
    return step.ActionType == E_Tutorial_Step_Action_Type::E_OPEN_POPUP && OpenPopup(step, *screen);
}

bool TutorialManager::Highlight(const TutorialStepData& step, E_UIType screen) {
    UIManager& ui = UIManager::Instance();
    UIBase* targetUI = ui.GetUI(screen);
    // A step without an object name can still run if any touch goes on; it then has the overlay
    // but no spotlight.
    SceneObject* object = step.ClickObjectName.empty() ? nullptr : UIUtil::FindChild(targetUI, step.ClickObjectName);
    // With nothing to tap, the overlay would never go away.
    if (!step.InputAll && !(object && object->IsActive())) return false;
    ui.ShowTutorialPanel(step.BackgroundAlpha, screen, step.ClickObjectName, step.TextKey, step.TextPosition,
                         step.InputAll, Guarded(this, [this] { _EventStartTutorialStep(); }));
    if (object) _spotlight.Shine(*targetUI, *object, CurrentTutorialData->Key, step.InputAll);
    return ui.IsShown(E_UIType::UI_TutorialPanel);
}

// The overlay of the step before is closed first. Whichever parameter is sent, it carries the
// callback that starts the next step.
bool TutorialManager::OpenPopup(const TutorialStepData& step, E_UIType popup) {
    UIManager& ui = UIManager::Instance();
    ui.CloseWindow(E_UIType::UI_TutorialPanel);
    const Callback next = Guarded(this, [this] { _EventStartTutorialStep(); });
    std::any param = UI_TutorialPopupBase::TutorialPopupBaseInfo{popup, step.ClickObjectName, next};
    // This popup casts its parameter to TutorialNewItemInfo and closes at once if given another
    // type, so it cannot take the common one.
    if (popup == E_UIType::UI_TutorialPopup_NewItem) {
        param = UI_TutorialPopup_NewItem::TutorialNewItemInfo{CurrentTutorialData->ItemKey,
                                                              CurrentTutorialData->RewardKey, next};
    }
    ui.OpenUI(popup, param, E_Canvas_SortOrder::Tutorial);
    // A popup that was loaded goes on by itself, even one that has closed at once.
    return ui.GetUI(popup);
}

// The second condition covers a popup that closed at once and thereby ended the tutorial: its
// delay must not block touches afterwards. The blocking object is made on first use and then kept.
void TutorialManager::BlockTouches(float seconds) {
    if (seconds <= 0 || !IsPlayingTutorial) return;
    if (!BlockObjectCanvas)
        BlockObjectCanvas = &Instantiate(*LoadBuiltIn<ObjectTemplate>("Prefab/BlockObjectCanvas"), &Object());
    BlockObjectCanvas->SetActive(true);
    // If a step with a delay of 2 seconds is followed after 1 second by one with 3, the old call
    // would lift the block 1 second into the new delay.
    CancelTimedCalls("Unblock");
    CallAfter("Unblock", seconds, [this] { BlockObjectCanvas->SetActive(false); });
}

void TutorialManager::_FinishTutorial() {
    // Emptying CurrentTutorialData at the start lets the callbacks at the end begin another
    // tutorial, which _SetTutorialData would otherwise refuse. The local copy serves the
    // bookkeeping.
    if (const std::optional<TutorialData> tutorial = std::exchange(CurrentTutorialData, std::nullopt)) {
        for (auto& [condition, list] : TutorialDictionary) {
            const auto entry = std::ranges::find(list, tutorial->Key, &TutorialData::Key);
            if (entry != list.end()) list.erase(entry);
        }
        _ClearedTutorialData.AddTutorialKey(tutorial->Key, tutorial->SaveAccount);
        FireBaseManager::Instance().Analytics.SendAchievementLog("TUTORIAL", tutorial->Name, tutorial->Key);
        OfferItem(tutorial->ItemKey);
    }
    IsPlayingTutorial = false;
    coWaitforInGameObjectLoadComplete.Stop();
    // Before the callbacks, one of which may start the next tutorial.
    UIManager::Instance().CloseWindow(E_UIType::UI_TutorialPanel);
    AnswerChecks();
}

// Unlike _FinishTutorial, this records nothing and leaves the table alone, so the tutorial can
// start again at its next cue. The dropped callbacks are not run.
void TutorialManager::Abandon() {
    CurrentTutorialData.reset();
    IsPlayingTutorial = false;
    TutorialStepQueue.clear();
    _callbacks.clear();
    coWaitforInGameObjectLoadComplete.Stop();
}

// The offer is made only if the in-game panel is the open screen when the tutorial ends. The key
// is captured by value, since the tutorial is gone when the call comes.
void TutorialManager::OfferItem(int itemKey) {
    if (itemKey == 0 || UIManager::Instance().Cur_open_ui() != E_UIType::UI_InGamePanel) return;
    CallAfter("OfferItem", 0.5, [itemKey] {
        UIManager::SendUIMessage(E_UIType::UI_InGamePanel, E_Panel_Sub_Type::UseTutorialItem, itemKey);
    });
}

void TutorialManager::AnswerChecks() {
    // A callback may call CheckTutorial and add a new one. That lands in the emptied member, not
    // in the list being walked, which growth could invalidate.
    for (const Callback& callBack : std::exchange(_callbacks, {})) callBack();
}

}  // namespace mivo
