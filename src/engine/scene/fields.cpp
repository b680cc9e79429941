/*
 * Binds Child fields by running a component's own Describe with a visitor that looks up each named
 * object under the root and points the field at it; other kinds of field are passed over.
 */
#include "engine/scene/fields.h"

#include "engine/scene/component.h"

namespace mivo {

SceneObject* FindBoundChild(const Field& field, SceneObject& root) {
    SceneObject* under = field.under.empty() ? &root : root.Find(field.under);
    return under ? under->Find(field.name) : nullptr;
}

void BindChildren(Component& component, SceneObject& root) {
    Fields fields([&](const Field& field) {
        if (field.kind != Field::Kind::Child) return;
        if (SceneObject* child = FindBoundChild(field, root)) field.point(field.target, *child);
    });
    component.Describe(fields);
}

}  // namespace mivo
