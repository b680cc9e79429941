// One button of the tab row, which turns the pager to its page.
#pragma once

#include "ui/screens/ui_mono_base.h"

namespace mivo {

class HorizontalScrollSnap;

class UI_MainPanel_MainMenuTab : public UIMonoBase {
public:
    /// The pages, from left to right.
    MIVO_MEMBER_ENUM(E_Tab_Type, Skin, Shop, Home, Ranking, Option);

    void Describe(Fields& fields) override;
    void ChangeThisTab();

protected:
    void _OnAwake() override;

private:
    void _OnHandle_ChnageTab() { ChangeThisTab(); }

    Ref<HorizontalScrollSnap> _hss;
    E_Tab_Type _tabType = E_Tab_Type::Home;
};

}  // namespace mivo
