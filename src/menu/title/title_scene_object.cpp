// The title's start, and what each step does as it is entered.
#include "menu/title/title_scene_object.h"

#include "base/log.h"
#include "core/resources/resource_manager.h"
#include "core/settings/game_config.h"
#include "data/content/version_info.h"
#include "data/player/player_info.h"
#include "data/service_type.h"
#include "data/text/game_text.h"
#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "ui/effects/effect_manager.h"
#include "ui/popups/agreement_term.h"
#include "ui/scenes/game_scene_manager.h"
#include "ui/scenes/loading_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/sound/sound_manager.h"

namespace mivo {

MIVO_COMPONENT(TitleSceneObject);

void TitleSceneObject::Describe(Fields& fields) {
    fields.Link("startAnimations", _lstStartAnimation);
}

void TitleSceneObject::_Inner_MessageBind() {
    // Lets a message set the step, which matters for steps that hand their work to a manager and
    // name no successor here.
    MessageBind(E_SyncMessage::UI_TitleScene_SetStep, &TitleSceneObject::_ChangeStep);
}

void TitleSceneObject::_Inner_MessageUnBind() {
    MessageUnBind(E_SyncMessage::UI_TitleScene_SetStep, &TitleSceneObject::_ChangeStep);
}

void TitleSceneObject::OnFirstFrame() {
    UIManager::Instance().ChangeUIScene(E_GAME_SCENE_TYPE::Scene_Title);
    UIManager::Instance().LoadSceneUI();
    // Reads the flag and sets it in one go. The first time it is false, so the run is prepared and
    // the steps start from the permissions; a later return to the title skips both and starts at
    // the network check.
    const bool isReturn = std::exchange(msPlayerInfo::Instance().AppInComplete, true);
    // Has to come before ChangeStep, which runs on within the same call as far as
    // LoadGameStartText and there needs the texts initialised.
    if (!isReturn) PrepareRun();
    ChangeStep(isReturn ? Step::CheckNetwork : Step::CheckPermission_Agree);
    LoadingManager::Instance().EndLoading();
}

void TitleSceneObject::PrepareRun() {
    msGameSceneManager::Instance().PrevGameScene = E_GAME_SCENE_TYPE::Scene_Title;
    Device::Current().KeepAwake(true);
    msGameServiceType::LANGUAGE_TYPE() =
        msGameServiceType::ConvertToGameLanguage(msPlayerInfo::Instance()._user_language);
    msVersionInfo::Init();
    msVersionInfo::LoadInfo();
    msGameText::Instance().Init();
}

// Enters a step and does its work at once. Steps with nothing to do call this again for the next,
// so one call with CheckPermission_Agree ends up in LoadGameStartText. The step is stored before
// the work, because the work may already move on; a write after the switch would undo that.
void TitleSceneObject::ChangeStep(Step step) {
    _step = step;
    // A step still waiting for a box to close is dropped, so it cannot take over from the one
    // entered now.
    _stepAfterBox.reset();
    switch (step) {
        case Step::CheckSupportDevice: return ChangeStep(Step::CheckPermission_Agree);
        case Step::CheckPermission_Agree: return ChangeStep(Step::CheckPermission);
        case Step::CheckPermission: return ChangeStep(Step::InitializePlugin);
        case Step::InitializePlugin: return ChangeStep(Step::CheckMaintenance);
        case Step::CheckMaintenance: return ChangeStep(Step::CheckData);
        case Step::CheckData: return ChangeStep(Step::Logo);
        case Step::Logo: return ChangeStep(Step::LoadGameStartText);
        case Step::LoadGameStartText: return msGameText::Instance().Info_LoadStartText();
        case Step::CheckNetwork: return CheckNetwork();
        case Step::CheckVersion: return CheckVersion();
        case Step::CheckIDFA: return RequestTracking();
        case Step::CheckNotifyTerm: return CheckTerms();
        case Step::CheckSoundDownload: return ChangeStep(Step::LoadStartBundle);
        case Step::LoadStartBundle: return ResourceManager::Instance().LoadBundleInfo();
        case Step::StartCachingBundles: return ResourceManager::Instance().StartBundlesLoad();
        case Step::DataLoad: return LoadData();
        case Step::CheckLogin: return Login();
        case Step::ChangeScene: return msGameSceneManager::Instance().ChangeScene(E_GAME_SCENE_TYPE::Scene_Main, false);
        // Nothing is started on entering these; the title rests in them until something else
        // changes the step.
        case Step::None:
        case Step::DownLoadData:
        case Step::End: return;
    }
}

void TitleSceneObject::CheckNetwork() {
    // When the network cannot be reached, the step stays at CheckNetwork and nothing further is
    // started here.
    if (Device::Current().reachable) ChangeStep(Step::CheckVersion);
}

void TitleSceneObject::CheckTerms() {
    // Used both for terms agreed to earlier and as the popup's callback, so the two ways go on
    // alike: to the login when the bundles are down, or else to DownLoadData.
    const Callback agreed = Guarded(this, [this] {
        ChangeStep(msPlayerInfo::Instance().BundleDownComplete ? Step::CheckLogin : Step::DownLoadData);
    });
    // A setting that was never saved counts as not agreed, so the popup opens.
    if (GameConfig::Get<bool>(UI_CommonPopup_AgreementTerm::AgreedSetting).value_or(false)) return agreed();
    UIManager::Instance().OpenResourcesUI(E_UIType::UI_CommonPopup_AgreementTerm, agreed);
}

void TitleSceneObject::LoadData() {
    msGameText::Instance().Info_LoadGameText();
    msGameText::Instance().Info_LoadSpriteText();
    msVersionInfo::Info_LoadGameData(true);
    // The game can be played without either list, so each load answers true and tells a failure in its message.
    std::string effectError, soundError;
    EffectManager::Instance().LoadDataEffectList(effectError);
    SoundManager::Instance().LoadDataSoundList(soundError);
    if (!effectError.empty()) LogWarning("No effect list: {}", effectError);
    if (!soundError.empty()) LogWarning("No sound list: {}", soundError);
}

}  // namespace mivo
