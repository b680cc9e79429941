// What a step works with: the sources, the report, the catalogues, the cache and the outputs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pack/cache.h"
#include "pack/catalogues.h"
#include "pack/outputs.h"
#include "pack/report.h"
#include "pack/step.h"

namespace mivo::pack {

struct SourceFile {
    std::filesystem::path path;
    /// The path under the content folder, such as "art/kit/buttons/green.svg".
    std::filesystem::path relative;
    std::string text;

    /// The file name without its extension.
    std::string Name() const { return path.stem().string(); }
    Where At(int line = 0) const { return {path, line}; }
    /// The line on which the byte at `offset` stands.
    Where AtOffset(std::ptrdiff_t offset) const { return At(LineAt(text, offset)); }
};

/// Every member may be used from several jobs at once.
class Context {
public:
    Context(std::filesystem::path sourceFolder, std::filesystem::path cacheFolder);

    /// The files with that extension (".svg") at any depth under a folder of the content, read, in order of path.
    std::vector<SourceFile> Files(std::string_view folder, std::string_view extension);
    /// One file, by its path under the content folder; empty when there is none.
    std::optional<SourceFile> File(const std::filesystem::path& relative);

    /// Runs the job on every file, several at a time. What a job throws is reported as a mistake in its file.
    void ForEach(const std::vector<SourceFile>& files, const std::function<void(const SourceFile&)>& job);

    /// Reports a mistake. The step should go on and find the others; nothing is written in the end.
    void Error(const Where& where, std::string message) { report.Error(where, std::move(message)); }

    /// Packs an asset in the named bundle, or in its host-only twin when the source lies in a folder named "download".
    /// Its name is declared in the catalogue of its kind (AssetNoun).
    void AddAsset(const SourceFile& source, std::string_view bundle, PackedAsset asset, int line = 0);

    Report report;
    Catalogues catalogues{report};
    Cache cache;
    Outputs outputs;

private:
    std::filesystem::path _sourceFolder;
};

}  // namespace mivo::pack
