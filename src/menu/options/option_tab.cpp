/*
 * Fills the options page and keeps it current. _UISetting paints everything from the player, the
 * sound manager and the device, while the bound messages each repaint one part: profile, item
 * amounts or account links. Button clicks are wired once in _OnAwake to handlers. Since a template
 * may omit children, missing widgets are tolerated along the way.
 */
#include "menu/options/option_tab.h"

#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "engine/device/device.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/profile/profile_rules.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPanel_OptionTab);

namespace {

// Lets callers pass an optional label without testing it first.
void Write(Text* text, std::string_view words) {
    if (text) text->SetText(words);
}

}  // namespace

void UI_MainPanel_OptionTab::Describe(Fields& fields) {
    // "On", "Off" and "Background_Logout" occur under several buttons, so the third argument names
    // the button to look under.
    fields.OptionalChild(_btnMusic, "Button_Music");
    fields.OptionalChild(_goOnMusic, "On", "Button_Music");
    fields.OptionalChild(_goOffMusic, "Off", "Button_Music");
    fields.OptionalChild(_btnSound, "Button_Sound");
    fields.OptionalChild(_goOnSound, "On", "Button_Sound");
    fields.OptionalChild(_goOffSound, "Off", "Button_Sound");
    fields.OptionalChild(_imgProfilePhoto, "Image_ProfilePhoto");
    fields.OptionalChild(_btnChangeProfile, "Button_ChangeProfile");
    fields.OptionalChild(_btnFacebook, "Button_Facebook");
    fields.OptionalChild(_goFacebookLogout, "Background_Logout", "Button_Facebook");
    fields.OptionalChild(_btnApple, "Button_Apple");
    fields.OptionalChild(_goAppleLogout, "Background_Logout", "Button_Apple");
    fields.OptionalChild(_btnGoogle, "Button_Google");
    fields.OptionalChild(_goGoogleLogout, "Background_Logout", "Button_Google");
    fields.OptionalChild(_btnLogout, "Button_Logout");
    fields.OptionalChild(_btnReview, "Button_Review");
    fields.OptionalChild(_btnTutorial, "Button_Tutorial");
    fields.OptionalChild(_btnService, "Button_Service");
    fields.OptionalChild(_btnPolicy, "Button_Policy");
    fields.OptionalChild(_btnEmail, "Button_Email");
    fields.OptionalChild(_txtUserId, "ID_Value");
    fields.OptionalChild(_txtVersion, "Text_Version");
    fields.OptionalChild(_txtNickname, "Text_Nickname");
    fields.Link("itemAmounts", _listItemAmount);
}

void UI_MainPanel_OptionTab::_OnAwake() {
    // Handlers that repaint an icon need this and are wrapped in lambdas; the static ones are
    // passed as they are. A new button needs only a row here.
    const std::pair<UIButton*, Callback> actions[] = {
        {_btnMusic, [this] { _OnHandle_MusicOnOff(); }},
        {_btnSound, [this] { _OnHandle_SoundOnOff(); }},
        {_btnChangeProfile, _OnHandle_ChangeProfile},
        {_btnTutorial, _OnHandle_OpenTutorial},
        {_btnReview, _OnHandle_Review},
        {_btnService, _OnHandle_Service},
        {_btnPolicy, _OnHandle_Policy},
        {_btnEmail, _OnHandle_SendMail},
        {_btnFacebook, _OnHandle_Facebook},
        {_btnGoogle, _OnHandle_Google},
        {_btnLogout, _OnHandle_SignOut},
    };
    for (const auto& [button, action] : actions) {
        // A button that the template leaves out is null and is skipped.
        if (button) button->onClick.Add(this, action);
    }
}

void UI_MainPanel_OptionTab::_Inner_MessageBind() {
    // Each binding here needs its exact counterpart in _Inner_MessageUnBind, with the same message
    // and the same method.
    MessageBind(E_SyncMessage::UI_UpdateProfile, &UI_MainPanel_OptionTab::OnProfileChanged);
    MessageBind(E_SyncMessage::UI_UpdateGoods, &UI_MainPanel_OptionTab::OnGoodsChanged);
    MessageBind(E_SyncMessage::UI_UpdatePlatformLogin, &UI_MainPanel_OptionTab::OnLinksChanged);
}

