// Follows who is signed in, makes guests, links a provider's account and signs out.
#pragma once

#include <optional>

#include "core/net/packet_base.h"
#include "data/game_enums.h"
#include "engine/scene/ref.h"
#include "online/auth/provider_sign_in.h"

namespace mivo {

class SignIn;

struct SignedInUser {
    /// The account id.
    std::string UserId;
    std::string Email;

    bool operator==(const SignedInUser&) const = default;
};

class FireBaseAuth_Proccess : public Tracked {
public:
    /// Starts following the sign-in; it may be called again.
    void Init();
    const std::optional<SignedInUser>& User() const { return _user; }

    /// Makes a new guest and logs it in to the store, which answers `cb`. A failure shows a box, and answers too.
    void TryGuestLogin(NetCallback cb);
    void TryGPGSLogin();
    void TryFacebookLogin();
    void TryAppleLogin() {}

    /// Links the provider's account, or signs in with it when it belongs to another player; then back to the title.
    void SinginWithCredentialAsync(E_LOGIN_TYPE type, const std::string& key, const std::string& credential);
    /// Returns to the title, where a new guest is made.
    void SignOut();

private:
    void _AuthStateChanged();
    void _SinginWithCredentialAsync(E_LOGIN_TYPE type, const std::string& key, const std::string& credential);
    void RecordLink(E_LOGIN_TYPE type, const std::string& key);
    static void _ReStartGame();
    SignIn& Account();

    SignIn* _auth = nullptr;
    std::optional<SignedInUser> _user;
    bool _isSignIn = false;
    std::optional<msFireBaseAuth_Facebook> _facebook_auth;
    std::optional<msFireBaseAuth_GPGS> _gpgs_auth;
};

}  // namespace mivo
