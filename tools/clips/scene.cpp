/*
 * Turns a folder of stage pictures into numbered scenes, then packs a copy of the game's content
 * in which they are the stages from FirstScene on. ReadScenes gives each scene its number, and
 * WriteStages uses that number for both the stage file and the list row, so the two steps must
 * work on the same list. Changes are made only in the copy below the work folder. A faulty scene,
 * a failed read or write and a mistake of the packer all end in an exception.
 */
#include "clips/scene.h"

#include <fmt/ranges.h>

#include <set>

#include "base/per_run.h"
#include "base/strings.h"
#include "engine/scene/world.h"
#include "pack/packer.h"

namespace mivo::clips {
namespace {

namespace fs = std::filesystem;

/// Past the guide stages, whose hints would get into the picture.
constexpr int FirstScene = 4;
/// Keys for the rows that are added to the tuning lists.
constexpr int FirstListKey = 9000;

std::string Read(const Path& file) {
    const std::optional<Bytes> text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return *text;
}

void Write(const Path& file, BytesView text) {
    if (!WriteFileQuickly(file, text)) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

Scene ReadScene(const Path& file, int stage) {
    constexpr std::string_view Lead = "// touch:";
    Scene scene{file.stem(), Read(file), stage, {}};
    const std::string_view line = Split(scene.picture, '\n').front();
    if (!line.starts_with(Lead))
        throw std::runtime_error(fmt::format("{}: it must begin with \"{}\"", file.string(), Lead));
    for (const std::string_view word : Words(line.substr(Lead.size()))) {
        // "b3" gives row 3 and the cell (1, 2), both counted from 0. A dash has nothing after its
        // first character, so it has no row and becomes a pause.
        const std::optional<int> row = ParseNumber<int>(word.substr(1));
        if (!row && word != "-") throw std::runtime_error(fmt::format("{}: \"{}\" is no cell", file.string(), word));
        scene.touches.push_back(row ? std::optional(glm::ivec2(word[0] - 'a', *row - 1)) : std::nullopt);
    }
    return scene;
}

/// From the file's name, NNN.stage or NNN_any_name.stage.
int StageNumber(const Path& file) {
    // "012_any_name.stage" gives 12. A name without a leading number gives 0, which is below
    // FirstScene, so WriteStages keeps that file.
    return ParseNumber<int>(Split(file.stem().native(), '_').front()).value_or(0);
}

/// The game's own stages before the scenes stay as they are, since no two stages may share a grid; the scenes follow.
void WriteStages(const Path& source, const std::vector<Scene>& scenes) {
    // The listing is complete before the first removal, because a directory iterator need not cope
    // with files that vanish while it runs.
    const std::vector<Path> files(fs::directory_iterator(source / "stages"), fs::directory_iterator{});
    for (const Path& file : files) {
        if (StageNumber(file) >= FirstScene) fs::remove(file);
    }
    const Path lists = source / "sheets/OtherDataListInfo.csv";
    std::string rows = Read(lists);
    for (const Scene& scene : scenes) {
        Write(source / fmt::format("stages/{:03}.stage", scene.stage), scene.picture);
        // Scene 4 gets the key 9004. The rows go straight onto the end of the text, so the list
        // must already end with a line break.
        rows += fmt::format("{},InGame_ShowTutorialStage,{},,,,\n", FirstListKey + scene.stage, scene.stage);
    }
    Write(lists, rows);
}

}  // namespace

std::vector<Scene> ReadScenes(const Path& folder) {
    // The set sorts the paths. A directory's own order is unspecified, and the scenes' numbers
    // would change with it.
    const std::set<Path> files(fs::directory_iterator(folder), fs::directory_iterator{});
    std::vector<Scene> scenes;
    scenes.reserve(files.size());
    // The size before the insertion counts the scenes so far: the first file becomes stage 4, the
    // second stage 5.
    for (const Path& file : files) scenes.push_back(ReadScene(file, FirstScene + static_cast<int>(scenes.size())));
    if (scenes.empty()) throw std::runtime_error(fmt::format("there is no scene in {}", folder.string()));
    return scenes;
}

Path PackWithScenes(const Path& content, const std::vector<Scene>& scenes, const Path& workFolder, const Path& cache) {
    const Path source = workFolder / "source";
    // Without an overwrite option the copy throws on a file that already exists, so the work
    // folder must not hold an earlier source.
    fs::copy(content, source, fs::copy_options::recursive);
    WriteStages(source, scenes);
    const pack::PackResult result = pack::Pack({source, workFolder / "packed", cache});
    // This comes before the check for mistakes, so that a pack with mistakes leaves no world
    // behind either.
    World::Current().Clear();
    EndRun();
    if (!result.mistakes.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(result.mistakes, "\n")));
    return workFolder / "packed/host";
}

}  // namespace mivo::clips
