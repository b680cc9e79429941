// A short note that stays for a moment and then fades away.
#pragma once

#include "ui/popups/message_box.h"

namespace mivo {

class CanvasGroup;
class Image;

class UI_CommonPopup_ToastMessageBox : public UI_CommonPopup_MessageBox {
public:
    struct ToastMessageInfo : MessageInfo {
        /// The seconds before it starts to fade.
        float delay_time = 0;
    };

    E_UIType p_ui_type() const override { return E_UIType::UI_CommonPopup_ToastMessageBox; }
    void Describe(Fields& fields) override;

protected:
    void _OpenUI(const std::any& param) override;

private:
    Routine Fade(float delay, float fadeTime);

    Ref<Image> _imgBackground;
    Ref<CanvasGroup> _canvasGroup;
    RoutineHandle _PlayAnimation;
};

}  // namespace mivo
