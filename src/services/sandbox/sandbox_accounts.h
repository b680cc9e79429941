// A stand-in for an account provider: a sheet that takes a name and a password, which our own server keeps.
#pragma once

#include "engine/scene/ref.h"
#include "services/platform/account_provider.h"

namespace mivo {

class SandboxAccounts : public AccountProvider, public Tracked {
public:
    /// `provider` is its name to the server; `sheet` the template of its sign-in sheet.
    SandboxAccounts(std::string provider, std::string sheet)
        : _provider(std::move(provider)), _sheet(std::move(sheet)) {}

    bool Start(Setup) override { return true; }
    /// A wrong password is told on the sheet, which stays until the player is signed in or gives up.
    void SignIn(std::function<void(const std::string& error)> done) override;
    void SignOut() override { _credential.clear(); }
    bool IsSignedIn() const override;
    std::string Credential() const override { return IsSignedIn() ? _credential : ""; }

private:
    std::string _provider;
    std::string _sheet;
    std::string _credential;
    double _signedInAt = 0;
};

}  // namespace mivo
