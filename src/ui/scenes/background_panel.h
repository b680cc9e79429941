// The screen behind all others: the scenery, the title's loading view, and the cover of bonus stages.
#pragma once

#include "ui/screens/ui_base.h"

namespace mivo {

class Animator;
class Image;
class Slider;
class Text;

class UI_BackgroundPanel : public UIBase {
public:
    /// The first and the last carry a bool.
    MIVO_MEMBER_ENUM(E_Sub_Type, SetActiveTitleLoading, SetStartDownloadingAssets, SetFinishDownloadingAssets,
                     SetBonusCoverActive);

    E_UIType p_ui_type() const override { return E_UIType::UI_BackgroundPanel; }
    void Describe(Fields& fields) override;

protected:
    void _OpenUI(const std::any& param) override;
    void SetSortingOrder() override;
    void BindFunction(const MessageSendUIInfo_Basic& ui_info) override;

private:
    // Compares the panel's size with the last one fitted, which catches resizes that no message
    // announces.
    void OnFrame() override;
    void _SetActiveTitleLoading(bool isActive);
    void _SetStartDownloadingAssets() { SetDownloading(true); }
    void _SetFinishDownloadingAssets() { SetDownloading(false); }
    void _SetBonusCoverActive(bool isActive);
    // Shows or hides the slider and sets the flag that the info routine reads on its next turn.
    void SetDownloading(bool isDownloading);
    // Ends by itself once the title object is inactive; _SetActiveTitleLoading also stops it
    // through its handle.
    Routine _Co_UpdateTItleLoading();
    Routine _Co_UpdateTItleLoadingInfoText();
    std::string InfoText(int dots) const;

    Ref<SceneObject> _goTitleLoading;
    Ref<Animator> _animCharacter;
    Ref<Slider> _sldLoading;
    Ref<Text> _txtLoadingPersent;
    Ref<Text> _txtLoadingInfo;
    Ref<Image> _imgBonusCover;
    // Kept so that a running loop can be stopped before a new one starts.
    RoutineHandle _UpdateTitleLoading_Co;
    RoutineHandle _UpdateTitleLoadingInfoText_Co;
    // Chooses between download sizes and loading dots in InfoText, and sets the pause between
    // updates.
    bool isDownloadingAsset = false;
    // Zero at first, so the first frame with a real size triggers a fit.
    Vec2 _fittedSize{0};
};

}  // namespace mivo
