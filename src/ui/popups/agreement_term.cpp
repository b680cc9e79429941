/*
 * Shows the terms of use with their links and waits for the OK button. Opening fills in the texts
 * and keeps the callback passed as the parameter; confirming runs it, stores the agreement and
 * closes the window.
 */
#include "ui/popups/agreement_term.h"

#include "core/settings/app_settings.h"
#include "core/settings/game_config.h"
#include "data/text/game_text.h"
#include "engine/device/device.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_hyperlink_text.h"

namespace mivo {

MIVO_COMPONENT(UI_CommonPopup_AgreementTerm);

void UI_CommonPopup_AgreementTerm::Describe(Fields& fields) {
    fields.Child(_txt, "Text_Desc");
    fields.Child(_btnOk, "Button_Ok");
}

void UI_CommonPopup_AgreementTerm::OnAwake() {
    _btnOk->onClick.Add(this, [this] { _OnHandle_Confirm(); });
    _txt->HyperLinkColor("#B9024A");
    _txt->onHrefClick().Add(this, _OnHandle_HyperLink);
}

void UI_CommonPopup_AgreementTerm::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    UIUtil::SetGameTextToChild(this, "Text_Title", "Text_UI_AgreementTerm_Title");
    _txt->SetText(GameText("Text_UI_AgreementTerm_Desc"));
    // The cast gives null when the parameter holds some other type, and confirming then just has
    // nothing to run.
    const auto* action = std::any_cast<Callback>(&param);
    _onComplete = action ? *action : Callback();
}

void UI_CommonPopup_AgreementTerm::_OnHandle_HyperLink(std::string_view url) {
    // The texts cannot know where the publisher's site is, so they give a path on it.
    const std::string site = url.starts_with('/') ? AppSettings::Instance().publisherSite : "";
    // A path such as "/terms" is joined to the site, while any other address is opened as it
    // stands.
    Device::Current().OpenAddress(site + std::string(url));
}

void UI_CommonPopup_AgreementTerm::_OnHandle_Confirm() {
    // Taking the callback out of the field makes it run once at most. It runs before the agreement
    // is stored and while the window is still open.
    if (const Callback action = std::exchange(_onComplete, nullptr)) action();
    GameConfig::Set(AgreedSetting, true);
    GameConfig::Save();
    _CloseWindow();
}

}  // namespace mivo
