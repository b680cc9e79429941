/*
 * Follows the account service's session and carries guest and provider logins through to the
 * store. Its change signal refreshes _user and _isSignIn, which the other methods rely on. A
 * provider's credential is first linked to the present account and, if that fails, used to sign
 * in; both ways meet in RecordLink, which tells the store and then goes back to the title on
 * success. An open wait is ended before a box is shown, so that it does not run while the player
 * reads.
 */
#include "online/auth/fire_base_auth.h"

#include "core/messages/messages.h"
#include "data/text/game_text.h"
#include "online/fire_base_manager.h"
#include "online/prompts.h"
#include "services/cloud/cloud.h"

namespace mivo {
namespace {

std::string SuccessText(E_LOGIN_TYPE type) {
    // Stays empty for a type that is not listed, and the text is then built without a provider's
    // name.
    std::string provider;
    if (type == E_LOGIN_TYPE::GooglePlayGames) provider = GameText("Text_UI_Login_Platform_Google");
    if (type == E_LOGIN_TYPE::Facebook) provider = GameText("Text_UI_Login_Platform_Facebook");
    if (type == E_LOGIN_TYPE::Apple) provider = GameText("Text_UI_Login_Platform_Apple");
    return GameText("Text_UI_Login_Complete_Desc", provider);
}

}  // namespace

void FireBaseAuth_Proccess::Init() {
    _user.reset();
    _isSignIn = false;
    _auth = &Cloud::Current().Account();
    // Removing the old handler first keeps a repeated Init from leaving two of them.
    _auth->changed.RemoveAllOf(this);
    _auth->changed.Add(this, [this] { _AuthStateChanged(); });
    // Called by hand to pick up a session that was already open before the handler was added.
    _AuthStateChanged();
}

void FireBaseAuth_Proccess::_AuthStateChanged() {
    _isSignIn = _auth->IsSignedIn();
    // Emptied first, so that after a sign-out no old user remains and both fields agree.
    _user.reset();
    if (_isSignIn) _user = {_auth->Session().account, _auth->Session().email};
}

SignIn& FireBaseAuth_Proccess::Account() {
    // Lets a login work before Init was called; go through this method rather than use _auth
    // directly, which may still be null.
    if (!_auth) Init();
    return *_auth;
}

void FireBaseAuth_Proccess::TryGuestLogin(NetCallback cb) {
    Account().SignOut();
    Account().AsGuest(Guarded(this, [this, cb = std::move(cb)](const std::string& error) {
        // _user is read without a check, so the change signal must have filled it before this
        // answer comes.
        if (error.empty()) return FireBaseManager::Instance().FireStore.Login(_user->UserId, cb, true);
        // Answered once the box has gone, as the caller's own box would take its place at once. Meanwhile the login
        // waits for the player, not for the server, so its time-out is held off as the welcome box holds it off.
        Prompts::Current().EndWait(msPacketType::Packet_Login);
        Prompts::Current().Tell("FireBase SignInAnonymouslyAsync error" + error, [cb] {
            Prompts::Current().BeginWait(msPacketType::Packet_Login);
            const auto failure = std::make_shared<LoginPacket>();
            failure->ERROR = packet_error::StoreFailed;
            if (cb) cb(*failure);
        });
    }));
}

void FireBaseAuth_Proccess::TryGPGSLogin() {
    // Made on first use, so SignOut can tell from an empty field that this provider was never
    // asked.
    if (!_gpgs_auth) _gpgs_auth.emplace();
    _gpgs_auth->Login();
}

void FireBaseAuth_Proccess::TryFacebookLogin() {
    if (!_facebook_auth) _facebook_auth.emplace();
    _facebook_auth->Login();
}

void FireBaseAuth_Proccess::SinginWithCredentialAsync(E_LOGIN_TYPE type, const std::string& key,
                                                      const std::string& credential) {
    Account().Link(credential, Guarded(this, [=, this](const std::string& error) {
                       // Whatever the error, the second way is tried. The wait stays open
                       // meanwhile and is ended by that attempt.
                       if (!error.empty()) return _SinginWithCredentialAsync(type, key, credential);
                       Prompts::Current().EndWait(msPacketType::Packet_PlatformLogin);
                       RecordLink(type, key);
                   }));
}

void FireBaseAuth_Proccess::_SinginWithCredentialAsync(E_LOGIN_TYPE type, const std::string& key,
                                                       const std::string& credential) {
    Account().WithCredential(credential, Guarded(this, [=, this](const std::string& error) {
                                 Prompts::Current().EndWait(msPacketType::Packet_PlatformLogin);
                                 if (!error.empty())
                                     return Prompts::Current().Tell("FireBase SignInWithCredentialAsync error" + error);
                                 RecordLink(type, key);
                             }));
}

void FireBaseAuth_Proccess::RecordLink(E_LOGIN_TYPE type, const std::string& key) {
    _AuthStateChanged();  // A link brings an e-mail address without changing the account.
    const E_AuthType authType = ToAuthType(type);
    // Asked before PlatformLogin, while the store still shows which account it was open for. It is
    // true when the sign-in moved to another account, and false after a plain link.
    const bool switched = !FireBaseManager::Instance().FireStore.IsOpenFor(_user->UserId);
    FireBaseManager::Instance().FireStore.PlatformLogin(authType, key, _user->UserId, [=](bool success) {
        if (!success) {
            // What is on the screen belongs to the account that was left, and can no longer be saved.
            return Prompts::Current().Tell(fmt::format("Fail Platform Login : {}", EnumName(authType)),
                                           switched ? Callback(_ReStartGame) : Callback());
        }
        SendMessage(MessageSendInfo_Basic(E_SyncMessage::UI_UpdatePlatformLogin));
        Prompts::Current().Tell(SuccessText(type), _ReStartGame);
    });
}

void FireBaseAuth_Proccess::_ReStartGame() {
    Prompts::Current().ReturnToTitle();
}

void FireBaseAuth_Proccess::SignOut() {
    if (_gpgs_auth) _gpgs_auth->Logout();
    if (_facebook_auth) _facebook_auth->SignOut();
    // With nobody signed in there is no session to end, and the title is not called up.
    if (!_isSignIn) return;
    Account().SignOut();
    _ReStartGame();
}

}  // namespace mivo
