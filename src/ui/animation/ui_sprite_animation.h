// Plays a numbered sequence of sprites on an image.
#pragma once

#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Image;

class UI_SpriteAnimation : public UIMonoBase {
public:
    /// Links `img`.
    void Describe(Fields& fields) override;

    /// Shows `name`1, `name`2, ... for `speed` seconds each and holds the last for `delay` more. With
    /// `isControlActive` the object is shown first and hidden afterwards.
    void PlayAnimation(std::string name, int animationSpriteCount, std::string atlasName, float speed, float delay,
                       bool isControlActive, std::function<void()> onComplete);

private:
    struct Sequence;

    Routine _Co_PlayAnimation(Sequence sequence);

    Ref<Image> _img;
    RoutineHandle _playAnimation_Co;
};

}  // namespace mivo
