// What the title's steps wait for, and what the player is told when it does not come.
#include <algorithm>

#include "core/resources/download/download_manager.h"
#include "core/resources/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "menu/title/title_scene_object.h"
#include "ui/scenes/background_panel.h"
#include "ui/scenes/scene_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

using Background = UI_BackgroundPanel::E_Sub_Type;

void TellBackground(Background message) {
    UIManager::SendUIMessage(E_UIType::UI_BackgroundPanel, message, true);
}

void ShowProgress(float progress) {
    msSceneManager::Instance().CurrentProgress = progress;
}

}  // namespace

// Polls once a frame for the step that is waiting; a step that falls to the default does nothing
// here. _pre_step takes the step as it stood before this frame's work could change it.
void TitleSceneObject::OnFrame() {
    _pre_step = _step;
    const bool isBoxShown = UIManager::Instance().IsMessageShown();
    switch (_step) {
        case Step::None:
            // None with no step pending simply idles. Otherwise the box is watched until it is
            // gone, so closing it needs no callback to get the title moving again.
            if (!_stepAfterBox || isBoxShown) return;
            // The key has to be cleared before the step is taken again. Left set,
            // ReportDownloadError would find it on the next frame and show the same box once more.
            DownloadManager::Instance().p_error_key.clear();
            return ChangeStep(*_stepAfterBox);
        case Step::LoadGameStartText: return AwaitStartText();
        case Step::CheckNetwork:
            // The check is repeated on each frame, but held back while a box is up, so that the
            // player can answer it first.
            if (!isBoxShown) CheckNetwork();
            return;
        case Step::DownLoadData: return AwaitDownloads();
        case Step::LoadStartBundle: return AwaitBundleList();
        case Step::StartCachingBundles: return AwaitBundles();
        case Step::DataLoad: return AwaitData();
        case Step::End: return AwaitAnimations();
        default: return;
    }
}

void TitleSceneObject::AwaitStartText() {
    // A failure comes back to this same step, and ChangeStep runs its action again, which makes
    // the box a retry.
    if (ReportDownloadError("Text_Title_Error_Connect", Step::LoadGameStartText)) return;
    if (msGameText::Instance().LoadCompleteStartText()) ChangeStep(Step::CheckNetwork);
}

void TitleSceneObject::AwaitDownloads() {
    const DownloadManager& downloader = DownloadManager::Instance();
    ShowProgress(downloader.p_progress());
    // While p_count is above zero the error check is not reached, so a failure is only told once
    // the count is down to zero.
    if (downloader.p_count() > 0 || ReportDownloadError("Text_Title_Error_Download", Step::DownLoadData)) return;
    ChangeStep(Step::CheckSoundDownload);
}

void TitleSceneObject::AwaitBundleList() {
    if (ReportDownloadError("Text_Title_Error_BundleList", Step::LoadStartBundle)) return;
    const ResourceManager& resources = ResourceManager::Instance();
    ShowProgress(resources._progress);
    if (!resources.IsCompleteLoadStartBundles()) return;
    if (!resources._is_download) return ChangeStep(Step::StartCachingBundles);
    // The answer is remembered, so a retry after a broken download passes through here without
    // asking the player a second time.
    _isDownloadAccepted ? BeginDownload() : AskToDownload();
}

void TitleSceneObject::AskToDownload() {
    // The back key closes the box without an answer, and then the question comes again.
    RestUntilAnswered(Step::LoadStartBundle);
    const std::string size = ResourceManager::GetFileSize(ResourceManager::Instance()._total_download_size);
    const auto answered = Guarded(this, [this](E_MessageBox_ConfirmType answer) {
        // OK leaves None at once, so the pending return to LoadStartBundle is not taken.
        answer == E_MessageBox_ConfirmType::OK ? BeginDownload() : Device::Current().Quit();
    });
    UIManager::Instance().ShowSystemMessage(GameText("Text_Common_BundleDown", "(" + size + ")"),
                                            E_MessageBoxType::OKCANCEL, answered);
}

void TitleSceneObject::BeginDownload() {
    _isDownloadAccepted = true;
    // The background is told first, because ChangeStep runs the next step's action before it
    // returns.
    TellBackground(Background::SetStartDownloadingAssets);
    ChangeStep(Step::StartCachingBundles);
}

void TitleSceneObject::AwaitBundles() {
    // The retry goes back to the bundle list and not to this step, so what is left to download is
    // looked at anew.
    if (ReportDownloadError("Text_Title_Error_Download", Step::LoadStartBundle)) {
        return TellBackground(Background::SetFinishDownloadingAssets);
    }
    ResourceManager& resources = ResourceManager::Instance();
    if (resources._current_download_size < resources._total_download_size) {
        // With 30 of 120 loaded this shows 0.25. When both sizes are equal, zero included, the
        // branch is skipped and nothing is divided.
        ShowProgress(static_cast<float>(resources._current_download_size) / resources._total_download_size);
    } else {
        // The shares of the bundles add up with a rounding error of their own.
        resources._progress = std::min(resources._progress, 1.f);
    }
    if (!resources.IsBundlesLoadComplete()) return;
    TellBackground(Background::SetFinishDownloadingAssets);
    ChangeStep(Step::DataLoad);
}

void TitleSceneObject::AwaitData() {
    const DataManager& data = DataManager::Instance();
    if (ReportDownloadError("Text_Title_Error_DataDownload", Step::DataLoad)) return;
    if (!data.Load_Bin_errStr.empty()) return _ShowError("Text_Title_Error_Data", Step::DataLoad);

    const msGameText& texts = msGameText::Instance();
    // Rounded, so that a sum of shares ending just under 1, such as 0.99999, does not hold the
    // title back here.
    const bool hasBundles = UIUtil::RoundValue(ResourceManager::Instance()._progress, 1) >= 1;
    if (texts.LoadCompleteGameText() && texts.LoadCompleteSpriteText() && data.Load_Complete && hasBundles) {
        ChangeStep(Step::End);
    }
}

void TitleSceneObject::AwaitAnimations() {
    // A missing animator counts as finished, and so does one that has run past its first round. An
    // empty list lets the step end at once.
    const auto isPlaying = [](const Animator* animator) { return animator && animator->State().normalizedTime < 1; };
    if (std::ranges::any_of(_lstStartAnimation, isPlaying)) return;
    // Set before the change of step, so that the login step's action already finds it true.
    msPlayerInfo::Instance().BundleDownComplete = true;
    ChangeStep(Step::CheckLogin);
}

void TitleSceneObject::RestUntilAnswered(Step next) {
    ChangeStep(Step::None);
    // Stored after the change to None, so the pending step stands whatever ChangeStep does with
    // this field.
    _stepAfterBox = next;
}

void TitleSceneObject::_ShowError(std::string_view textKey, Step retry) {
    RestUntilAnswered(retry);
    UIManager::Instance().ShowSystemMessage(GameText("Text_Title_Error_Retry", GameText(textKey)),
                                            E_MessageBoxType::OK);
}

// On true the step is already None with the retry pending, so a caller must return without
// changing the step itself. The key stays set until OnFrame sees the box closed.
bool TitleSceneObject::ReportDownloadError(std::string_view textKey, Step retry) {
    if (DownloadManager::Instance().p_error_key.empty()) return false;
    _ShowError(textKey, retry);
    return true;
}

}  // namespace mivo
