/*
 * Keeps one list entry per pending request and lets that list decide whether the object is active.
 * ShowIndicator adds an entry and schedules the spinner and the time-out as asked; CloseIndicator
 * removes one, and the last removal stops both delayed calls and hides the object. When the
 * time-out fires, a message box appears, all waits are dropped, and confirming it leads back to
 * the title's network check.
 */
#include "ui/popups/ui_indicator.h"

#include <algorithm>

#include "data/text/game_text.h"
#include "engine/animation/animator.h"
#include "ui/scenes/game_scene_manager.h"
#include "ui/scenes/scene_manager.h"
#include "ui/screens/ui_manager.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

constexpr double SpinnerDelay = 0.5;
constexpr double LongestWait = 30;
constexpr int TitleNetworkCheckStep = 9;

void RestartFromNetworkCheck(E_MessageBox_ConfirmType) {
    // From another scene the title is loaded afresh; on the title itself only its step is set
    // back, without a scene load.
    if (msGameSceneManager::Instance().CurGameScene != E_GAME_SCENE_TYPE::Scene_Title) {
        return msSceneManager::Instance().ChangeScene(E_GAME_SCENE_TYPE::Scene_Title, false);
    }
    MessageSendInfo_Basic message(E_SyncMessage::UI_TitleScene_SetStep);
    message._data_int1 = TitleNetworkCheckStep;
    SendMessage(message);
}

}  // namespace

MIVO_COMPONENT(UI_Indicator);

void UI_Indicator::Describe(Fields& fields) {
    fields.Link("spinner", _animIndicator);
}

void UI_Indicator::OnFirstFrame() {
    UIUtil::SetSkeletonAnimSortingOrder(_animIndicator, 1);
    // Requests can arrive before the first frame, so the object is hidden only if none is pending.
    Object().SetActive(!_listType.empty());
}

void UI_Indicator::ShowIndicator(msPacketType type, bool isShowIndicator, bool isCheckTimeOut) {
    _listType.push_back({type, isShowIndicator});
    Object().SetActive(true);
    UIUtil::SetActive(_animIndicator, false);
    if (isShowIndicator) {
        _coInvokeAnimActiveOpen.Stop();
        _coInvokeAnimActiveOpen = CallAfter("spinner", SpinnerDelay, [this] { ShowSpinner(); });
    }
    _coTimeOut.Stop();
    if (isCheckTimeOut) ExtensionTimeOut();
}

void UI_Indicator::CloseIndicator(msPacketType type) {
    const auto entry = std::ranges::find(_listType, type, &IndicatorData::type);
    if (entry != _listType.end()) _listType.erase(entry);
    // An answer that leaves others pending gives them a fresh wait: with two requests begun at 0
    // s, closing one at 25 s moves the limit from 30 s to 55 s.
    _listType.empty() ? CloseAll() : ExtensionTimeOut();
}

void UI_Indicator::CloseAll() {
    _listType.clear();
    _coTimeOut.Stop();
    _coInvokeAnimActiveOpen.Stop();
    UIUtil::SetActive(Ref(this), false);
}

void UI_Indicator::ExtensionTimeOut() {
    _coTimeOut.Stop();
    if (!_listType.empty()) _coTimeOut = CallAfter("time-out", LongestWait, [this] { TimeOut(); });
}

void UI_Indicator::ShowSpinner() {
    UIUtil::SetActive(_animIndicator, true);
    UIUtil::PlayAnimation(_animIndicator, E_Animation_Type::Idle);
}

void UI_Indicator::TimeOut() {
    UIManager::Instance().ShowSystemMessage(GameText("Text_GameTimeOut"), E_MessageBoxType::OK, RestartFromNetworkCheck,
                                            0, false, false);
    CloseAll();
}

}  // namespace mivo
