// The main menu's options page: the profile, the sound switches, the account, and the ways to help and the small print.
#pragma once

#include <any>
#include <vector>

#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Image;
class Text;
class UIButton;
struct Other_InGameUseItemInfo;

/// A template may leave out any of the children.
class UI_MainPanel_OptionTab : public UIMonoBase {
public:
    void Describe(Fields& fields) override;
    // The argument is accepted but ignored; opening is the same as a full repaint.
    void OpenUI(const std::any& = {}) { _UISetting(); }
    /// Shows everything afresh.
    void _UISetting();

protected:
    void _OnAwake() override;
    // Must bind the same messages that _Inner_MessageUnBind releases.
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;

private:
    // Takes nickname and photo from the message itself, unlike the two below, which ignore its
    // contents and read the player's data again.
    void OnProfileChanged(const MessageSendInfo_Basic& message);
    void OnGoodsChanged(const MessageSendInfo_Basic&) { _UpdateItem(); }
    void OnLinksChanged(const MessageSendInfo_Basic&) { _UpdatePlatformLogin(); }

    void _UpdateProfile(std::string_view nickname, std::string_view photo);
    void _UpdateItem();
    // A null otherInfo writes "0", and a null txt writes nothing.
    static void _SetItemAmount(Text* txt, const Other_InGameUseItemInfo* otherInfo);
    void _UpdatePlatformLogin();
    void _SetMusicOnOffIcon(bool value);
    void _SetSoundOnOffIcon(bool value);

    // option_tab_actions.cpp
    void _OnHandle_MusicOnOff();
    void _OnHandle_SoundOnOff();
    static void _OnHandle_ChangeProfile();
    // With a token present, this and the Google handler ask about signing out; without one they
    // ask about linking.
    static void _OnHandle_Facebook();
    static void _OnHandle_Google();
    // The action runs only after the player answers Yes in the popup.
    static void _OnHandle_SignIn(Callback action);
    static void _OnHandle_SignOut();
    static void _OnHandle_Review();
    static void _OnHandle_OpenTutorial();
    static void _OnHandle_SendMail();
    static void _OnHandle_Service();
    static void _OnHandle_Policy();

    // Each of these is null if the template has no such child, so test it or use a helper that
    // accepts null before touching it.
    Ref<UIButton> _btnMusic;
    Ref<SceneObject> _goOnMusic;
    Ref<SceneObject> _goOffMusic;
    Ref<UIButton> _btnSound;
    Ref<SceneObject> _goOnSound;
    Ref<SceneObject> _goOffSound;
    Ref<Image> _imgProfilePhoto;
    Ref<UIButton> _btnChangeProfile;
    Ref<UIButton> _btnFacebook;
    // Sits inside the Facebook button, so it disappears with it once both accounts are linked.
    Ref<SceneObject> _goFacebookLogout;
    Ref<UIButton> _btnApple;
    Ref<SceneObject> _goAppleLogout;
    Ref<UIButton> _btnGoogle;
    Ref<SceneObject> _goGoogleLogout;
    Ref<UIButton> _btnLogout;
    Ref<UIButton> _btnReview;
    Ref<UIButton> _btnTutorial;
    Ref<UIButton> _btnService;
    Ref<UIButton> _btnPolicy;
    Ref<UIButton> _btnEmail;
    Ref<Text> _txtUserId;
    Ref<Text> _txtVersion;
    Ref<Text> _txtNickname;
    /// By E_InGameItem_Type. It may be short.
    std::vector<Ref<Text>> _listItemAmount;
};

}  // namespace mivo
