/*
 * Expands named XML sources into trees of template nodes, then tests each result by building it
 * once. Add parses a text and stores it with the mistakes found so far. Compile starts at one
 * source and recurses through inclusions, nested objects and overrides, an included tree being
 * read in full before the including element changes it. Mistakes are collected instead of stopping
 * the work, and values carry the place they came from so that a complaint can name it.
 */
#include "engine/scene/template_compiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/scene/object_attributes.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/world.h"

namespace mivo {

// Expansion works with XML handles into the document, so a source must outlive any expansion that
// reads it.
struct TemplateCompiler::Source {
    std::string file;
    std::vector<ptrdiff_t> lineEnds;
    pugi::xml_document document;
    std::vector<TemplateMistake> mistakes;

    std::string Where(ptrdiff_t offset) const {
        return fmt::format("{}:{}", file, 1 + (std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()));
    }
};

namespace {

using Source = TemplateCompiler::Source;
using Sources = std::map<std::string, std::unique_ptr<Source>, std::less<>>;
using Parameters = std::map<std::string, TemplateValue, std::less<>>;

/// One source being read with one set of parameters.
struct Scope {
    const Source& source;
    Parameters parameters;

    std::string Where(pugi::xml_node element) const { return source.Where(element.offset_debug()); }
};

// A position among siblings rather than the node itself, because removing a node needs the list.
// Null siblings mean that nothing was found.
struct NodePlace {
    std::vector<TemplateNode>* siblings = nullptr;
    size_t index = 0;
};

// Siblings may share a name: for 'Panel/Icon', a first Panel without an Icon is passed over and
// the next Panel is tried.
NodePlace FindChildNode(TemplateNode& node, std::string_view path) {
    const size_t slash = path.find('/');
    for (size_t i = 0; i < node.children.size(); ++i) {
        if (node.children[i].name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return {&node.children, i};
        if (const NodePlace found = FindChildNode(node.children[i], path.substr(slash + 1)); found.siblings)
            return found;
    }
    return {};
}

// Tries the path from this node, then from each child in turn, depth first, so a path may start at
// any depth. The node passed in is never itself a match.
NodePlace FindNode(TemplateNode& node, std::string_view path) {
    NodePlace found = FindChildNode(node, path);
    for (size_t i = 0; !found.siblings && i < node.children.size(); ++i) found = FindNode(node.children[i], path);
    return found;
}

class Expansion {
public:
    Expansion(const Sources& sources, std::vector<TemplateMistake>& mistakes)
        : _sources(sources), _mistakes(mistakes) {}

    /// Takes from `arguments` those that the template declares as parameters.
    TemplateNode Include(const std::string& name, Parameters& arguments, const std::string& where) {
        const auto found = _sources.find(name);
        if (found == _sources.end()) return Complain(where, "unknown template '{}'", name), TemplateNode();
        const Source& source = *found->second;
        // Only sources still being read count. Using a template twice side by side is fine, while
        // one that leads back to itself is stopped here instead of recursing without end.
        if (std::ranges::count(_including, &source))
            return Complain(where, "'{}' includes itself", name), TemplateNode();
        _mistakes.insert(_mistakes.end(), source.mistakes.begin(), source.mistakes.end());

        const pugi::xml_node root = source.document.document_element();
        // The including source's parameters are visible here only if they were passed as
        // arguments. Params are declared in document order, so a default may use those above it.
        Scope scope{source};
        for (const pugi::xml_node parameter : root.children("Param")) Declare(parameter, scope, arguments, where);
        _including.push_back(&source);
        TemplateNode node = ReadObject(root, scope);
        _including.pop_back();
        if (!root.attribute("name")) node.name = name;
        return node;
    }

private:
    template <class... Args>
    void Complain(const std::string& where, fmt::format_string<Args...> format, Args&&... args) {
        _mistakes.push_back({where, fmt::format(format, std::forward<Args>(args)...)});
    }

    void Declare(pugi::xml_node parameter, Scope& scope, Parameters& arguments, const std::string& where) {
        const std::string name = parameter.attribute("name").value();
        if (auto given = arguments.extract(name)) {
            scope.parameters.insert(std::move(given));
            return;
        }
        // Without a default the parameter is still stored, as empty text, so that its uses are not
        // reported as unknown on top of this mistake.
        if (!parameter.attribute("default")) Complain(where, "the parameter '{}' needs a value", name);
        scope.parameters[name] = Read(parameter, parameter.attribute("default"), scope);
    }

    /// The attribute with its parameters filled in. It is then blamed on the place where the last of them was given.
    TemplateValue Read(pugi::xml_node element, pugi::xml_attribute attribute, const Scope& scope) {
        TemplateValue value{attribute.name(), attribute.value(), scope.Where(element)};
        for (size_t open = 0; (open = value.text.find("${", open)) != std::string::npos;) {
            const size_t close = value.text.find('}', open);
            const auto parameter = scope.parameters.find(value.text.substr(open + 2, close - open - 2));
            if (close == std::string::npos || parameter == scope.parameters.end()) {
                Complain(scope.Where(element), "unknown parameter in '{}'", attribute.value());
                break;
            }
            // With x given as 12, 'a${x}b' has open 1 and close 4, becomes 'a12b', and the search
            // goes on at 3. Inserted text is skipped, so a parameter whose text contains its own
            // placeholder cannot make the loop endless.
            value.text.replace(open, close - open + 1, parameter->second.text);
            value.where = parameter->second.where;
            open += parameter->second.text.size();
        }
        return value;
    }

    Parameters ReadAttributes(pugi::xml_node element, const Scope& scope) {
        Parameters values;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (!values.emplace(attribute.name(), Read(element, attribute, scope)).second) {
                Complain(scope.Where(element), "'{}' is given twice", attribute.name());
            }
        }
        return values;
    }

    static std::string Take(Parameters& values, const std::string& name) {
        const auto taken = values.extract(name);
        return taken ? taken.mapped().text : std::string();
    }

    TemplateNode ReadObject(pugi::xml_node element, const Scope& scope) {
        Parameters attributes = ReadAttributes(element, scope);
        // Amend reads 'first' straight from the element when it inserts the object. Here it is
        // only dropped, lest it be taken for an argument or an object attribute.
        Take(attributes, "first");
        const std::string used = Take(attributes, "use");
        TemplateNode node = used.empty() ? TemplateNode() : Include(used, attributes, scope.Where(element));
        Amend(node, std::move(attributes), element, scope);
        return node;
    }

    void Amend(TemplateNode& node, Parameters attributes, pugi::xml_node element, const Scope& scope) {
        // The map yields attributes in order of name. The inset is held back so that it is applied
        // on top of whatever the others set.
        const auto inset = attributes.extract("inset");
        for (const auto& [name, value] : attributes) Place(node, value);
        if (inset) Place(node, inset.mapped());

        std::vector<std::string> amended;
        for (const pugi::xml_node child : element.children()) {
            const std::string_view kind = child.name();
            if (child.type() != pugi::node_element) {
                Complain(scope.Where(child), "stray text '{}'", Trim(child.value()));
            } else if (kind == "Object") {
                TemplateNode added = ReadObject(child, scope);
                const auto place = child.attribute("first").as_bool() ? node.children.begin() : node.children.end();
                node.children.insert(place, std::move(added));
            } else if (kind == "In") {
                AmendDescendant(node, child, scope);
            } else if (kind != "Param") {
                AmendComponent(node, child, scope, std::ranges::count(amended, kind));
                // A removed component has left the list and the next of its type has moved up.
                // After removing the first of two, the next element of that type must look for
                // occurrence 0 again.
                if (!child.attribute("remove")) amended.emplace_back(kind);
            }
        }
    }

    void Place(TemplateNode& node, const TemplateValue& value) {
        if (!IsObjectAttribute(value.name)) {
            Complain(value.where, "'{}' is neither an attribute of objects nor a parameter", value.name);
        } else if (!ApplyObjectAttribute(node, value.name, value.text)) {
            Complain(value.where, "'{}' is no value for '{}'", value.text, value.name);
        }
    }

    void AmendDescendant(TemplateNode& node, pugi::xml_node element, const Scope& scope) {
        Parameters attributes = ReadAttributes(element, scope);
        const std::string path = Take(attributes, "path");
        const auto [siblings, index] = FindNode(node, path);
        if (!siblings) return Complain(scope.Where(element), "there is no object '{}' to change", path);
        if (Take(attributes, "remove") == "true") {
            siblings->erase(siblings->begin() + static_cast<ptrdiff_t>(index));
        } else {
            Amend((*siblings)[index], std::move(attributes), element, scope);
        }
    }

    /// The second element of a type stands for the object's second component of that type, and so on.
    void AmendComponent(TemplateNode& node, pugi::xml_node element, const Scope& scope, ptrdiff_t occurrence) {
        if (element.first_child()) Complain(scope.Where(element), "the component {} takes no content", element.name());
        auto& components = node.components;
        // The type is compared first, so the count goes down only on components of that type. With
        // occurrence 1 and the types Row, Text, Row, the first Row lowers it to 0, Text is passed
        // over and the second Row matches.
        auto component = std::ranges::find_if(
            components, [&](const TemplateComponent& c) { return c.type == element.name() && occurrence-- == 0; });
        if (component == components.end())
            component = components.insert(component, {element.name(), scope.Where(element)});

        Parameters values = ReadAttributes(element, scope);
        if (Take(values, "remove") == "true") {
            components.erase(component);
            return;
        }
        std::erase_if(component->values, [&](const TemplateValue& old) { return values.contains(old.name); });
        for (auto& [name, value] : values) component->values.push_back(std::move(value));
    }

    const Sources& _sources;
    std::vector<TemplateMistake>& _mistakes;
    std::vector<const Source*> _including;
};

bool NeedsArguments(const Source& source) {
    const auto parameters = source.document.document_element().children("Param");
    return std::any_of(parameters.begin(), parameters.end(), [](pugi::xml_node p) { return !p.attribute("default"); });
}

}  // namespace

TemplateCompiler::TemplateCompiler() = default;
TemplateCompiler::~TemplateCompiler() = default;

void TemplateCompiler::Add(const std::string& file, std::string_view xml) {
    auto source = std::make_unique<Source>();
    source->file = file;
    for (ptrdiff_t i = 0; i < std::ssize(xml); ++i) {
        if (xml[i] == '\n') source->lineEnds.push_back(i);
    }

    const pugi::xml_parse_result parsed = source->document.load_buffer(xml.data(), xml.size());
    const std::string_view root = source->document.document_element().name();
    if (!parsed) {
        source->mistakes.push_back(
            {source->Where(parsed.offset), fmt::format("malformed XML: {}", parsed.description())});
        // An emptied document reads as an object without attributes or children, so including this
        // source adds no further mistakes from a half-read tree.
        source->document.reset();
    } else if (root != "Object" && root != "Scene") {
        source->mistakes.push_back({source->Where(0), "the root is neither Object nor Scene"});
    }

    auto& known = _sources[std::filesystem::path(file).stem().string()];
    // The later source takes over the name but carries this mistake, so no template that includes
    // it yields a result.
    if (known) source->mistakes.push_back({source->Where(0), fmt::format("{} has the same name", known->file)});
    known = std::move(source);
}

CompiledTemplate TemplateCompiler::Compile(std::string_view name) const {
    CompiledTemplate compiled;
    const auto source = _sources.find(name);
    // A source with a required parameter cannot be built by itself, so only its loading mistakes
    // are returned. Its content is checked when another template includes it with arguments.
    if (source != _sources.end() && NeedsArguments(*source->second)) {
        return {.mistakes = source->second->mistakes, .isFragment = true};
    }

    Parameters none;
    auto result = std::make_shared<ObjectTemplate>(
        Expansion(_sources, compiled.mistakes).Include(std::string(name), none, std::string(name)));
    result->SetName(std::string(name));

    TemplateBuilder trial(&compiled.references);
    // The tree is built only to find mistakes and to list references, and is thrown away at once.
    World::Current().DestroyNow(trial.Build(result->SharedRoot(), nullptr));
    compiled.mistakes.insert(compiled.mistakes.end(), trial.Mistakes().begin(), trial.Mistakes().end());

    // A template that is included twice would report its mistakes twice.
    std::ranges::sort(compiled.mistakes);
    compiled.mistakes.erase(std::unique(compiled.mistakes.begin(), compiled.mistakes.end()), compiled.mistakes.end());
    if (compiled.mistakes.empty()) compiled.result = std::move(result);
    return compiled;
}

AssetPtr<ObjectTemplate> CompileTemplate(std::string_view xml) {
    TemplateCompiler compiler;
    compiler.Add("Template.xml", xml);
    const CompiledTemplate compiled = compiler.Compile("Template");
    if (compiled.result) return compiled.result;
    std::string report;
    for (const TemplateMistake& mistake : compiled.mistakes) report += mistake.where + ": " + mistake.message + "\n";
    throw std::runtime_error(report);
}

}  // namespace mivo
