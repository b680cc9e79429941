// What the game asks of a provider of accounts, with which a player takes their progress to another device.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mivo {

class AccountProvider {
public:
    struct Setup {
        /// What the game may learn of the account.
        std::vector<std::string> scopes;
        /// For a provider whose screens take the game's place, which should stand still meanwhile.
        std::function<void(bool gameShown)> onGameShown;
    };

    virtual ~AccountProvider() = default;

    /// False when the provider cannot be used on this device.
    virtual bool Start(Setup setup) = 0;
    /// Answers on the main thread. No error and not signed in means that the player backed out.
    virtual void SignIn(std::function<void(const std::string& error)> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    /// What our server takes as proof of the account. A secret: never log or store it.
    virtual std::string Credential() const = 0;
};

}  // namespace mivo
