// The popup in which the player picks a nickname and a photo.
#pragma once

#include <string>
#include <vector>

#include "ui/screens/ui_popup_base.h"

namespace mivo {

class ScrollView;
class Text;
class TextInput;
class UIButton;
class UI_MainPopup_ProfilePhotoItem;

class UI_MainPopup_ChangeProfile : public UI_PopupBase {
public:
    E_UIType p_ui_type() const override { return E_UIType::UI_MainPopup_ChangeProfile; }
    void Describe(Fields& fields) override;

    /// The character if a nickname may hold it, and otherwise 0.
    static char32_t ValidateInput(char32_t charToValidate);
    /// True when the nickname is accepted.
    static bool CheckBannedWords(std::string_view nickname);

protected:
    void OnAwake() override;
    void _OpenUI(const std::any& param) override;

private:
    static constexpr std::string_view ITEM_NAME = "UI_MainPopup_ProfilePhoto";

    void SetInputFieldOption();
    void SetData();
    void AddPhotos();
    void SelectPhoto(const std::string& photo);
    void OnHandle_SaveProfile();

    Ref<UIButton> _btnClose;
    Ref<UIButton> _btnSave;
    Ref<ScrollView> _scrollRect;
    Ref<TextInput> _inputField;
    Ref<Text> _placeholder;
    std::vector<Ref<UI_MainPopup_ProfilePhotoItem>> _listProfilePhotoItem;
    std::string _selectPhoto;
};

}  // namespace mivo
