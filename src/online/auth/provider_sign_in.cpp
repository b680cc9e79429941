/*
 * Takes the player through a provider's own sign-in and hands the credential to
 * FireBaseAuth_Proccess. A login opens the platform wait, which is kept alive while the player is
 * busy. It then ends in GiveUp, which closes the wait and shows a text, or in Finish, which leaves
 * the wait for the receiver to end.
 */
#include "online/auth/provider_sign_in.h"

#include "data/text/game_text.h"
#include "online/fire_base_manager.h"
#include "online/prompts.h"
#include "services/platform/platform.h"

namespace mivo {
namespace {

constexpr msPacketType WaitType = msPacketType::Packet_PlatformLogin;

AccountProvider& Games() {
    return *Platform::Current().gamesAccounts;
}

AccountProvider& Friends() {
    return *Platform::Current().friendsAccounts;
}

void GiveUp(const std::string& text) {
    Prompts::Current().EndWait(WaitType);
    Prompts::Current().Tell(text);
}

// Never ends by itself; whoever starts it has to stop it.
Routine HoldOffTimeOut() {
    while (true) {
        Prompts::Current().ExtendWait();
        co_await RealSeconds(1);
    }
}

/// The wait's time-out is for the server: the player may take as long as they like over a password.
void AskPlayer(AccountProvider& provider, std::function<void(const std::string&)> done) {
    provider.SignIn([holding = FireBaseManager::Instance().StartRoutine(HoldOffTimeOut()),
                     done = std::move(done)](const std::string& error) mutable {
        // Stopped before `done` runs, because from there on the time-out has to count again.
        holding.Stop();
        done(error);
    });
}

void Finish(E_LOGIN_TYPE type, const AccountProvider& provider) {
    const std::string credential = provider.Credential();
    // The credential serves as the key too.
    FireBaseManager::Instance().Auth.SinginWithCredentialAsync(type, credential, credential);
}

}  // namespace

msFireBaseAuth_GPGS::msFireBaseAuth_GPGS() {
    Games().Start({.scopes = {"profile", "email", "games", "login"}});
}

void msFireBaseAuth_GPGS::Login() {
    Prompts::Current().BeginWait(WaitType);
    if (Games().IsSignedIn()) return UseCredential();
    AskPlayer(Games(),
              [](const std::string& error) { error.empty() ? UseCredential() : GiveUp("Failed GPGS Login" + error); });
}

void msFireBaseAuth_GPGS::UseCredential() {
    // Checked again, since a sign-in may answer without an error and still leave nobody signed in.
    if (!Games().IsSignedIn()) return GiveUp(GameText("Text_UI_Login_NotSignedIn"));
    Finish(E_LOGIN_TYPE::GooglePlayGames, Games());
}

void msFireBaseAuth_GPGS::Logout() {
    if (Games().IsSignedIn()) Games().SignOut();
}

void msFireBaseAuth_Facebook::Login() {
    // A Start that failed is tried again at the next login; one that succeeded is not repeated.
    _initialized = _initialized || Friends().Start({.scopes = {"public_profile", "email"}, .onGameShown = _OnHideGame});
    if (!_initialized) return Prompts::Current().Tell("Failed to Init, the FaceBook SDK");
    Prompts::Current().BeginWait(WaitType);
    AskPlayer(Friends(), [](const std::string& error) {
        if (!error.empty()) return GiveUp("Auth Error : " + error);
        // No error and yet no session is taken as the player having cancelled.
        if (!Friends().IsSignedIn()) return GiveUp("User Cancel Login");
        FireBaseManager::Instance().StartRoutine(_Co_LoginProcess());
    });
}

void msFireBaseAuth_Facebook::SignOut() {
    if (_initialized && Friends().IsSignedIn()) Friends().SignOut();
}

void msFireBaseAuth_Facebook::_OnHideGame(bool isGameShown) {
    // Game time stands still while the provider's screen hides the game.
    Time::SetScale(isGameShown ? 1 : 0);
}

// The credential may still be empty after the sign-in, so it is looked for once a frame.
Routine msFireBaseAuth_Facebook::_Co_LoginProcess() {
    while (Friends().Credential().empty()) co_await NextFrame();
    Finish(E_LOGIN_TYPE::Facebook, Friends());
}

}  // namespace mivo
