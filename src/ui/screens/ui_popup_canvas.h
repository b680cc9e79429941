// Puts its popup on the stack, with a drawing order, while the popup's object is active.
#pragma once

#include "core/components/mono_base.h"
#include "ui/screens/popup_stack.h"

namespace mivo {

class UI_PopupCanvas : public MonoBase {
public:
    /// Opens the head of the popup queue in the next frame.
    static void DelayOpen();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<UI_IPopup> _popup;
    Ref<Canvas> _canvas;
    int _sortingorder = 0;
};

}  // namespace mivo
