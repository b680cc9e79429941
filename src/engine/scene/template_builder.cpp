/*
 * Turns a tree of template nodes into scene objects in two passes. BuildObject creates the objects
 * and components and notes each component with its source; Fill then lets each component describe
 * its fields and sets them from the source's values, links and bound children. Problems are
 * gathered in _mistakes and the building goes on. The root is left switched off, so activating it
 * is up to the caller.
 */
#include "engine/scene/template_builder.h"

#include <fmt/format.h>

#include <algorithm>

namespace mivo {
namespace {

// An empty text that is not a list yields no names, so an empty link is passed over without a
// mistake.
std::vector<std::string_view> NamesIn(const Field& field, const TemplateValue& value) {
    if (field.isList) return ListItems(value.text);
    if (value.text.empty()) return {};
    return {value.text};
}

}  // namespace

SceneObject& TemplateBuilder::Build(const std::shared_ptr<const TemplateNode>& node, SceneObject* parent) {
    // Links may point anywhere in the tree, so all of it stands before any field is filled.
    _root = &BuildObject(node, parent);
    for (const Built& built : std::exchange(_built, {})) Fill(*built.component, *built.source);
    return *_root;
}

SceneObject& TemplateBuilder::BuildObject(const std::shared_ptr<const TemplateNode>& node, SceneObject* parent) {
    SceneObject& object = SceneObject::CreateInactive(node->name, parent);
    object._origin = node;
    object.SetLayer(node->layer);
    object.GetTransform().SetPlacement(node->placement);
    for (const TemplateComponent& source : node->components) {
        if (const ComponentFactory make = FindComponentFactory(source.type)) {
            _built.push_back({&object.Attach(make()), &source});
        } else {
            _mistakes.push_back({source.where, fmt::format("unknown component '{}'", source.type)});
        }
    }
    // The child's pointer shares ownership of the whole template tree, so an object's _origin
    // keeps it alive. Only the flag is set, without SetActive, so that no hook runs during the
    // build.
    for (const TemplateNode& child : node->children) BuildObject({node, &child}, &object)._activeSelf = child.active;
    return object;
}

void TemplateBuilder::Fill(Component& component, const TemplateComponent& source) {
    std::vector<bool> used(source.values.size());
    Fields fields([&](const Field& field) {
        // Bound children are found in the tree and take no value, so a value bearing such a
        // field's name is reported below as unknown.
        if (field.kind == Field::Kind::Child) return BindChild(field, source, component.Object());
        const auto value = std::ranges::find(source.values, field.name, &TemplateValue::name);
        // Without a value the field keeps what the component's constructor gave it.
        if (value == source.values.end()) return;
        used[value - source.values.begin()] = true;
        field.kind == Field::Kind::Link ? SetLink(field, *value, component.Object()) : SetValue(field, *value);
    });
    bool enabled = true;
    // Asked for here and not in Describe, so every component accepts "enabled" and it counts as
    // used.
    fields.Value("enabled", enabled);
    if (!enabled) component.SetEnabled(false);
    component.Describe(fields);

    for (size_t i = 0; i < used.size(); ++i) {
        if (used[i]) continue;
        const TemplateValue& value = source.values[i];
        _mistakes.push_back({value.where, fmt::format("{} has no field '{}'", source.type, value.name)});
    }
}

void TemplateBuilder::SetValue(const Field& field, const TemplateValue& value) {
    // While references are being collected, the names in catalogue fields are only noted with
    // their place and the field itself is not filled.
    if (_references && !field.catalogue.empty()) {
        for (const std::string_view name : NamesIn(field, value)) {
            _references->push_back({std::string(field.catalogue), std::string(name), value.where});
        }
    } else if (!field.parse(field.target, value.text)) {
        _mistakes.push_back({value.where, fmt::format("'{}' is no value for the field '{}'", value.text, value.name)});
    }
}

void TemplateBuilder::SetLink(const Field& field, const TemplateValue& value, SceneObject& from) {
    for (const std::string_view name : NamesIn(field, value)) {
        SceneObject* target = name == "." ? &from : from.Find(name);
        // Widens the search one ancestor at a time, so the nearest match wins, and stops at the
        // template's root even when that has a parent. In Menu with Bar and Panel/Button, a link
        // from Button to "Bar" fails in Button and in Panel and is found from Menu.
        for (SceneObject* scope = &from; !target && scope != _root;) {
            scope = scope->Parent();
            target = scope->Find(name);
        }
        if (target && field.point(field.target, *target)) continue;
        const auto* fault = target ? "lacks the component it needs" : "is not in the template";
        _mistakes.push_back({value.where, fmt::format("the link '{}' names '{}', which {}", value.name, name, fault)});
    }
}

void TemplateBuilder::BindChild(const Field& field, const TemplateComponent& source, SceneObject& from) {
    SceneObject* child = FindBoundChild(field, from);
    // A child that is missing or unsuitable counts as a mistake only while references are
    // collected and the field is not optional; otherwise the field is left as it was.
    if ((child && field.point(field.target, *child)) || !_references || field.isOptional) return;
    const auto* fault = child ? "lacks the component it needs" : "is missing";
    _mistakes.push_back({source.where, fmt::format("{} binds the child '{}'{}{}, which {}", source.type, field.name,
                                                   field.under.empty() ? "" : " under ", field.under, fault)});
}

}  // namespace mivo
