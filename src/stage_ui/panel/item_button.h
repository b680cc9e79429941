// One of the stage panel's three item buttons: its count, and the lock that it wears until its item has been met.
#pragma once

#include "data/tables/other_data.h"
#include "engine/scene/fields.h"

namespace mivo {

class Image;
class Text;
class UIButton;

class ItemButton {
public:
    explicit ItemButton(E_InGameItem_Type type) : _type(type) {}

    /// Binds the children of the object of that name.
    void Describe(Fields& fields, std::string_view name);

    UIButton& Control() const { return *_button; }
    /// Null when the game data has none for this kind of item.
    const Other_InGameUseItemInfo* Slot() const;
    void Refresh(int lastClearStageKey, E_Mode_Type mode) const;

private:
    E_InGameItem_Type _type;
    Ref<UIButton> _button;
    Ref<Image> _frame;
    Ref<Image> _icon;
    Ref<Image> _badge;
    Ref<Text> _amount;
    Ref<SceneObject> _lock;
};

}  // namespace mivo
