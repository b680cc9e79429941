// A named node of the scene's tree, with a transform and components. The world owns it; others hold a Ref.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace mivo {

class Component;
struct TemplateNode;

class SceneObject : public Tracked {
public:
    /// A new, active, empty object.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The first active object of that name or path, anywhere in the world.
    static SceneObject* FindActive(std::string_view name);
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down to it, joined by "/".
    std::string Path() const;
    /// A number for the game's own grouping of objects.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    /// It and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    /// The hooks of the components below run before this returns.
    void SetActive(bool active);
    /// Removes it, with everything below it, at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return _doomed || (_parent && _parent->IsDoomed()); }
    /// Lets the tree it belongs to survive the loading of another scene.
    void KeepAcrossScenes() { Root()._kept = true; }

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root() { return _parent ? _parent->Root() : *this; }
    /// In drawing order. Copy it before a loop that adds, moves or reorders children.
    std::span<SceneObject* const> Children() const { return _children; }
    /// Makes it the last child. Its placement is kept as it is, unless it is to stay where it is in the world.
    void SetParent(SceneObject* parent, bool stayInPlace = false);
    /// True also of the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// An index beyond the siblings is the nearest end.
    void SetSiblingIndex(int index);
    void MoveToFront();

    /// A direct child, or the end of a path of them such as "Top/Title". Inactive ones count.
    SceneObject* Child(std::string_view path) const;
    /// This object if it bears the name, else Child, else the first match in the children's trees.
    SceneObject* Find(std::string_view name);

    /// On an active object the component's creation hook runs before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_shared<T>()));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    Component& Attach(std::shared_ptr<Component> component);
    std::span<const std::shared_ptr<Component>> Components() const { return _components; }

    /// The first component that is a T, which may be an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The same as a Ref; the way to hold on to an interface.
    template <class T, class Base = Component>
    Ref<T> GetComponentRef() const {
        for (const std::shared_ptr<Base>& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return {found, component->GetLife()};
        }
        return {};
    }
    /// On this object or the nearest ancestor, active or not.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParents<T>();
    }
    /// On this object or below it. Branches that are switched off are passed over unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = GetComponent<T>();
        for (const SceneObject* child : _children) {
            if (found) break;
            if (includeInactive || child->_activeSelf) found = child->GetComponentInChildren<T>(includeInactive);
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        CollectComponents(all, includeInactive);
        return all;
    }
    template <class T>
    void CollectComponents(std::vector<T*>& into, bool includeInactive) const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) into.push_back(found);
        }
        for (const SceneObject* child : _children) {
            if (includeInactive || child->_activeSelf) child->CollectComponents(into, includeInactive);
        }
    }

private:
    friend class World;
    friend class TemplateBuilder;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    static SceneObject& CreateInactive(std::string name, SceneObject* parent);
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    std::string _name;
    Transform _transform{*this};
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::shared_ptr<Component>> _components;
    /// What it was built from, for Clone.
    std::shared_ptr<const TemplateNode> _origin;
    /// Its place in the world's list of everything owned.
    size_t _index = 0;
    int _layer = 0;
    bool _activeSelf = false;
    bool _active = false;
    bool _doomed = false;
    bool _kept = false;
};

}  // namespace mivo
