// mivo-pack: checks the content and packs it for the game and the content host.
#include <CLI/CLI.hpp>

#include "base/per_run.h"
#include "engine/scene/world.h"
#include "pack/packer.h"

namespace {

int Run(mivo::pack::PackFolders folders) {
    // The default hangs on the output folder, so it can be filled in only after the options have
    // been parsed.
    if (folders.cache.empty()) folders.cache = folders.output / ".cache";
    const mivo::pack::PackResult result = mivo::pack::Pack(folders);
    mivo::World::Current().Clear();
    mivo::EndRun();
    for (const std::string& mistake : result.mistakes) fmt::print(stderr, "{}\n", mistake);
    return result.mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// The options are bound to the fields of folders by reference, so parsing writes straight into
// them.
int main(int argc, char** argv) {
    mivo::pack::PackFolders folders;
    CLI::App options("Checks the content of Mivo Journey and packs it.", "mivo-pack");
    options.add_option("--source", folders.source, "The content folder")->required()->check(CLI::ExistingDirectory);
    options.add_option("--output", folders.output, "Where builtin/ and host/ are written")->required();
    options.add_option("--cache", folders.cache, "Where slow results are kept between runs; by default in the output")
        ->envname("MIVO_PACK_CACHE");
    try {
        options.parse(argc, argv);
        return Run(folders);
    } catch (const CLI::CallForHelp& help) {
        // A request for help arrives as an exception too. It must be caught before std::exception,
        // its base class, or it would be printed as an error and end in failure.
        return options.exit(help);
    } catch (const std::exception& error) {
        // Takes bad options as well as what Pack throws, such as a file that cannot be written.
        fmt::print(stderr, "mivo-pack: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
