// Runs the tutorials, one at a time and each once: it waits for their cues and takes the player through their steps.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "core/components/singleton_mono.h"
#include "core/util/callback.h"
#include "stage_ui/tutorial/cleared_tutorials.h"
#include "stage_ui/tutorial/spotlight.h"
#include "stage_ui/tutorial/tutorial_list.h"

namespace mivo {

class TutorialManager : public SingletonMono<TutorialManager> {
public:
    /// Starts the first tutorial that waits for this cue. The callback runs when no tutorial is in the way any more:
    /// at once, or at the end of the one that starts or is already playing.
    void CheckTutorial(E_Tutorial_Codition_Type condition, E_UIType uiType, int stage, Callback callBack = {});
    /// A tutorial waits for the start of that stage, or is playing there.
    bool IsThereAnyTutorial(int curMapKey) const;
    /// Marks the stage's tutorial as seen if the player is past that stage.
    void CompareUserMaxLevelAndTutorial(int curMapKey);
    /// Reads anew which tutorials have been seen. Until the first call there are no tutorials.
    void RefreshTutorialClearList();
    /// Takes these tutorials in place of the shipped list.
    void Register(const TutorialObject& list);

    std::optional<TutorialData> CurrentTutorialData;
    bool IsPlayingTutorial = false;
    /// Cleared to have the next refresh read the list again.
    bool isInitialized = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using Condition = E_Tutorial_Codition_Type;

    void _InitData();
    const TutorialData* Find(Condition condition, E_UIType uiType, int stage) const;
    Routine _coWaitforInGameObjectLoadComplete(int stage);
    void _SetTutorialData(Condition condition, E_UIType uiType, int stage);
    void _StartTutorial();
    void _EventStartTutorialStep();
    bool RunStep(const TutorialStepData& step);
    bool Highlight(const TutorialStepData& step, E_UIType screen);
    bool OpenPopup(const TutorialStepData& step, E_UIType popup);
    void BlockTouches(float seconds);
    void _FinishTutorial();
    /// Drops the tutorial under way, which stays unseen, and the checks that wait for it.
    void Abandon();
    void OfferItem(int itemKey);
    void AnswerChecks();

    std::map<Condition, std::vector<TutorialData>> TutorialDictionary;
    std::deque<TutorialStepData> TutorialStepQueue;
    Spotlight _spotlight;
    ClearedTutorialData _ClearedTutorialData;
    Ref<SceneObject> BlockObjectCanvas;
    RoutineHandle coWaitforInGameObjectLoadComplete;
    int _awaitedStage = 0;
    /// Of the checks that are not answered yet.
    std::vector<Callback> _callbacks;
};

}  // namespace mivo
