/*
 * Lets the player pick a photo and type a nickname, and stores both together. Each opening resets
 * the fields from the player's data, and the photo entries are built at the first one and reused.
 * A tap on an entry goes through SelectPhoto, which holds the choice until Save. Once storing
 * succeeds, a message carries the new profile to whoever shows it.
 */
#include "menu/profile/change_profile_popup.h"

#include "core/resources/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_input.h"
#include "menu/profile/profile_photo_item.h"
#include "menu/profile/profile_rules.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/scroll_rect_extension.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPopup_ChangeProfile);

namespace {

void StoreProfile(const std::string& nickname, const std::string& photo) {
    // The strings are captured by value and the popup is not captured at all, because the answer
    // may come after the popup has closed.
    PlayerData().ChangeProfile(nickname, photo, [nickname, photo](const PacketPtr&, bool success) {
        // A failed change sends no message, so screens keep showing the old profile.
        if (!success) return;
        MessageSendInfo_Basic changed(E_SyncMessage::UI_UpdateProfile);
        changed._data_string1 = nickname;
        changed._data_string2 = photo;
        SendMessage(changed);
    });
}

}  // namespace

void UI_MainPopup_ChangeProfile::Describe(Fields& fields) {
    fields.Child(_btnClose, "Button_Close");
    fields.Child(_btnSave, "Button_Save");
    fields.Child(_scrollRect, "PortraitScroll");
    fields.Child(_inputField, "InputField");
    fields.Child(_placeholder, "Placeholder");
}

void UI_MainPopup_ChangeProfile::OnAwake() {
    _btnClose->onClick.Add(this, [this] { _CloseWindow(); });
    _btnSave->onClick.Add(this, [this] { OnHandle_SaveProfile(); });
    SetInputFieldOption();
}

void UI_MainPopup_ChangeProfile::SetInputFieldOption() {
    _inputField->limit = NicknameLimit;
    _inputField->singleLine = true;
    _inputField->validator = ValidateInput;
}

char32_t UI_MainPopup_ChangeProfile::ValidateInput(char32_t charToValidate) {
    // An accepted character comes back unchanged; 0 stands for a refused one.
    return IsNicknameCharacter(charToValidate) ? charToValidate : 0;
}

bool UI_MainPopup_ChangeProfile::CheckBannedWords(std::string_view nickname) {
    // True means that the nickname may be used, so callers store the profile on true.
    return IsAcceptableNickname(nickname);
}

void UI_MainPopup_ChangeProfile::_OpenUI(const std::any& param) {
    UI_PopupBase::_OpenUI(param);
    SetData();
}

void UI_MainPopup_ChangeProfile::SetData() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    // The present name is only a placeholder and the field itself starts empty, which
    // OnHandle_SaveProfile reads as keeping the name.
    _placeholder->SetText(player.UserNickName);
    _inputField->SetText("");
    // Goes back to the stored photo, so a choice left unsaved at the last opening is forgotten.
    SelectPhoto(player.Select_ProfilePhoto);
    ScrollRect_Extension::ResetPosition(*_scrollRect);
    // Without this test every opening would add the whole set of photos again.
    if (_listProfilePhotoItem.empty()) AddPhotos();
}

void UI_MainPopup_ChangeProfile::AddPhotos() {
    for (const msDataInfoProfilePhotoInfo* photo : DataManager::Instance().List_ProfilePhotoInfo) {
        SceneObject* entry =
            ResourceManager::Instance().LoadPrefabWithInstantiate(ITEM_NAME, &_scrollRect->content->Object());
        entry->SetName(photo->ProfilePhoto);
        const auto& item = _listProfilePhotoItem.emplace_back(entry->GetComponentRef<UI_MainPopup_ProfilePhotoItem>());
        item->SetData(*photo);
        // Entries do not mark themselves when chosen; they report here, so that the previous mark
        // is cleared in the same pass.
        item->_select = Guarded(this, [this](const std::string& chosen) { SelectPhoto(chosen); });
    }
}

void UI_MainPopup_ChangeProfile::SelectPhoto(const std::string& photo) {
    _selectPhoto = photo;
    for (const auto& item : _listProfilePhotoItem) item->SetActive_SelectedImg(item->ProfilePhoto() == photo);
}

void UI_MainPopup_ChangeProfile::OnHandle_SaveProfile() {
    const std::string& typed = _inputField->GetText();
    // An empty field keeps the present nickname, so a player can change the photo alone. That name
    // goes through the same check as a typed one.
    const std::string nickname = typed.empty() ? msPlayerInfo::Instance().UserNickName : typed;
    if (CheckBannedWords(nickname)) {
        StoreProfile(nickname, _selectPhoto);
    } else {
        UIManager::Instance().ShowToastMessage(GameText("Text_UI_Option_Toast_BannedWords"));
    }
    // Closes after a refusal too: neither name nor photo is stored then, and the typed text is
    // gone at the next opening.
    _CloseWindow();
}

}  // namespace mivo
