// Reads what is declared about screens: their bound children, their tagged fields and their templates.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "ui/screens/ui_enums.h"

namespace mivo {

struct msUIAttrTypeAttribute {
    std::string_view p_resource_name;
    E_PopupType p_popup_type = E_PopupType::None;
};

namespace UIAttrUtil {

/// Fills the children that the component's Describe declares. A template does this by itself; one that is added in
/// code needs the call.
void Reflection_AutoSetComp(SceneObject* RootObject, Component* behaviour);

/// The values of the Ref<T> children declared with that tag, in the order of their declaration.
template <class T>
std::vector<Ref<T>> CreateListFindWithTag(Component& behaviour, std::string_view tag) {
    std::vector<Ref<T>> list;
    Fields fields([&](const Field& field) {
        if (tag.empty() || field.tag != tag || *field.type != typeid(Ref<T>)) return;
        list.push_back(*static_cast<Ref<T>*>(field.target));
    });
    behaviour.Describe(fields);
    return list;
}

/// Nothing for None, Count and numbers that are no member.
std::optional<msUIAttrTypeAttribute> GetUIResourceAttribute(E_UIType t);
std::optional<msUIAttrTypeAttribute> GetTypeAttribute(std::string_view enumString);
std::string_view GetUIAttributeResourceName(E_UIType t);
E_PopupType GetUIAttrPopupType(E_UIType t);

}  // namespace UIAttrUtil
}  // namespace mivo
