// The main menu's shop page: the shop's list, under the hearts and the coins.
#pragma once

#include <any>

#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Image;
class Text;

class UI_MainPanel_ShopTab : public UIMonoBase {
public:
    void Describe(Fields& fields) override;
    void OpenUI(const std::any& param = {});

protected:
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;

private:
    void OnGoodsChanged(const MessageSendInfo_Basic&) { _UpdateStamina(); }
    void _UpdateStamina();
    Routine CountDown();

    Ref<Text> _txtStamina;
    Ref<Image> _imgStamina;
    Ref<Text> _txtStaminaRefillTime;
    RoutineHandle _coUpdateStamina;
};

}  // namespace mivo
