// The main menu's page of background skins.
#pragma once

#include <any>
#include <vector>

#include "ui/screens/ui_mono_base.h"

namespace mivo {

class ScrollView;
class UI_MainPanel_SkinItem;

class UI_MainPanel_SkinTab : public UIMonoBase {
public:
    void Describe(Fields& fields) override;
    /// Makes the cells. They are filled by each UI_UpdateSkin.
    void OpenUI(const std::any& param = {});

protected:
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;

private:
    void _SetSkinData();
    void _UpdateSkin(const MessageSendInfo_Basic& message);

    Ref<ScrollView> _scrollSkin;
    std::vector<Ref<UI_MainPanel_SkinItem>> _listSkinItem;
};

}  // namespace mivo
