// A description of a tree of objects, and the making of objects from it. docs/templates.md gives the format.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace mivo {

struct AssetData;

struct TemplateValue {
    std::string name;
    std::string text;
    /// "file:line". Known only while packing.
    std::string where;
};

struct TemplateComponent {
    std::string type;
    std::string where;
    std::vector<TemplateValue> values;
};

struct TemplateNode {
    std::string name;
    bool active = true;
    int layer = 0;
    Placement placement;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

/// A template with its inclusions resolved.
class ObjectTemplate : public Asset {
public:
    /// A scene is a template too, whose root's children are the scene's roots.
    static constexpr AssetKind Kind = AssetKind::Template;
    static std::shared_ptr<ObjectTemplate> Decode(const AssetData& data);

    explicit ObjectTemplate(TemplateNode root) : _root(std::make_shared<const TemplateNode>(std::move(root))) {}

    const TemplateNode& Root() const { return *_root; }
    const std::shared_ptr<const TemplateNode>& SharedRoot() const { return _root; }
    /// The bytes that Decode reads.
    std::string Encode() const;

private:
    std::shared_ptr<const TemplateNode> _root;
};

/// Builds the whole tree with its values, links and bound children, and only then lets the hooks run.
/// The root keeps the template's name and placement.
SceneObject& Instantiate(const ObjectTemplate& source, SceneObject* parent = nullptr);
/// The same, but switched off, so that no hook has run yet.
SceneObject& InstantiateInactive(const ObjectTemplate& source, SceneObject* parent = nullptr);
/// Another object made from the description that `original` was made from, with the name, placement and activity
/// that `original` has now. What was done to its components and children since is not copied.
SceneObject& Clone(const SceneObject& original, SceneObject* parent = nullptr);
/// Makes the children of the template's root as roots of the world.
void InstantiateScene(const ObjectTemplate& scene);

}  // namespace mivo
