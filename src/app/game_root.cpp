/*
 * Carries out the application root's requests by passing them on to the managers of the screens,
 * scenes, texts, notifications and analytics. It keeps no state of its own.
 */
#include "app/game_root.h"

#include "base/strings.h"
#include "data/text/game_text.h"
#include "online/fire_base_manager.h"
#include "online/platform/notification_manager.h"
#include "ui/connections.h"
#include "ui/scenes/game_scene_manager.h"
#include "ui/scenes/scene_manager.h"
#include "ui/screens/ui_manager.h"

namespace mivo {

void GameRoot::AddServiceHub(SceneObject& object) {
    object.AddComponent<FireBaseManager>();
}

void GameRoot::SendReconnectLog() {
    FireBaseManager::Instance().Analytics.SendLoginLog(true);
}

void GameRoot::RescheduleNotifications() {
    NotificationManager::Instance().RegistNotifications();
}

void GameRoot::PauseStage() {
    // With any other UI as the current one the request does nothing. StageStatus has to be
    // connected by then, which ConnectLayers sees to.
    if (UIManager::Instance().Cur_open_ui() == E_UIType::UI_InGamePanel) Connected<StageStatus>().Pause();
}

void GameRoot::OnBackKey() {
    UIManager::Instance().SetInputKeyEscape();
}

void GameRoot::ShowNetworkError(const std::string& text, Callback confirmed) {
    // The box offers OK alone, so the kind of answer is ignored. The callback is copied into the
    // lambda, since it may run after this call has returned.
    UIManager::Instance().ShowSystemMessage(text, E_MessageBoxType::OK,
                                            [confirmed](E_MessageBox_ConfirmType) { confirmed(); });
}

bool GameRoot::IsMessageShown() const {
    return UIManager::Instance().IsMessageShown();
}

bool GameRoot::IsOnTitleScene() const {
    return msGameSceneManager::Instance().CurGameScene == E_GAME_SCENE_TYPE::Scene_Title;
}

void GameRoot::GoToTitleScene() {
    msSceneManager::Instance().ChangeScene(E_GAME_SCENE_TYPE::Scene_Title, false);
}

std::string GameRoot::Text(std::string_view key, std::span<const std::int64_t> numbers) const {
    std::string text = msGameText::Instance().GetText(key);
    // The pattern comes out as {0}, {1} and so on: with 5 and 30, "{0} of {1}" becomes "5 of 30".
    // A mark without a number stays in the text.
    for (size_t i = 0; i < numbers.size(); ++i)
        text = ReplaceAll(text, fmt::format("{{{}}}", i), std::to_string(numbers[i]));
    return text;
}

}  // namespace mivo
