// The badge that pops up over the pair which continued a combo, and goes back to its pool when it has faded.
#pragma once

#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Image;
class InGameBlockItem;
class TweenCanvasGroupFade;

class UI_InGameCombo : public UIMonoBase {
public:
    static constexpr float SCREEN_HALF_WIDTH = 360;
    static constexpr float OBJECT_HALF_WIDTH = 130;

    void Describe(Fields& fields) override;
    void SetData(int comboCount, const InGameBlockItem& block);

protected:
    void _OnAwake() override;

private:
    Ref<Image> _imgComboCount;
    Ref<TweenCanvasGroupFade> _tweenFade;
    Ref<SceneObject> _coin2;
};

}  // namespace mivo
