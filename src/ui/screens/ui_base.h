// The base of every screen that the UI manager opens, closes and sends messages to.
#pragma once

#include <any>

#include "ui/screens/ui_enums.h"
#include "ui/screens/ui_mono_base.h"

namespace mivo {

class UIBase : public UIMonoBase {
public:
    virtual E_UIType p_ui_type() const = 0;

    /// For when one of its parts has been moved to another drawing layer, or back.
    void RefreshSortingOrder() { SetSortingOrder(); }

    bool IsAnimating = false;

protected:
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;

    /// An override calls this first, then reads its parameter with std::any_cast<T>(&param).
    virtual void _OpenUI(const std::any& param);
    /// Places nested canvases, skeletons and particles relative to the screen's canvas, at every opening.
    virtual void SetSortingOrder() {}
    /// What the back key and the close button run.
    virtual void _CloseWindow();
    /// Gets the messages sent to this screen's type, also while it is hidden.
    virtual void BindFunction(const MessageSendUIInfo_Basic&) {}

private:
    friend class UIManager;

    void OpenUI(const std::any& param) { _OpenUI(param); }
    void CloseWindow() { _CloseWindow(); }
    void _BindFunction(const MessageSendUIInfo_Basic& ui_info) { BindFunction(ui_info); }
};

}  // namespace mivo
