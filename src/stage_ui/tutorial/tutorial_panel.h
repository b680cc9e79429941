// The overlay of a tutorial step: it dims the screen, explains, and waits for the tap that goes on.
#pragma once

#include "ui/popups/tutorial_info.h"
#include "ui/screens/ui_base.h"

namespace mivo {

class Button;
class Image;
class Text;

class UI_TutorialPanel : public UIBase {
public:
    using TutorialInfo = mivo::TutorialInfo;

    E_UIType p_ui_type() const override { return E_UIType::UI_TutorialPanel; }
    void Describe(Fields& fields) override;
    /// The object that the player must tap; null when any tap will do.
    SceneObject* AwaitedObject() const;

protected:
    void _OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void OnDisable() override { StopListening(); }

private:
    void ListenTo(SceneObject* object);
    void StopListening();
    void Explain(const SceneObject* anchor);
    Routine _coShowTutorialTextBox();
    void GoOn();

    Ref<Image> imgBackground;
    Ref<SceneObject> objTutorial;
    Ref<Image> imgTutorial;
    Ref<Text> txtTutorial;
    Ref<SceneObject> objNext;
    Ref<Button> _btnContent;
    TutorialInfo _info;
};

}  // namespace mivo
