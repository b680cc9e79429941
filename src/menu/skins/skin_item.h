// One background on the skins page: locked, owned or in use.
#pragma once

#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Image;
class Text;
class UIButton;
class msDataInfoSkinInfo;

class UI_MainPanel_SkinItem : public UIMonoBase {
public:
    void Describe(Fields& fields) override;
    void SetData(const msDataInfoSkinInfo& skin);
    int SkinKey() const;

protected:
    void _OnAwake() override;

private:
    void _OnHandle_SelectSkin();

    Ref<SceneObject> _goActive;
    Ref<SceneObject> _goLock;
    Ref<SceneObject> _goSelected;
    Ref<Image> _imgImage;
    Ref<Text> _txtUnlockStage;
    Ref<UIButton> _btnSkin;
    const msDataInfoSkinInfo* _skinInfo = nullptr;
};

}  // namespace mivo
