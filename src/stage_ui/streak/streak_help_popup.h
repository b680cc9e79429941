// Explains the clear streak. It is opened with the Callback, if any, that runs once it has closed.
#pragma once

#include <vector>

#include "ui/screens/ui_popup_base.h"

namespace mivo {

class Image;
class Text;
class UIButton;

class UI_InGamePopup_RurivuHelp : public UI_PopupBase {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_InGamePopup_RurivuHelp; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;

private:
    static void ShowRow(SceneObject& row, int step, bool isCurrent);

    Ref<UIButton> _btnClose;
    Ref<UIButton> _btnOK;
    Ref<Text> _txtTitle;
    /// One for each step, from the first.
    std::vector<Ref<SceneObject>> _rows;
    Callback closeCallback;
};

}  // namespace mivo
