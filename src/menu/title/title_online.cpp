// The title's steps that use the online services.
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "menu/title/title_scene_object.h"
#include "online/fire_base_manager.h"
#include "online/platform/app_tracking_manager.h"

namespace mivo {

void TitleSceneObject::CheckVersion() {
    const auto checked = Guarded(this, [this](bool success) {
        // The check may leave an update's box open. Going on beneath it would let the next box take its place.
        success ? RestUntilAnswered(Step::CheckIDFA) : ChangeStep(Step::CheckVersion);
    });
    StartRoutine(FireBaseManager::Instance().Co_PostVersionCheck(checked));
}

void TitleSceneObject::RequestTracking() {
    AppTrackingManager::RequestTrackingAuthorization(Guarded(this, [this](int) { ChangeStep(Step::CheckNotifyTerm); }));
}

void TitleSceneObject::Login() {
    msPlayerInfo::Instance().ClearInfo();
    FireBaseAuth_Proccess& auth = FireBaseManager::Instance().Auth;
    auth.Init();
    const auto answered = Guarded(this, [this](const PacketPtr&, bool success) {
        if (!success) return _ShowError("Text_Title_Error_Login", Step::CheckLogin);
        msPlayerInfo::Instance().CompleteLogin = true;
        FireBaseManager::Instance().Analytics.SendLoginLog(false);
        ChangeStep(Step::ChangeScene);
    });
    PlayerData().Login(auth.User() ? auth.User()->UserId : "", answered);
}

}  // namespace mivo
