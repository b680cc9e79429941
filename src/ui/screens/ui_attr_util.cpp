/*
 * Turns a screen type into its attribute record and binds a component's declared children. The
 * lookups by type and by text go through GetUIResourceAttribute, so its range check decides which
 * types count.
 */
#include "ui/screens/ui_attr_util.h"

namespace mivo::UIAttrUtil {

void Reflection_AutoSetComp(SceneObject* RootObject, Component* behaviour) {
    if (RootObject && behaviour) BindChildren(*behaviour, *RootObject);
}

std::optional<msUIAttrTypeAttribute> GetUIResourceAttribute(E_UIType t) {
    if (t <= E_UIType::None || t >= E_UIType::Count) return std::nullopt;
    return msUIAttrTypeAttribute{EnumName(t)};
}

std::optional<msUIAttrTypeAttribute> GetTypeAttribute(std::string_view enumString) {
    return GetUIResourceAttribute(ParseEnum<E_UIType>(enumString).value_or(E_UIType::None));
}

std::string_view GetUIAttributeResourceName(E_UIType t) {
    // An invalid type gives an empty name, which UIManager::Load takes as nothing to load.
    return GetUIResourceAttribute(t).value_or(msUIAttrTypeAttribute{}).p_resource_name;
}

E_PopupType GetUIAttrPopupType(E_UIType t) {
    return GetUIResourceAttribute(t).value_or(msUIAttrTypeAttribute{}).p_popup_type;
}

}  // namespace mivo::UIAttrUtil
