// The calendar of daily gifts, and the cell of one day.
#pragma once

#include "core/util/callback.h"
#include "data/tables/goods_tables.h"
#include "engine/animation/tween.h"
#include "ui/screens/ui_popup_base.h"

namespace mivo {

class Canvas;
class Image;
class Text;
class TextOutline;
class UIButton;

class UI_MainPopup_CumulativeLoginItem : public UIMonoBase {
public:
    void Describe(Fields& fields) override;
    /// `isActive`: collected on an earlier day. `isEffectOn`: being collected now.
    void SetData(bool isFinal, bool isActive, bool isEffectOn, int dayNum, const RewardRows& rewards);

protected:
    void _OnAwake() override;

private:
    /// The parts of one of the slots.
    struct Item_Detail {
        Ref<SceneObject> effect;
        Ref<Canvas> canvas;
        Ref<Image> image;
        Ref<SceneObject> check;
    };

    void FillSlot(size_t index, const msDataInfoRewardGroupInfo& row);
    /// 0 looks open and 1 collected.
    void ShowCollected(float part);
    Routine Stamp(Item_Detail detail);

    Ref<Image> _activeBG;
    Ref<Text> _txtDay;
    Ref<TextOutline> _olnTextDay;
    std::vector<Ref<SceneObject>> _items;
    std::vector<Item_Detail> _item_detail;
};

/// Opened with a MessageSendUIInfo_Basic: today's reward key in `_data_int1`, and in `_data_object` the Callback that
/// its closing runs.
class UI_MainPopup_CumulativeLogin : public UI_PopupBase {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_MainPopup_CumulativeLogin; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void SetSortingOrder() override;
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;

private:
    void SetItems(int rewardKey);

    Ref<UIButton> _btnOK;
    Ref<Canvas> _animTitleRibbon;
    Ref<Canvas> _canvasTitleText;
    std::vector<Ref<UI_MainPopup_CumulativeLoginItem>> _listLoginItem;
    Callback _callback;
};

}  // namespace mivo
