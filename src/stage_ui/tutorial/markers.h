// The hand and the frame that mark the object of a tutorial step.
#pragma once

#include "engine/scene/component.h"

namespace mivo {

class InGameTutorialHand : public Component {
public:
    void Describe(Fields& fields) override;
    void SetShowingText(bool showing);

private:
    Ref<SceneObject> objText;
};

class InGameTutorialOutline : public Component {
public:
    void Describe(Fields& fields) override;
    /// Chooses how loosely the frame fits, by what the tutorial's key contains.
    void SetOutline(std::string_view tutorialKey);
    /// The size of the object to frame.
    void SetRectWidthAndHeight(float width, float height);

private:
    Ref<SceneObject> objCommon;
    Ref<SceneObject> objBeginer;
    Ref<Transform> rectTransform;
    float fWidthRate = 1;
    float fHeightRate = 1;
};

}  // namespace mivo
