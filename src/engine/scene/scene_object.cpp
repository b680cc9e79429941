/*
 * Keeps the tree of scene objects in order: creation, activity, moves between parents, and lookup
 * by name or path. An object without a parent is listed among the world's roots, and Siblings
 * hides that difference from the other methods. Activity is stored twice, as the object's own
 * switch and as the result with its ancestors, and RefreshActivity brings the second up to date
 * after a change of switch or parent.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace mivo {
namespace {

// Depth first, skipping the whole branch below an inactive object. For "Top/Title" an object named
// Top may stand at any depth, but Title must be its direct child.
SceneObject* FindActiveIn(std::span<SceneObject* const> objects, std::string_view name) {
    const size_t slash = name.find('/');
    for (SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        if (object->Name() == name.substr(0, slash)) {
            SceneObject* found = slash == std::string_view::npos ? object : object->Child(name.substr(slash + 1));
            if (found && found->IsActive()) return found;
        }
        if (SceneObject* found = FindActiveIn(object->Children(), name)) return found;
    }
    return nullptr;
}

void PlaceInWorld(Transform& transform, const Affine& toWorld, Vec2 size) {
    const Affine local = transform.Parent() ? transform.Parent()->ToWorld().Inverse() * toWorld : toWorld;
    // A negative determinant means the axes are mirrored, which goes into the x scale. The angle
    // is therefore read from the y axis alone: axes (-2, 0) and (0, 3) give no rotation and the
    // scale (-2, 3).
    const float mirror = local.x.x * local.y.y < local.x.y * local.y.x ? -1.f : 1.f;
    transform.SetSize(size);
    transform.SetLocalPosition(local.origin);
    transform.SetRotation(glm::degrees(std::atan2(-local.y.x, local.y.y)));
    transform.SetScale({glm::length(local.x) * mirror, glm::length(local.y)});
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateInactive(std::move(name), parent);
    object.SetActive(true);
    return object;
}

// Runs no hooks, as both activity flags start out false; the caller fills the object first and
// switches it on afterwards.
SceneObject& SceneObject::CreateInactive(std::string name, SceneObject* parent) {
    auto& owned = World::Current()._objects;
    SceneObject& object = *owned.emplace_back(new SceneObject(std::move(name)));
    object._index = owned.size() - 1;
    object._parent = parent;
    object.Siblings().push_back(&object);
    return object;
}

SceneObject* SceneObject::FindActive(std::string_view name) {
    return FindActiveIn(World::Current().Roots(), name);
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The flags of the whole tree are set before any hook runs, so that every hook sees the tree as it will be.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // Refs, because a hook may destroy a component further down the list, which then reads as
    // null.
    for (Component* component : affected) {
        if (component) component->Refresh();
    }
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // When the result is unchanged nothing below can change either, so the walk ends here. A child
    // that is itself switched off thus shields its branch when its parent is switched on.
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (SceneObject* child : _children) child->SpreadActivity(affected);
}

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true)) World::Current()._doomedObjects.emplace_back(this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : World::Current()._roots;
}

void SceneObject::SetParent(SceneObject* parent, bool stayInPlace) {
    // A cycle would make the recursion in Root, Path and IsWithin endless.
    if (parent && parent->IsWithin(*this)) return LogError("{} cannot be moved below itself", Path());
    const Affine toWorld = _transform.ToWorld();
    const Vec2 size = _transform.Size();
    // Read while still in the old tree: an object that leaves a kept tree to become a root stays
    // kept, while below a new parent that tree's root decides.
    _kept = Root()._kept && !parent;
    // Siblings follows _parent, so the removal must come before the parent changes and the
    // insertion after it.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    _transform.Invalidate();
    if (stayInPlace) PlaceInWorld(_transform, toWorld, size);
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The index counts the siblings without this object: in A, B, C, moving A to 2 gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::MoveToFront() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

SceneObject* SceneObject::Child(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Several children may share a name, so a path that fails below one goes on to the next.
        if (SceneObject* found = child->Child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view name) {
    if (_name == name) return this;
    if (SceneObject* found = Child(name)) return found;
    for (SceneObject* child : _children) {
        if (SceneObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

Component& SceneObject::Attach(std::shared_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Set before Refresh, whose hooks may already ask for the object.
    attached._object = this;
    attached.Refresh();
    return attached;
}

}  // namespace mivo
