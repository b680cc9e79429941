// The title's own screen. The picture and the progress are the background panel's, which outlasts the scene.
#include "ui/scenes/background_panel.h"
#include "ui/screens/ui_manager.h"

namespace mivo {

class UI_TitlePanel : public UIBase {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_TitlePanel; }

protected:
    void _OpenUI(const std::any& param) override {
        UIBase::_OpenUI(param);
        UIManager::SendUIMessage(E_UIType::UI_BackgroundPanel, UI_BackgroundPanel::E_Sub_Type::SetActiveTitleLoading,
                                 true);
    }
};

MIVO_COMPONENT(UI_TitlePanel);

}  // namespace mivo
