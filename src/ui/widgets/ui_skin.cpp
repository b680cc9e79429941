/*
 * Listens for the skin message while bound, looks up the skin whose id the message carries, and
 * gives each of its three sprite names to the image linked for that place. An unknown id changes
 * nothing.
 */
#include "ui/widgets/ui_skin.h"

#include "core/resources/resource_manager.h"
#include "data/data_manager.h"
#include "engine/widgets/image.h"

namespace mivo {

MIVO_COMPONENT(UI_Skin);

void UI_Skin::Describe(Fields& fields) {
    UIMonoBase::Describe(fields);
    fields.Link("images", _listSkin);
}

void UI_Skin::_Inner_MessageBind() {
    MessageBind(E_SyncMessage::UI_UpdateSkin, &UI_Skin::_UpdateSkin);
}

void UI_Skin::_Inner_MessageUnBind() {
    MessageUnBind(E_SyncMessage::UI_UpdateSkin, &UI_Skin::_UpdateSkin);
}

void UI_Skin::_UpdateSkin(const MessageSendInfo_Basic& message) {
    const auto* skin = DataManager::Instance().GetDataInfo<msDataInfoSkinInfo>(message._data_int1);
    if (!skin) return;
    Show(E_Skin_Type::Background, skin->Skin_Background);
    Show(E_Skin_Type::Top, skin->Skin_Top);
    Show(E_Skin_Type::Bottom, skin->Skin_Bottom);
}

void UI_Skin::Show(E_Skin_Type type, const std::string& spriteName) {
    const auto slot = static_cast<size_t>(type);
    // A list too short for the slot and an empty link are treated alike: that picture is skipped.
    Image* image = slot < _listSkin.size() ? _listSkin[slot].Get() : nullptr;
    if (!image) return;
    if (!spriteName.empty()) image->sprite = ResourceManager::Instance().Load<Sprite>(spriteName, Preload_Type::None);
    // An empty name hides the image but leaves its old sprite set; a sprite that did not load
    // hides it too.
    image->Object().SetActive(!spriteName.empty() && image->sprite);
}

}  // namespace mivo
