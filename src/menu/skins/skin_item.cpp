/*
 * Shows one skin as locked, owned or selected, and handles the click on it. The click on a locked
 * skin only names the stage that opens it. On an owned one it asks the player's data to select the
 * skin, and a success is announced by a message that makes the skin page refill its cells.
 */
#include "menu/skins/skin_item.h"

#include "core/resources/resource_manager.h"
#include "core/settings/user_config.h"
#include "data/player/player_data_stream.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/screens/ui_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPanel_SkinItem);

namespace {

AssetPtr<Sprite> ThumbnailOf(int skinKey) {
    ResourceManager& resources = ResourceManager::Instance();
    // The picture's number is one less than the key, in at least two digits: key 3 loads
    // "skin_img02" and key 12 "skin_img11". A skin without a picture of its own borrows the first
    // one.
    const auto own = resources.Load<Sprite>(fmt::format("skin_img{:02}", skinKey - 1));
    return own ? own : resources.Load<Sprite>("skin_img01");
}

void AnnounceSkin(int skinKey) {
    MessageSendInfo_Basic changed(E_SyncMessage::UI_UpdateSkin);
    changed._data_int1 = skinKey;
    SendMessage(changed);
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_EuipSkin);
    UserConfig::Delete(UserConfigKey::UI_NewSkinIcon);
}

}  // namespace

void UI_MainPanel_SkinItem::Describe(Fields& fields) {
    fields.Child(_goActive, "Active");
    fields.Child(_goLock, "Lock");
    fields.Child(_goSelected, "Selected");
    fields.Child(_imgImage, "Image");
    fields.Child(_txtUnlockStage, "Text", "Lock");
}

void UI_MainPanel_SkinItem::_OnAwake() {
    _btnSkin = GetComponent<UIButton>();
    _btnSkin->onClick.Add(this, [this] { _OnHandle_SelectSkin(); });
}

int UI_MainPanel_SkinItem::SkinKey() const {
    // Zero stands for a cell that has not been filled yet.
    return _skinInfo ? _skinInfo->Key : 0;
}

void UI_MainPanel_SkinItem::SetData(const msDataInfoSkinInfo& skin) {
    // Only the address is kept, so the row must outlive the cell or be replaced by another
    // SetData.
    _skinInfo = &skin;
    const msPlayerInfo& player = msPlayerInfo::Instance();
    const bool owned = player.HasSkin(skin.Key);
    _goLock->SetActive(!owned);
    _goActive->SetActive(owned);
    _goSelected->SetActive(owned && player.SelectedSkinKey == skin.Key);
    _txtUnlockStage->SetText(GameText("Text_Skin_Stage", skin.Stage_Key));
    _imgImage->sprite = ThumbnailOf(skin.Key);
    // Called for owned skins too, so that a cell filled earlier as locked gets its colours back.
    UIUtil::GrayScale(_imgImage, !owned);
}

void UI_MainPanel_SkinItem::_OnHandle_SelectSkin() {
    if (!_skinInfo) return;
    // The lock object doubles as the record of ownership, so the click goes by what the last
    // SetData found. Hiding or showing it for looks alone would change what a click does.
    if (_goLock->IsActiveSelf()) {
        return UIManager::Instance().ShowToastMessage(GameText("Text_Skin_Open_Condition", _skinInfo->Stage_Key));
    }
    // The callback holds the key and not the cell, so it still works if the cell is refilled or
    // gone when the answer comes. A failure changes nothing here.
    PlayerData().SetSkin(SkinKey(), [key = SkinKey()](const PacketPtr&, bool success) {
        if (success) AnnounceSkin(key);
    });
}

}  // namespace mivo
