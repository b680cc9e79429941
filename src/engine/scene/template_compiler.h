// Turns template XML into templates: resolves inclusion, parameters and overrides, and finds every mistake.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object_template.h"

namespace mivo {

struct TemplateMistake {
    /// "file:line".
    std::string where;
    std::string message;

    auto operator<=>(const TemplateMistake&) const = default;
};

/// Something that a template names: a sprite, a text key, another template.
struct TemplateReference {
    std::string catalogue;
    std::string name;
    std::string where;
};

struct CompiledTemplate {
    std::shared_ptr<ObjectTemplate> result;
    std::vector<TemplateMistake> mistakes;
    /// For the caller to look up; the compiler knows no catalogue.
    std::vector<TemplateReference> references;
    /// It has a parameter with no default, so it exists only to be included; `result` is null.
    bool isFragment = false;
};

class TemplateCompiler {
public:
    TemplateCompiler();
    ~TemplateCompiler();

    /// Makes a source known under its file's name without folder or extension.
    void Add(const std::string& file, std::string_view xml);
    /// Compiles a source that was added, and tries it against the registered components. No hook runs and no asset
    /// is loaded. Main thread only. `result` is null if there is any mistake.
    CompiledTemplate Compile(std::string_view name) const;

    struct Source;

private:
    std::map<std::string, std::unique_ptr<Source>, std::less<>> _sources;
};

/// A template from a text that includes no other. Throws std::runtime_error listing its mistakes.
AssetPtr<ObjectTemplate> CompileTemplate(std::string_view xml);

}  // namespace mivo
