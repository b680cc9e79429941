// The popups that tutorials open: one for each gimmick of the board, and the one that presents a new item.
#pragma once

#include "ui/popups/tutorial_popup_base.h"

namespace mivo {

class Image;
class Text;
class UIButton;

/// All else about a gimmick's popup is in its template and its clip.
template <E_UIType Type>
class GimmickPopup : public UI_TutorialPopupBase {
public:
    E_UIType p_ui_type() const override { return Type; }
};

class UI_TutorialPopup_Gimmick_Line : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Line> {};
class UI_TutorialPopup_Gimmick_Row : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Row> {};
class UI_TutorialPopup_Gimmick_Disturb : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Disturb> {};
class UI_TutorialPopup_Gimmick_Key : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Key> {};
class UI_TutorialPopup_Gimmick_Question : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Question> {};
class UI_TutorialPopup_Gimmick_Outline : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Outline> {};
class UI_TutorialPopup_Gimmick_Number : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Number> {};
class UI_TutorialPopup_Gimmick_Blink : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Blink> {};
class UI_TutorialPopup_Gimmick_Destiny : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Destiny> {};
class UI_TutorialPopup_Gimmick_Totem : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Totem> {};
class UI_TutorialPopup_Gimmick_Viror : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Viror> {};
class UI_TutorialPopup_Gimmick_Balloon : public GimmickPopup<E_UIType::UI_TutorialPopup_Gimmick_Balloon> {};

/// Closing it, in whatever way, grants the gift.
class UI_TutorialPopup_NewItem : public UI_PopupBase {
public:
    struct TutorialNewItemInfo {
        int itemKey = 0;
        int rewardKey = 0;
        Callback cb;
    };

    E_UIType p_ui_type() const override { return E_UIType::UI_TutorialPopup_NewItem; }
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;
    void _CloseWindow() override;

private:
    Ref<Image> _imgItem;
    Ref<Text> _txtAmount;
    Ref<Text> _txtItemName;
    Ref<Text> _txtItemDescription;
    Ref<UIButton> _btnContinue;
    Callback _cb;
    int _rewardKey = 0;
    int _itemKey = 0;
};

}  // namespace mivo
