// templates/ and scenes/: compiled and tried against the game's components; what they name must exist and be shipped.
#include "base/strings.h"
#include "engine/scene/template_compiler.h"
#include "pack/context.h"

namespace mivo::pack {
namespace {

/// From the compiler's "file:line".
Where ParseWhere(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    const std::optional<int> line = ParseNumber<int>(text.substr(colon + 1));
    return line ? Where{text.substr(0, colon), *line} : Where{text};
}

// "scenes/Main.xml" gives "Scene/Main", "templates/global/Toast.xml" gives "Global/Toast", and
// "templates/shop/Buy.xml" gives "Prefab/Buy", without its subfolder.
std::string BuiltInPath(const SourceFile& file) {
    const std::string& path = file.relative.native();
    const char* folder = path.starts_with("scenes/")             ? "Scene"
                         : path.starts_with("templates/global/") ? "Global"
                                                                 : "Prefab";
    return fmt::format("{}/{}", folder, file.Name());
}

void CheckReference(Context& context, const TemplateReference& reference) {
    const auto& [catalogue, name, where] = reference;
    context.catalogues.Require(catalogue, name, ParseWhere(where));
    if (context.outputs.IsHostOnly(catalogue, name)) {
        context.Error(ParseWhere(where), fmt::format("the {} \"{}\" is there only after a download", catalogue, name));
    }
}

void PackTemplates(Context& context) {
    std::vector<SourceFile> files = context.Files("templates", ".xml");
    std::ranges::move(context.Files("scenes", ".xml"), std::back_inserter(files));
    TemplateCompiler compiler;
    // All files are added before the first is compiled, since Compile gets only a name and has to
    // find the rest in the compiler.
    for (const SourceFile& file : files) {
        context.catalogues.Declare("template file", file.Name(), file.At());
        compiler.Add(file.path, file.text);
    }

    std::vector<TemplateReference> references;
    for (const SourceFile& file : files) {
        CompiledTemplate compiled = compiler.Compile(file.Name());
        for (const auto& [where, message] : compiled.mistakes) context.Error(ParseWhere(where), message);
        std::ranges::move(compiled.references, std::back_inserter(references));
        // A fragment isn't shipped by itself, but its mistakes and references have been taken
        // above.
        if (compiled.isFragment) continue;
        // A template that failed to compile is still added, with no bytes, so that references to
        // it aren't reported as well.
        const Bytes bytes = compiled.result ? compiled.result->Encode() : "";
        context.AddAsset(file, "templates", {AssetKind::Template, file.Name(), bytes, BuiltInPath(file)});
    }
    // Waits until all templates are added, as one may refer to another later in the list.
    for (const TemplateReference& reference : references) CheckReference(context, reference);
}

}  // namespace

MIVO_PACK_STEP(Check, PackTemplates);

}  // namespace mivo::pack
