// What a stage needs of the layers above it.
#pragma once

#include "base/connection.h"

namespace mivo {

class SceneObject;

/// Reached with Connected<StageTutorials>().
class StageTutorials {
public:
    virtual ~StageTutorials() = default;
    /// Marks the stage's tutorial as seen when the player is already past that stage.
    virtual void CompareUserMaxLevelAndTutorial(int /*stageKey*/) {}
    /// Play does not begin while this holds.
    virtual bool IsThereAnyTutorial(int /*stageKey*/) { return false; }
    /// Shows the stage's next tutorial if it can. Called every frame while there is one.
    virtual void CheckStageTutorial(int /*stageKey*/) {}
};

/// Implemented by the component of the stage panel, and found on that screen's object.
class StagePanelAnchors {
public:
    virtual ~StagePanelAnchors() = default;
    /// The middle of the ring in the top bar. The character's portrait, a disc 180 across, becomes its child.
    virtual SceneObject* PortraitAnchor() const = 0;
    /// Where the character holds the slingshot.
    virtual SceneObject* HandAnchor() const = 0;
};

}  // namespace mivo