void UI_MainPanel_OptionTab::_Inner_MessageUnBind() {
    MessageUnBind(E_SyncMessage::UI_UpdateProfile, &UI_MainPanel_OptionTab::OnProfileChanged);
    MessageUnBind(E_SyncMessage::UI_UpdateGoods, &UI_MainPanel_OptionTab::OnGoodsChanged);
    MessageUnBind(E_SyncMessage::UI_UpdatePlatformLogin, &UI_MainPanel_OptionTab::OnLinksChanged);
}

void UI_MainPanel_OptionTab::_UISetting() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    // The icons follow the sound manager's settings; the page keeps no copy of them.
    _SetMusicOnOffIcon(SoundManager::Instance().GetBGMOption());
    _SetSoundOnOffIcon(SoundManager::Instance().GetEFXOption());
    _UpdatePlatformLogin();
    _UpdateItem();
    _UpdateProfile(player.UserNickName, player.Select_ProfilePhoto);
    Write(_txtUserId, player.UserId);
    Write(_txtVersion, fmt::format("V {}", Device::Current().facts.applicationVersion));
}

void UI_MainPanel_OptionTab::OnProfileChanged(const MessageSendInfo_Basic& message) {
    // The new values come from the message, nickname first and photo second, the order in which
    // the profile popup fills them.
    _UpdateProfile(message._data_string1, message._data_string2);
}

void UI_MainPanel_OptionTab::_UpdateProfile(std::string_view nickname, std::string_view photo) {
    Write(_txtNickname, nickname);
    UIUtil::SetSprite(_imgProfilePhoto, KnownPhoto(photo));
}

void UI_MainPanel_OptionTab::_UpdateItem() {
    const auto& items = Tuning().List_InGameUseItem;
    for (size_t slot = 0; slot < _listItemAmount.size(); ++slot) {
        // The slot's number is taken as the item type: slot 2 looks for the entry whose type has
        // the value 2. The order of the tuning list therefore does not matter, but the order of
        // the labels does.
        const auto item =
            std::ranges::find(items, static_cast<E_InGameItem_Type>(slot), &Other_InGameUseItemInfo::type);
        // The pointer leads into the tuning list and is used only during this call. A type without
        // an entry is passed as null and shows 0.
        _SetItemAmount(_listItemAmount[slot], item == items.end() ? nullptr : &*item);
    }
}

void UI_MainPanel_OptionTab::_SetItemAmount(Text* txt, const Other_InGameUseItemInfo* otherInfo) {
    // An item that is not configured and one that the player does not own end the same way, as
    // "0".
    const ItemInfo* owned = otherInfo ? msPlayerInfo::Instance().FindItem(otherInfo->item_key) : nullptr;
    Write(txt, std::to_string(owned ? owned->value : 0));
}

void UI_MainPanel_OptionTab::_UpdatePlatformLogin() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    // A non-empty token or id counts as linked, and shows the logout mark inside that platform's
    // button.
    UIUtil::SetActive(_goAppleLogout, !player.AppleId.empty());
    UIUtil::SetActive(_goFacebookLogout, !player.FbToken.empty());
    UIUtil::SetActive(_goGoogleLogout, !player.GpgsToken.empty());

    // Only Facebook and Google count. With just one of them linked, both buttons stay and the
    // linked one carries its logout mark; with both linked, the two give way to the single Logout
    // button.
    const bool allLinked = !player.FbToken.empty() && !player.GpgsToken.empty();
    UIUtil::SetActive(_btnApple, false);
    UIUtil::SetActive(_btnGoogle, !allLinked);
    UIUtil::SetActive(_btnFacebook, !allLinked);
    UIUtil::SetActive(_btnLogout, allLinked);
}

void UI_MainPanel_OptionTab::_SetMusicOnOffIcon(bool value) {
    // Exactly one of the two pictures is active at a time, so they can share a place on the
    // button.
    UIUtil::SetActive(_goOnMusic, value);
    UIUtil::SetActive(_goOffMusic, !value);
}

void UI_MainPanel_OptionTab::_SetSoundOnOffIcon(bool value) {
    UIUtil::SetActive(_goOnSound, value);
    UIUtil::SetActive(_goOffSound, !value);
}

}  // namespace mivo
