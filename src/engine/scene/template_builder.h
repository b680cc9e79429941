// Builds a tree of inactive objects from a template's nodes: the work shared by instancing and by checking.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template_compiler.h"

namespace mivo {

class TemplateBuilder {
public:
    /// With `references`, what values name is listed there instead of being loaded, and child bindings must be met.
    explicit TemplateBuilder(std::vector<TemplateReference>* references = nullptr) : _references(references) {}

    SceneObject& Build(const std::shared_ptr<const TemplateNode>& node, SceneObject* parent);
    const std::vector<TemplateMistake>& Mistakes() const { return _mistakes; }

    static const std::shared_ptr<const TemplateNode>& OriginOf(const SceneObject& object) { return object._origin; }

private:
    struct Built {
        Component* component;
        const TemplateComponent* source;
    };

    SceneObject& BuildObject(const std::shared_ptr<const TemplateNode>& node, SceneObject* parent);
    void Fill(Component& component, const TemplateComponent& source);
    void SetValue(const Field& field, const TemplateValue& value);
    void SetLink(const Field& field, const TemplateValue& value, SceneObject& from);
    void BindChild(const Field& field, const TemplateComponent& source, SceneObject& from);

    std::vector<TemplateReference>* _references;
    std::vector<TemplateMistake> _mistakes;
    std::vector<Built> _built;
    SceneObject* _root = nullptr;
};

}  // namespace mivo
