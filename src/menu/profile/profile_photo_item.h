// One photo to choose from in the profile popup.
#pragma once

#include <functional>
#include <string>

#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Image;
class UIButton;
class msDataInfoProfilePhotoInfo;

class UI_MainPopup_ProfilePhotoItem : public UIMonoBase {
public:
    /// Gets the photo when it is pressed.
    std::function<void(const std::string&)> _select;

    void Describe(Fields& fields) override;
    void SetData(const msDataInfoProfilePhotoInfo& photoInfo);
    void SetActive_SelectedImg(bool active);
    /// The sprite's name.
    const std::string& ProfilePhoto() const { return _profilePhoto; }

protected:
    void _OnAwake() override;

private:
    void OnHandle_SelectPhoto();

    Ref<UIButton> _btnActive;
    Ref<Image> _imgIcon;
    Ref<Image> _imgSelected;
    std::string _profilePhoto;
};

}  // namespace mivo
