/*
 * Connects three interfaces of other layers to the one TutorialManager. The adapters hold no state
 * and look the manager up at each call, so connecting them does not touch it.
 */
#include "app/tutorial_wiring.h"

#include "online/connections.h"
#include "puzzle/connections.h"
#include "stage_ui/tutorial/tutorial_manager.h"
#include "ui/connections.h"

namespace mivo {
namespace {

using Cue = E_Tutorial_Codition_Type;

TutorialManager& Tutorials() {
    return TutorialManager::Instance();
}

struct ScreenCues : TutorialTrigger {
    // A screen cue concerns no stage, so 0 fills the place of the stage key.
    void ScreenOpened(E_UIType screen) override { Tutorials().CheckTutorial(Cue::E_OPEN_UI, screen, 0); }
};

struct StageCues : StageTutorials {
    void CompareUserMaxLevelAndTutorial(int stageKey) override { Tutorials().CompareUserMaxLevelAndTutorial(stageKey); }
    bool IsThereAnyTutorial(int stageKey) override { return Tutorials().IsThereAnyTutorial(stageKey); }
    void CheckStageTutorial(int stageKey) override {
        // The other way round: a stage cue concerns no screen, so Count fills the place of the
        // screen.
        Tutorials().CheckTutorial(Cue::E_OPEN_STAGE, E_UIType::Count, stageKey);
    }
};

struct CloudCues : TutorialProgress {
    void RefreshTutorialClearList() override { Tutorials().RefreshTutorialClearList(); }
    void MarkUninitialized() override { Tutorials().isInitialized = false; }
};

}  // namespace

void ConnectTutorials() {
    Connect<TutorialTrigger>(std::make_unique<ScreenCues>());
    Connect<StageTutorials>(std::make_unique<StageCues>());
    Connect<TutorialProgress>(std::make_unique<CloudCues>());
}

}  // namespace mivo
