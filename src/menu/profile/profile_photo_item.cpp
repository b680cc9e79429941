/*
 * Shows one selectable photo and passes presses on. SetData keeps the photo's name, which is also
 * its sprite's name, and marks the cell if it is the player's current choice. A press only hands
 * the name to `_select`: the mark stays put until SetActive_SelectedImg or SetData changes it.
 */
#include "menu/profile/profile_photo_item.h"

#include "data/player/player_info.h"
#include "data/tables/goods_tables.h"
#include "engine/widgets/image.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPopup_ProfilePhotoItem);

void UI_MainPopup_ProfilePhotoItem::Describe(Fields& fields) {
    fields.Child(_btnActive, "Active");
    fields.Child(_imgIcon, "Icon");
    fields.Child(_imgSelected, "Selected");
}

void UI_MainPopup_ProfilePhotoItem::_OnAwake() {
    _btnActive->onClick.Add(this, [this] { OnHandle_SelectPhoto(); });
}

void UI_MainPopup_ProfilePhotoItem::SetData(const msDataInfoProfilePhotoInfo& photoInfo) {
    _profilePhoto = photoInfo.ProfilePhoto;
    SetActive_SelectedImg(_profilePhoto == msPlayerInfo::Instance().Select_ProfilePhoto);
    UIUtil::SetSprite(_imgIcon, _profilePhoto);
}

void UI_MainPopup_ProfilePhotoItem::SetActive_SelectedImg(bool active) {
    UIUtil::SetActive(_imgSelected, active);
}

void UI_MainPopup_ProfilePhotoItem::OnHandle_SelectPhoto() {
    // Calling an empty std::function would throw, so a cell without a listener ignores the press.
    if (_select) _select(_profilePhoto);
}

}  // namespace mivo
