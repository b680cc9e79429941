/*
 * Shows one tutorial step over another screen and reports the tap that ends it. Opening stores the
 * step in _info, attaches to the button of the object to tap and places the explanation at its
 * anchor. A tap on that button, or on the background if InputAll is set, leads to GoOn, which
 * closes the panel and runs the step's callback.
 */
#include "stage_ui/tutorial/tutorial_panel.h"

#include "data/text/game_text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/screens/ui_manager.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

constexpr float BoxWidth = 640;
constexpr float LeastBoxHeight = 170;

SceneObject* NamedChild(UIBase* screen, std::string_view name) {
    return name.empty() ? nullptr : UIUtil::FindChild(screen, name);
}

}  // namespace

MIVO_COMPONENT(UI_TutorialPanel);

void UI_TutorialPanel::Describe(Fields& fields) {
    fields.Child(imgBackground, "Cover");
    fields.Child(objTutorial, "TutorialText");
    fields.Child(imgTutorial, "Background", "TutorialText");
    fields.Child(txtTutorial, "Text");
    fields.Child(objNext, "Next");
}

void UI_TutorialPanel::_OnAwake() {
    // Added once for the life of the panel, so InputAll is looked up at the tap and not when the
    // step opens.
    imgBackground->Object().GetOrAddComponent<Button>().onClick.Add(this, [this] {
        if (_info.InputAll) GoOn();
    });
}

void UI_TutorialPanel::_OpenUI(const std::any& param) {
    UIBase::_OpenUI(param);
    const auto* info = std::any_cast<TutorialInfo>(&param);
    if (!info) return _CloseWindow();
    _info = *info;
    imgBackground->color = {0, 0, 0, _info.BackgroundAlpha};

    UIBase* screen = UIManager::Instance().GetUI(_info.ParentUI);
    ListenTo(NamedChild(screen, _info.ClickObjectName));
    Explain(NamedChild(screen, _info.TextPosition));
    objNext->SetActive(_info.TextPosition != "Tutorial_Text_Position_Item");
}

SceneObject* UI_TutorialPanel::AwaitedObject() const {
    return _info.InputAll ? nullptr : UIUtil::ObjectOf(_btnContent);
}

void UI_TutorialPanel::ListenTo(SceneObject* object) {
    StopListening();
    // On these two objects the button to listen to sits on the child "Button", not on the object
    // itself.
    if (object && (object->Name() == "UI_WorldItem_02" || object->Name() == "UI_MainPanel_StageItem_1")) {
        object = object->Child("Button");
    }
    _btnContent = UIUtil::GetOrAddComponent<Button>(object);
    if (_btnContent) _btnContent->onClick.Add(this, [this] { GoOn(); });
}

void UI_TutorialPanel::StopListening() {
    // Only this panel's listeners go; the button keeps whatever else its screen attached.
    if (Button* button = std::exchange(_btnContent, nullptr)) button->onClick.RemoveAllOf(this);
}

void UI_TutorialPanel::Explain(const SceneObject* anchor) {
    // A routine left from the step before could otherwise show the box again after it is hidden
    // here.
    StopAllRoutines();
    objTutorial->SetActive(false);
    if (_info.TextKey.empty() || !anchor) return;
    txtTutorial->SetText(GameText(_info.TextKey));
    objTutorial->GetTransform().SetPosition(anchor->GetTransform().Position());
    StartRoutine(_coShowTutorialTextBox());
}

Routine UI_TutorialPanel::_coShowTutorialTextBox() {
    co_await NextFrame();
    // A text inset in its box has a negative size delta. With -40, a text 200 high gives a box of
    // 240, while one 100 high gives 140 and is raised to 170.
    const float margins = -txtTutorial->GetTransform().SizeDelta().y;
    imgTutorial->GetTransform().SetSize({BoxWidth, std::max(LeastBoxHeight, txtTutorial->PreferredHeight() + margins)});
    objTutorial->SetActive(!txtTutorial->GetText().empty());
}

void UI_TutorialPanel::GoOn() {
    // Closed first: the next step may open it again.
    const Callback next = std::exchange(_info.cb, nullptr);
    _CloseWindow();
    if (next) next();
}

}  // namespace mivo
