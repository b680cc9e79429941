/*
 * Runs the steps in order on one shared context, checks references once all have run, and
 * publishes only if the report is empty.
 */
#include "pack/packer.h"

#include "pack/context.h"
#include "pack/publish.h"

namespace mivo::pack {

PackResult Pack(const PackFolders& folders, const std::vector<Step>& steps) {
    Context context(folders.source, folders.cache);
    for (const Step& step : steps) {
        try {
            step.run(context);
        } catch (const std::exception& error) {
            // A step that throws becomes a mistake of the whole source folder, and later steps
            // still run.
            context.Error({folders.source}, fmt::format("{}: {}", step.name, error.what()));
        }
    }
    context.catalogues.CheckReferences();
    if (context.report.Failed()) return {context.report.Lines()};
    return {.filesWritten = Publish(context, folders.output)};
}

}  // namespace mivo::pack
