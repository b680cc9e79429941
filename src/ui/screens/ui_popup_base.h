// The base of every popup: a screen that is on the popup stack for as long as it is shown.
#pragma once

#include "ui/screens/popup_stack.h"
#include "ui/screens/ui_base.h"

namespace mivo {

class UI_PopupBase : public UIBase, public UI_IPopup {
public:
    E_UIType p_ui_type() const override = 0;
    SceneObject& gameObject() const override { return Object(); }

protected:
    /// A popup that is open already is only brought to the front.
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;

    // A popup's own hooks. It has been hidden by the time OnAwake runs.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void Inner_MessageBind() {}
    virtual void Inner_MessageUnBind() {}

    bool _isFirstOpen = false;

private:
    void _Inner_MessageBind() final;
    void _Inner_MessageUnBind() final;
    void _OnAwake() final;
    void OnFirstFrame() final;
};

}  // namespace mivo
