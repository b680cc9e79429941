/*
 * Turns the content folder into SourceFile values for the steps and carries their results onward.
 * Files finds and reads sources through File, ForEach runs a job over them in parallel, and
 * AddAsset declares a finished asset before handing it to the outputs. Mistakes go to the shared
 * report instead of stopping the run.
 */
#include "pack/context.h"

#include <algorithm>

#include "base/files.h"
#include "pack/parallel.h"

namespace mivo::pack {

namespace fs = std::filesystem;

Context::Context(fs::path sourceFolder, fs::path cacheFolder)
    : cache(std::move(cacheFolder)), _sourceFolder(std::move(sourceFolder)) {}

std::vector<SourceFile> Context::Files(std::string_view folder, std::string_view extension) {
    std::vector<SourceFile> files;
    // A folder that does not exist gives an empty list and no error.
    if (!fs::is_directory(_sourceFolder / folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_sourceFolder / folder)) {
        if (entry.path().extension() != extension || !entry.is_regular_file()) continue;
        std::optional<SourceFile> file = File(entry.path().lexically_relative(_sourceFolder));
        if (file) {
            files.push_back(std::move(*file));
        } else {
            Error({entry.path()}, "cannot be read");
        }
    }
    // The directory iterator promises no order, so the sort is what makes the result the same on
    // each run.
    std::ranges::sort(files, {}, [](const SourceFile& file) -> const std::string& { return file.path.native(); });
    return files;
}

std::optional<SourceFile> Context::File(const fs::path& relative) {
    std::optional<Bytes> bytes = ReadFile(_sourceFolder / relative);
    if (!bytes) return std::nullopt;
    return SourceFile{_sourceFolder / relative, relative, std::move(*bytes)};
}

void Context::ForEach(const std::vector<SourceFile>& files, const std::function<void(const SourceFile&)>& job) {
    InParallel(files.size(), [&](std::size_t index) {
        try {
            job(files[index]);
        } catch (const std::exception& error) {
            // Caught inside the job, so one bad file does not keep the others from running.
            Error(files[index].At(), error.what());
        }
    });
}

void Context::AddAsset(const SourceFile& source, std::string_view bundle, PackedAsset asset, int line) {
    // Whole path components are compared: "art/download/a.svg" matches, "art/downloads/a.svg" does
    // not.
    const bool hostOnly = std::ranges::count(source.relative, fs::path("download")) > 0;
    // This must come before the next statement, which moves the asset and its name away.
    catalogues.Declare(AssetNoun(asset.kind), asset.name, source.At(line));
    outputs.AddAsset({fmt::format("{}{}.bundle", bundle, hostOnly ? "_download" : ""), !hostOnly}, std::move(asset));
}

}  // namespace mivo::pack
