/*
 * On creation, keeps its object across scenes, or destroys it when the lookup finds a different
 * object; an empty name skips the lookup.
 */
#include "core/components/dont_destroy_object.h"

namespace mivo {

MIVO_COMPONENT(UI_DontDestroyObject);

void UI_DontDestroyObject::OnCreate() {
    const SceneObject* namesake = _objectName.empty() ? nullptr : SceneObject::FindActive(_objectName);
    if (namesake && namesake != &Object()) return Object().Destroy();
    Object().KeepAcrossScenes();
}

}  // namespace mivo
