/*
 * Puts the online services' messages and waits on the game's own interface. Boxes go to the UI
 * manager and waits to the indicator, where the packet type pairs a begin with its end.
 */
#include "online/prompts.h"

#include "core/root/global_object.h"
#include "ui/popups/ui_indicator.h"
#include "ui/scenes/scene_manager.h"
#include "ui/screens/ui_manager.h"

namespace mivo {
namespace {

// Looks once a frame and calls back when no message is shown any more.
Routine WhenBoxHasGone(Callback then) {
    while (UIManager::Instance().IsMessageShown()) co_await NextFrame();
    then();
}

}  // namespace

void Prompts::Tell(const std::string& text, Callback confirmed, Back back) {
    // The button and the watcher below share one pending callback. Whichever comes first empties
    // it, so the other does nothing.
    const Callback once = [pending = std::make_shared<Callback>(std::move(confirmed))] {
        if (const Callback call = std::exchange(*pending, nullptr)) call();
    };
    UIManager::Instance().ShowSystemMessage(
        text, E_MessageBoxType::OK, [once](E_MessageBox_ConfirmType) { once(); }, 0, false, back == Back::Closes);
    // The back key closes a box without an answer, which would leave a login or an ad request waiting for ever.
    if (back == Back::Closes) GlobalObject::p_Instance().StartRoutine(WhenBoxHasGone(once));
}

void Prompts::Offer(const std::string& text, Callback accepted) {
    const auto answered = [accepted = std::move(accepted)](E_MessageBox_ConfirmType answer) {
        if (answer == E_MessageBox_ConfirmType::OK) accepted();
    };
    // Declining calls nothing, and the back key does not close this box.
    UIManager::Instance().ShowSystemMessage(text, E_MessageBoxType::OKCANCEL, answered, 0, false, false);
}

void Prompts::BeginWait(msPacketType type, Waiting waiting) {
    // Silent turns off the first flag and Endless the second, so Endless passes true and false.
    UI_Indicator::Instance().ShowIndicator(type, waiting != Waiting::Silent, waiting != Waiting::Endless);
}

void Prompts::EndWait(msPacketType type) {
    UI_Indicator::Instance().CloseIndicator(type);
}

void Prompts::ExtendWait() {
    UI_Indicator::Instance().ExtensionTimeOut();
}

void Prompts::ReturnToTitle() {
    msSceneManager::Instance().ChangeScene(E_GAME_SCENE_TYPE::Scene_Title, false);
}

}  // namespace mivo
