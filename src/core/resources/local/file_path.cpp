/*
 * Walks a source folder on disk and keeps, for the current run, a map from file name to path,
 * group and language. CollectFilePath empties the map, corrects the folder's spelling and lets
 * AddFolder and AddFile fill it; the lookups then read what its last call left. Names are keyed
 * without their folders, so the order of the walk decides which of two files of one name is kept.
 */
#include "core/resources/local/file_path.h"

#include <algorithm>

#include "base/strings.h"
#include "core/resources/resource_util.h"
#include "engine/assets/asset.h"

namespace mivo {
namespace {

struct Collection {
    std::map<std::string, msFileInfo> _dicFileContains;
    std::string _strRootFolderName;
};

// A missing or unreadable folder gives an empty list, not an exception. Directory iteration has no
// fixed order, so the sort is what makes the same file win on every run.
std::vector<Path> Listing(const Path& folder) {
    std::error_code ignored;
    std::vector<Path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ignored)) {
        entries.push_back(folder / entry.path().filename());
    }
    std::ranges::sort(entries);
    return entries;
}

/// The path as it is spelt on a disk that minds letter case.
Path SpellingOnDisk(const Path& path) {
    Path spelt;
    for (const Path& part : path) {
        std::error_code ignored;
        // A part that exists as given is kept, and only otherwise is the folder reached so far
        // searched without regard to case. "ASSETS/DATA" thus becomes "Assets/DATA" and then
        // "Assets/Data". A part with no match stays as given, so the result may not exist.
        const std::vector<Path> entries = exists(spelt / part, ignored) ? std::vector<Path>() : Listing(spelt);
        const auto match = std::ranges::find(entries, ToUpper(part.string()),
                                             [](const Path& entry) { return ResourceKey(entry.string()); });
        spelt = match == entries.end() ? spelt / part : *match;
    }
    return spelt;
}

void AddFile(Collection& collection, const Path& file) {
    const std::string path = ReplaceAll(ToUpper(file.string()), "\\", "/");
    const std::string key = ResourceKey(path);
    const auto inKey = [&](std::string_view extension) { return key.find(extension) != key.npos; };
    // Extensions match anywhere in the name, so "A.PNG.META" would pass as a picture without the
    // first test.
    if (path.find(".META") != path.npos || std::ranges::none_of(msFilePath::_OBJECT_TYPE, inKey)) return;

    std::string group = collection._strRootFolderName;
    for (const std::string_view part : Split(path, '/')) {
        // Later parts overwrite earlier ones, which makes the innermost folder win. The test for a
        // dot keeps a file such as "UI_BUNDLE.PNG" from naming its own group.
        if (part.find(msFilePath::KEYWORD) != part.npos && part.find('.') == part.npos) group = part;
    }
    // An emplace leaves an existing entry untouched, so the first file of a name stays.
    collection._dicFileContains.emplace(key, msFileInfo{path, key, group, msResourceUtil::GetLanguageType(key)});
}

void AddFolder(Collection& collection, const Path& folder) {
    const std::vector<Path> entries = Listing(folder);
    // Files go in before any subfolder is entered, so a file beats its namesakes deeper down.
    for (const Path& entry : entries) {
        if (FileExists(entry)) AddFile(collection, entry);
    }
    for (const Path& entry : entries) {
        if (!FileExists(entry) && !entry.filename().string().starts_with('.')) AddFolder(collection, entry);
    }
}

}  // namespace

void msFilePath::CollectFilePath(std::string_view strFolder) {
    const std::string upper = ToUpper(strFolder);
    const bool whole = upper.find("ASSETS/") != upper.npos;
    Collection& collection = PerRun<Collection>() = {{}, whole ? std::string(FileNamePart(upper)) : upper};
    AddFolder(collection, SpellingOnDisk(whole ? std::string(strFolder) : "ASSETS/" + upper));
}

const std::map<std::string, msFileInfo>& msFilePath::p_dicFileContains() {
    return PerRun<Collection>()._dicFileContains;
}

// The pointer leads into the map and holds only until the next CollectFilePath.
const msFileInfo* msFilePath::GetFileInfo(std::string_view strFileName) {
    const auto found = p_dicFileContains().find(ToUpper(strFileName));
    return found == p_dicFileContains().end() ? nullptr : &found->second;
}

std::string msFileUtil::ReadText(const Path& fileFullPath) {
    std::optional<Bytes> text = ReadFile(fileFullPath);
    if (!text) throw std::runtime_error("Cannot read " + fileFullPath.string());
    return std::move(*text);
}

}  // namespace mivo
