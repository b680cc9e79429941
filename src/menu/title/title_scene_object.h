// The title's driver: the steps from a cold start to a player who is logged in, with all content loaded.
//
// The working order is: start texts, network, version, tracking, terms, downloads, bundle list, bundles, data, opening
// animations, login. A return to the title begins at the network, and goes from the terms straight to the login.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Animator;

class TitleSceneObject : public UIMonoBase {
public:
    /// None is where it rests while a box is open. UI_TitleScene_SetStep carries one of these as a number.
    MIVO_MEMBER_ENUM(Step, None, CheckSupportDevice, CheckPermission_Agree, CheckPermission, CheckData, Logo,
                     InitializePlugin, CheckMaintenance, LoadGameStartText, CheckNetwork, CheckVersion, CheckNotifyTerm,
                     DownLoadData, CheckSoundDownload, LoadStartBundle, StartCachingBundles, DataLoad, End, CheckLogin,
                     CheckIDFA, ChangeScene);

    void Describe(Fields& fields) override;

    Step p_step() const { return _step; }
    /// Runs the step's action. One that finishes at once goes on to the next before this returns.
    void ChangeStep(Step step);

protected:
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;
    void OnFirstFrame() override;

private:
    void _ChangeStep(const MessageSendInfo_Basic& message) { ChangeStep(static_cast<Step>(message._data_int1)); }
    static void PrepareRun();

    // The actions.
    void CheckNetwork();
    void CheckTerms();
    static void LoadData();

    // The actions that use the online services.
    void CheckVersion();
    void RequestTracking();
    void Login();

    // The waiting, once a frame.
    void OnFrame() override;
    void AwaitStartText();
    void AwaitDownloads();
    void AwaitBundleList();
    void AskToDownload();
    void BeginDownload();
    void AwaitBundles();
    void AwaitData();
    void AwaitAnimations();

    /// Rests until no box is shown, however it came to close, and then takes that step.
    void RestUntilAnswered(Step next);
    /// Says what failed; closing the box tries again from `retry`.
    void _ShowError(std::string_view textKey, Step retry);
    /// The same if a download has failed, which it answers.
    bool ReportDownloadError(std::string_view textKey, Step retry);

    Step _step = Step::None;
    Step _pre_step = Step::None;
    std::vector<Ref<Animator>> _lstStartAnimation;
    std::optional<Step> _stepAfterBox;
    bool _isDownloadAccepted = false;
};

}  // namespace mivo
