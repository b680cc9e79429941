// What the buttons of the options page do.
#include "core/settings/app_settings.h"
#include "data/content/version_info.h"
#include "data/player/player_info.h"
#include "engine/device/device.h"
#include "menu/options/option_tab.h"
#include "menu/options/support_mail.h"
#include "online/fire_base_manager.h"
#include "ui/popups/tutorial_popup_base.h"
#include "ui/screens/ui_manager.h"
#include "ui/sound/sound_manager.h"

namespace mivo {

namespace {

// The path is joined to the site as it stands, so it has to bring its own leading slash.
void OpenPublisherPage(const char* path) {
    Device::Current().OpenAddress(AppSettings::Instance().publisherSite + path);
}

}  // namespace

void UI_MainPanel_OptionTab::_OnHandle_MusicOnOff() {
    SoundManager::Instance().SetBGMOption();
    // Read back from the manager after the change, so the icon shows the setting that is really in
    // force.
    _SetMusicOnOffIcon(SoundManager::Instance().GetBGMOption());
}

void UI_MainPanel_OptionTab::_OnHandle_SoundOnOff() {
    SoundManager::Instance().SetEFXOption();
    _SetSoundOnOffIcon(SoundManager::Instance().GetEFXOption());
}

void UI_MainPanel_OptionTab::_OnHandle_ChangeProfile() {
    // Open popups are closed first; the other way round, the profile popup would be closed as
    // well.
    UIManager::Instance().CloseAllPopupUI();
    UIManager::Instance().OpenUI(E_UIType::UI_MainPopup_ChangeProfile);
}

void UI_MainPanel_OptionTab::_OnHandle_Facebook() {
    // The same button serves both ways: a stored token means that the account is linked, and a tap
    // then leads to the sign-out question.
    if (!msPlayerInfo::Instance().FbToken.empty()) return _OnHandle_SignOut();
    _OnHandle_SignIn([] { FireBaseManager::Instance().Auth.TryFacebookLogin(); });
}

void UI_MainPanel_OptionTab::_OnHandle_Google() {
    if (!msPlayerInfo::Instance().GpgsToken.empty()) return _OnHandle_SignOut();
    _OnHandle_SignIn([] { FireBaseManager::Instance().Auth.TryGPGSLogin(); });
}

void UI_MainPanel_OptionTab::_OnHandle_SignIn(Callback action) {
    // Nothing is linked yet at this point. The popup keeps the action and runs it on Yes; No drops
    // the attempt.
    UIManager::Instance().OpenUI(E_UIType::UI_MainPopup_LinkPlatform, std::move(action));
}

void UI_MainPanel_OptionTab::_OnHandle_SignOut() {
    // The type must be spelled out as Callback. The popup looks for exactly that type in its
    // parameter, so a bare lambda would not be found and Yes would only close the popup.
    const Callback signOut = [] { FireBaseManager::Instance().Auth.SignOut(); };
    UIManager::Instance().OpenUI(E_UIType::UI_MainPopup_Logout, signOut);
}

void UI_MainPanel_OptionTab::_OnHandle_Review() {
    Device::Current().OpenAddress(msVersionInfo::App_url());
}

void UI_MainPanel_OptionTab::_OnHandle_OpenTutorial() {
    // The tutorial is told which screen it is for, and opens at the Tutorial sort order instead of
    // the default one.
    const UI_TutorialPopupBase::TutorialPopupBaseInfo info{.targetUI = E_UIType::UI_MainPopup_Option};
    UIManager::Instance().OpenUI(E_UIType::UI_CommonPopup_Tutorial, info, E_Canvas_SortOrder::Tutorial);
}

void UI_MainPanel_OptionTab::_OnHandle_SendMail() {
    Device::Current().OpenAddress(SupportMailAddress());
}

void UI_MainPanel_OptionTab::_OnHandle_Service() {
    OpenPublisherPage("/terms-of-service_corvel_eng_final");
}

void UI_MainPanel_OptionTab::_OnHandle_Policy() {
    OpenPublisherPage("/privacy-policy_corvel_eng_final");
}

}  // namespace mivo
