/*
 * Drives the background screen by messages, which BindFunction turns into calls of the private
 * setters. Switching the title view on starts two routines, one for the slider and percentage and
 * one for the info line; both run while the title object is active, and switching it off stops
 * them. The download flag, set by the start and finish messages, decides what the info line says
 * and how often it is rebuilt.
 */
#include "ui/scenes/background_panel.h"

#include "core/resources/resource_manager.h"
#include "data/text/game_text.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/util/ui_util.h"

namespace mivo {

MIVO_COMPONENT(UI_BackgroundPanel);

void UI_BackgroundPanel::Describe(Fields& fields) {
    fields.Child(_goTitleLoading, "TitleLoading");
    fields.Child(_animCharacter, "Character");
    fields.Child(_sldLoading, "Loading_Slider");
    fields.Child(_txtLoadingPersent, "Text_Loading_Persent", "Loading_Slider");
    fields.Child(_txtLoadingInfo, "Text_Loading_Info");
    fields.Child(_imgBonusCover, "BonusCover");
}

void UI_BackgroundPanel::_OpenUI(const std::any& param) {
    UIBase::_OpenUI(param);
    // Opening resets both optional parts to hidden, whatever an earlier opening left behind;
    // messages turn them on again.
    _SetActiveTitleLoading(false);
    _SetBonusCoverActive(false);
    UIUtil::SetBackgroundResolution_Main(this);
}

void UI_BackgroundPanel::SetSortingOrder() {
    UIUtil::SetSkeletonAnimSortingOrder(_animCharacter, 1);
}

void UI_BackgroundPanel::OnFrame() {
    // A window can be resized at any time.
    const Vec2 size = transform().Size();
    // The exchange stores the new size and returns the old one in a single step, so the refit runs
    // only on a frame where the size differs from the last one seen.
    if (std::exchange(_fittedSize, size) != size) UIUtil::SetBackgroundResolution_Main(this);
}

void UI_BackgroundPanel::BindFunction(const MessageSendUIInfo_Basic& ui_info) {
    switch (static_cast<E_Sub_Type>(ui_info._sub_type)) {
        case E_Sub_Type::SetActiveTitleLoading: return _SetActiveTitleLoading(ui_info._data_bool1);
        case E_Sub_Type::SetStartDownloadingAssets: return _SetStartDownloadingAssets();
        case E_Sub_Type::SetFinishDownloadingAssets: return _SetFinishDownloadingAssets();
        case E_Sub_Type::SetBonusCoverActive: return _SetBonusCoverActive(ui_info._data_bool1);
    }
}

void UI_BackgroundPanel::_SetActiveTitleLoading(bool isActive) {
    // Stopped even when switching on, or a second activation would leave two pairs of routines
    // writing to the same widgets.
    _UpdateTitleLoading_Co.Stop();
    _UpdateTitleLoadingInfoText_Co.Stop();
    _goTitleLoading->SetActive(isActive);
    if (!isActive) return;

    // The slider stays hidden until a download starts, although its value is already updated every
    // frame.
    UIUtil::SetActive(_sldLoading, false);
    _txtLoadingPersent->SetText("");
    UIUtil::PlayAnimation(_animCharacter, E_Animation_Type::Idle);
    _UpdateTitleLoading_Co = StartRoutine(_Co_UpdateTItleLoading());
    _UpdateTitleLoadingInfoText_Co = StartRoutine(_Co_UpdateTItleLoadingInfoText());
}

void UI_BackgroundPanel::_SetBonusCoverActive(bool isActive) {
    UIUtil::SetActive(_imgBonusCover, isActive);
}

void UI_BackgroundPanel::SetDownloading(bool isDownloading) {
    UIUtil::SetActive(_sldLoading, isDownloading);
    isDownloadingAsset = isDownloading;
}

Routine UI_BackgroundPanel::_Co_UpdateTItleLoading() {
    while (_goTitleLoading->IsActiveSelf()) {
        const float progress = ResourceManager::Instance()._progress;
        _sldLoading->value(progress);
        // Rounded to whole percent: a progress of 0.256 shows as "26%".
        _txtLoadingPersent->SetText(fmt::format("{:.0f}%", progress * 100));
        co_await NextFrame();
    }
}

Routine UI_BackgroundPanel::_Co_UpdateTItleLoadingInfoText() {
    for (int turn = 0; _goTitleLoading->IsActiveSelf(); ++turn) {
        // The dots run from 1 to 5 and start over: turn 4 gives five dots, turn 5 gives one again.
        // At 0.2 seconds a turn, a cycle takes about a second.
        _txtLoadingInfo->SetText(InfoText(1 + turn % 5));
        // During a download the line shows sizes instead of dots, and without a pause they keep up
        // with the progress.
        const double pause = isDownloadingAsset ? 0 : 0.2;
        co_await Seconds(pause);
    }
}

std::string UI_BackgroundPanel::InfoText(int dots) const {
    const ResourceManager& resources = ResourceManager::Instance();
    if (isDownloadingAsset) {
        return GameText("Text_Title_Download_Data", ResourceManager::GetFileSize(resources._current_download_size),
                        ResourceManager::GetFileSize(resources._total_download_size));
    }
    // Without this text the line stays empty instead of showing bare dots.
    if (!msGameText::Instance().IsHasText("Text_Title_Loading")) return {};
    return GameText("Text_Title_Loading", std::string(dots, '.'));
}

}  // namespace mivo
