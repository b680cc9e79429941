// Asks for the player's agreement to the terms at the first start. It is opened with the Callback that goes on.
#pragma once

#include <string>

#include "ui/screens/ui_popup_base.h"

namespace mivo {

class UI_HyperlinkText;
class UIButton;

class UI_CommonPopup_AgreementTerm : public UI_PopupBase {
public:
    /// The setting that says the player has agreed.
    static constexpr std::string_view AgreedSetting = "AgreeTerm";

    E_UIType p_ui_type() const override { return E_UIType::UI_CommonPopup_AgreementTerm; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;

private:
    static void _OnHandle_HyperLink(std::string_view url);
    void _OnHandle_Confirm();

    Ref<UI_HyperlinkText> _txt;
    Ref<UIButton> _btnOk;
    Callback _onComplete;
};

}  // namespace mivo
