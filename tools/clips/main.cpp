// mivo-clips: records the looping clips of the gimmick popups from the real game.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "base/scratch_folder.h"
#include "clips/recorder.h"
#include "engine/device/folders.h"
#include "server/server.h"

namespace {

using namespace mivo;

// Packs the content together with all the scenes, serves it from a local host, and records each
// chosen scene against that host. The names are checked first, so a misspelt one fails before any
// packing or recording.
void Run(const Path& project, const Path& cache, const std::vector<std::string>& wanted) {
    const std::vector<clips::Scene> scenes = clips::ReadScenes(project / "tools/clips/scenes");
    for (const std::string& name : wanted) {
        if (!std::ranges::count(scenes, name, &clips::Scene::gimmick))
            throw std::runtime_error("there is no scene " + name);
    }
    // Declared before the host, so the folder with its database and content is removed only after
    // the host has shut down.
    const ScratchFolder work;
    const Path hosted = clips::PackWithScenes(project / "content", scenes, work.Root(), cache);
    const server::Server host({.database = work.Root() / "host.sqlite", .content = hosted});

    for (const clips::Scene& scene : scenes) {
        // An empty list means every scene.
        if (!wanted.empty() && !std::ranges::count(wanted, scene.gimmick)) continue;
        // A home of its own keeps one scene's progress out of the next.
        const Bytes clip =
            clips::Record(scene, {.home = work.Root() / scene.gimmick, .contentHost = host.Url(), .seed = 1});
        const Path file = fmt::format("content/animation/tutorial/UI_TutorialPopup_Gimmick_{}.webp", scene.gimmick);
        // Clips are written one by one, so those already recorded stay if a later scene throws.
        if (!WriteFileAtomically(project / file, clip)) throw std::runtime_error("cannot write " + file.string());
        fmt::print("{}: {} KB\n", file.string(), clip.size() / 1024);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Path project;
    Path cache;
    std::vector<std::string> wanted;
    CLI::App options("Records the clips of Mivo Journey's gimmick popups into its content.", "mivo-clips");
    options.add_option("--project", project, "The project's folder")->required()->check(CLI::ExistingDirectory);
    options.add_option("--cache", cache, "The packer's cache; by default that of the build")
        ->envname("MIVO_PACK_CACHE");
    options.add_option("scenes", wanted, "Only these, such as Key");
    try {
        options.parse(argc, argv);
        // The build's cache is looked up only when neither the option nor the environment variable
        // gave one.
        Run(project, cache.empty() ? ContentFolder() / ".cache" : cache, wanted);
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& help) {
        return options.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "mivo-clips: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
