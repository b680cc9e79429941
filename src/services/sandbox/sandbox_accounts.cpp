/*
 * Signs the player in through a sheet that trades a name and password for a credential from the
 * game's server. SandboxAccounts opens the sheet and calls Ask, Submit requests the credential,
 * and Finish closes the sheet and hands the result back. The credential is held in memory only,
 * with the time it arrived, and both IsSignedIn and Credential depend on its age.
 */
#include "services/sandbox/sandbox_accounts.h"

#include "base/clock.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "services/cloud/cloud.h"
#include "services/sandbox/sandbox_sheet.h"

namespace mivo {

class SandboxSignInSheet : public SandboxSheet {
public:
    /// Given the credential, or nothing when the player has backed out.
    using Done = std::function<void(const std::string& credential)>;

    void Describe(Fields& fields) override {
        SandboxSheet::Describe(fields);
        fields.Child(_name, "Input_Name");
        fields.Child(_password, "Input_Password");
        fields.Child(_problem, "Text_Problem");
        fields.Child(_signIn, "Button_SignIn");
    }

    // Needs the fields bound by Describe, as it attaches the click handler to _signIn.
    void Ask(std::string provider, Done done) {
        _provider = std::move(provider);
        _done = std::move(done);
        OnClick(*_signIn, [this] { Submit(); });
    }

private:
    void Submit() {
        // Disabled while the request is under way, so a second press cannot send another. Only an
        // error enables it again, since success closes the sheet.
        _signIn->SetInteractable(false);
        _problem->SetText("");
        Cloud::Current().Account().RequestTestCredential(
            {_provider, _name->GetText(), _password->GetText()},
            Guarded(this, [this](const std::string& credential, const std::string& error) {
                if (error.empty()) return Finish(credential);
                _problem->SetText(error);
                _signIn->SetInteractable(true);
            }));
    }

    void Dismiss() override { Finish(""); }

    void Finish(const std::string& credential) {
        // Both an answer and a dismissal end here. If the player backs out while a request is
        // under way, a credential that arrives during closing is dropped and _done is not called
        // twice.
        if (IsClosing()) return;
        Close();
        if (_done) _done(credential);
    }

    std::string _provider;
    Done _done;
    Ref<TextInput> _name;
    Ref<TextInput> _password;
    Ref<Text> _problem;
    Ref<Button> _signIn;
};

MIVO_COMPONENT(SandboxSignInSheet);

void SandboxAccounts::SignIn(std::function<void(const std::string&)> done) {
    SandboxSheet::Open<SandboxSignInSheet>(_sheet).Ask(_provider,
                                                       Guarded(this, [this, done](const std::string& credential) {
                                                           // Backing out stores an empty credential and also
                                                           // reports no error, so the caller tells the two
                                                           // outcomes apart with IsSignedIn.
                                                           _credential = credential;
                                                           _signedInAt = Clock::Monotonic();
                                                           done("");
                                                       }));
}

// Forgotten well before the server would refuse it.
bool SandboxAccounts::IsSignedIn() const {
    const std::chrono::duration<double> age(Clock::Monotonic() - _signedInAt);
    // Counts only during the first half of the credential's life: if that were 600 seconds, it
    // would be forgotten at 300.
    return !_credential.empty() && 2 * age < protocol::CredentialLife;
}

}  // namespace mivo
