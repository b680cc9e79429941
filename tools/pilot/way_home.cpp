/*
 * Gets from whatever screen is showing to a home page that can be used. GoHome repeats a short
 * wait, a check with IsHomeUsable and one answer by AnswerTopScreen until the page holds steady or
 * time runs out. AnswerTopScreen goes by the type of the topmost screen, and leaves message boxes,
 * tutorials and popups to a helper each. The helpers tap what is shown, and a popup without a
 * known button gets the Back key.
 */
#include "pilot/way_home.h"

#include "data/text/game_text.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/text.h"
#include "menu/home/home_tab.h"
#include "stage_ui/tutorial/tutorial_panel.h"
#include "ui/screens/ui_manager.h"

namespace mivo::pilot {
namespace {

constexpr double Limit = 300;
/// Long enough for a popup to spring open, and for the home page to notice a new day.
constexpr double Pause = 0.6;

/// A popup is left by the first of these that it shows.
constexpr std::string_view WaysOut[] = {"CoverBtn", "Button_Close", "Button_Ok", "Button_OK", "Button_Continue"};

/// The topmost screen that wants something of the player; a toast does not.
const UIBase* TopScreen() {
    // A copy, so dropping the toasts does not touch the manager's own list. The last entry is the
    // topmost.
    std::vector<UIBase*> screens = UIManager::ShownScreens();
    std::erase_if(screens, [](UIBase* s) { return s->p_ui_type() == E_UIType::UI_CommonPopup_ToastMessageBox; });
    return screens.empty() ? nullptr : screens.back();
}

bool TapIfShown(Pilot& pilot, const UIBase& screen, std::string_view child) {
    // The path begins with the screen's name, so that a button of the same name on a differently
    // named screen is not tapped instead.
    const std::string name = fmt::format("{}/{}", screen.Object().Name(), child);
    const bool isShown = IsShown(name);
    if (isShown) pilot.Tap(name);
    return isShown;
}

/// Only the download is agreed to: any other yes would quit the game or spend something.
bool AnswerMessage(Pilot& pilot, const UIBase& box) {
    // Stops at the first button it can tap, so a box gets one answer. Yes and No are considered
    // only when neither of these shows.
    if (TapIfShown(pilot, box, "Button_OK") || TapIfShown(pilot, box, "Button_Cancel")) return true;
    if (!IsShown(box.Object().Name() + "/Button_Yes")) return false;
    const std::string question = GameText("Text_Common_BundleDown");
    const std::string& message = box.Object().GetComponentInChildren<Text>()->GetText();
    // Compares only what precedes the first placeholder, because the message on show has it filled
    // in. A text without a placeholder is compared whole, as npos makes substr take all of it.
    const bool isDownload = message.starts_with(question.substr(0, question.find('{')));
    return TapIfShown(pilot, box, isDownload ? "Button_Yes" : "Button_No");
}

// Taps the first button in the order of WaysOut and no other, since the tap may already have
// closed the popup.
void LeavePopup(Pilot& pilot, const UIBase& popup) {
    for (const std::string_view button : WaysOut) {
        if (TapIfShown(pilot, popup, button)) return;
    }
    pilot.Press(Key::Back);
}

/// Taps what the overlay asks for, or else its explanation.
bool FollowTutorial(Pilot& pilot, const UI_TutorialPanel& overlay) {
    const SceneObject* awaited = overlay.AwaitedObject();
    if (!awaited) return TapIfShown(pilot, overlay, "TutorialText/Background");
    // Tapped by position, as the overlay hands over an object and not a name; whatever lies on top
    // there gets the touch.
    pilot.Tap(WorldToWindow(awaited->GetTransform().WorldRect().Center()));
    return true;
}

const UI_MainPanel_HomeTab* HomePage(const UIBase& menu) {
    return menu.Object().GetComponentInChildren<UI_MainPanel_HomeTab>();
}

}  // namespace

// The home tab must belong to the topmost screen, so a popup over it makes this false, while a
// toast does not. The page must also have finished arriving, be the selected tab and have come to
// rest.
bool IsHomeUsable() {
    const UIBase* top = TopScreen();
    const UI_MainPanel_HomeTab* home = top ? HomePage(*top) : nullptr;
    return home && home->CurrentState == UI_MainPanel_HomeTab::E_Production_State::End &&
           home->CurrentPage == UI_MainPanel_HomeTab::E_Tab_Type::Home &&
           home->Object().GetComponentInParents<PageView>()->RestsOnPage();
}

bool AnswerTopScreen(Pilot& pilot) {
    const UIBase* top = TopScreen();
    switch (top ? top->p_ui_type() : E_UIType::None) {
        case E_UIType::None:
        case E_UIType::UI_BackgroundPanel:
        case E_UIType::UI_TitlePanel:
        // There is nothing to tap on these; GoHome just waits for the next screen.
        case E_UIType::UI_InGamePanel: return false;
        case E_UIType::UI_MainPanel:
            // Already on the home tab there is nothing to do, and the result is false.
            return HomePage(*top)->CurrentPage != UI_MainPanel_HomeTab::E_Tab_Type::Home &&
                   TapIfShown(pilot, *top, "Tab_Home");
        case E_UIType::UI_CommonPopup_SystemMessageBox: return AnswerMessage(pilot, *top);
        case E_UIType::UI_TutorialPanel: return FollowTutorial(pilot, static_cast<const UI_TutorialPanel&>(*top));
        default: LeavePopup(pilot, *top); return true;
    }
}

void GoHome(Pilot& pilot) {
    const double deadline = Clock::Monotonic() + Limit;
    while (Clock::Monotonic() < deadline) {
        const bool wasUsable = IsHomeUsable();
        pilot.Wait(Pause);
        // Usable both before and after the pause, so a popup that springs open meanwhile is not
        // missed. If the page became usable only during the pause, the next round confirms it.
        if (wasUsable && IsHomeUsable()) return;
        // The result is ignored: with nothing to answer, the loop waits and looks again until the
        // deadline.
        AnswerTopScreen(pilot);
    }
    const UIBase* top = TopScreen();
    throw Failure(fmt::format("the home page was not usable after {} s; on top is {}", Limit,
                              top ? top->Object().Name() : "no screen"));
}

}  // namespace mivo::pilot
