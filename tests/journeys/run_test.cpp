// ./run, the one way in: what each verb makes of its arguments, in a small project of its own whose tools are
// stand-ins that only note how they were called.
#include <gmock/gmock.h>

#include "support/shell.h"
#include "support/temp_folder.h"

namespace mivo {
namespace {

class RunScript : public testing::Test {
protected:
    void SetUp() override {
        const Path run = project.Write("run", ReadFile(MIVO_RUN_SCRIPT).value_or(""));
        std::filesystem::permissions(run, std::filesystem::perms::owner_all);
        project.Write("packages.txt", "# Nothing is missing.\n");
        // The names matter to the refusals below: the two files in tests/fuzz make up the list
        // "lzma texts", and random.h exists but is still no file that tidy takes.
        for (const char* source : {"src/base/random.cpp", "src/base/random.h", "tools/pack/main.cpp",
                                   "tests/fuzz/lzma_fuzz.cpp", "tests/fuzz/texts_fuzz.cpp"})
            project.Write(source, "");
        project.Write("build/release/compile_commands.json", "[]");
        for (const char* tool :
             {"stand-ins/cmake", "stand-ins/ctest", "stand-ins/clang-format", "stand-ins/run-clang-tidy-16",
              "build/fuzz/bin/fuzz-lzma", "build/release/bin/mivo", "build/release/bin/mivo-server",
              "build/release/bin/mivo-bench", "build/release/bin/mivo-clips", "build/release/bin/mivo-campaign"}) {
            const Path standIn = project.Write(tool, fmt::format("#!/bin/sh\necho \"${{0##*/}} $*\" >>'{}'\n"
                                                                 "echo \"${{0##*/}} printed\"\n",
                                                                 (project / "called").string()));
            std::filesystem::permissions(standIn, std::filesystem::perms::owner_all);
        }
    }

    ShellResult Run(std::string_view arguments) const {
        return RunShell(fmt::format("cd '{}'; PATH=\"$PWD/stand-ins:$PATH\"; unset MIVO_PRESET; ./run {} </dev/null",
                                    project.Root().string(), arguments));
    }

    /// Runs with no call noted yet.
    ShellResult RunAfresh(std::string_view arguments) const {
        std::filesystem::remove(project / "called");
        return Run(arguments);
    }

    /// What the stand-ins were called with, a line each.
    std::string Called() const { return ReadFile(project / "called").value_or(""); }

    TempFolder project;
};

TEST_F(RunScript, RefusesInOneLineWhatItWouldOtherwiseIgnoreOrMisread) {
    // Each is refused before anything is installed, configured, built or started.
    constexpr std::pair<std::string_view, std::string_view> Refusals[] = {
        {"frobnicate", "there is no verb 'frobnicate'"},
        {"build --help", "build takes no arguments"},
        {"build debug", "build takes no arguments"},
        {"format --chek", "format takes only --check"},
        {"format --check src", "format takes only --check"},
        {"bench halfway", "bench takes device or server"},
        {"bench --help", "bench takes device or server"},
        {"bench both frames", "bench takes device or server"},
        {"fuzz nothing", "there is no fuzz target 'nothing': lzma texts"},
        {"fuzz lzma soon", "fuzz takes a target and whole seconds"},
        {"fuzz lzma 0", "fuzz takes a target and whole seconds"},
        {"fuzz lzma 20 more", "fuzz takes a target and whole seconds"},
        {"tidy src/base/nosuch.cpp", "none matches 'src/base/nosuch.cpp'"},
        {"tidy src/base/random.h", "none matches 'src/base/random.h'"},
    };
    for (const auto& [arguments, reason] : Refusals) {
        const ShellResult result = RunAfresh(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_THAT(result.output, testing::HasSubstr(std::string(reason))) << arguments;
        // A single line break means that the reason is the whole output, with no usage text or
        // shell error around it.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << arguments << ": " << result.output;
        EXPECT_EQ(Called(), "") << arguments;
    }
}

TEST_F(RunScript, PassesWhatItTakesToTheTool) {
    project.Write("build/fuzz/build.ninja", "");  // Configured already.
    constexpr std::pair<std::string_view, std::string_view> Calls[] = {
        {"build", "cmake --build "},
        {"format", "clang-format -i "},
        {"format --check", "clang-format --dry-run --Werror "},
        {"fuzz lzma 20", "fuzz-lzma -max_total_time=20 "},
        {"tidy src/base/random.cpp", "-Wno-unknown-warning-option src/base/random.cpp\n"},
    };
    // Just the telling part of a call is compared, and how it ends matters. The space after
    // -max_total_time=20 rules out a longer number such as 200, and the line break after
    // random.cpp makes that file the last argument of its call.
    for (const auto& [arguments, call] : Calls) {
        const ShellResult result = RunAfresh(arguments);
        EXPECT_EQ(result.exitCode, 0) << arguments << ": " << result.output;
        EXPECT_THAT(Called(), testing::HasSubstr(std::string(call))) << arguments;
    }
}

TEST_F(RunScript, LeavesStandardOutputToTheProgramItStarts) {
    // The build speaks on standard error, so that a script reading the program's output sees only that.
    constexpr std::pair<std::string_view, std::string_view> Outputs[] = {
        {"", "mivo printed\n"},
        {"server", "mivo-server printed\n"},
        {"clips", "mivo-clips printed\n"},
        {"campaign", "mivo-campaign printed\n"},
        {"bench device", "## The device\n\nmivo-bench printed\n"},
    };
    for (const auto& [arguments, output] : Outputs) {
        // The redirection becomes part of the command line, so the shell drops standard error and
        // the result holds standard output alone. If the build wrote there, "cmake printed" would
        // stand before the program's own line.
        const ShellResult result = RunAfresh(fmt::format("{} 2>/dev/null", arguments));
        EXPECT_EQ(result.exitCode, 0) << arguments;
        EXPECT_EQ(result.output, output) << arguments;
        // Shows that the build did run, so its silence above does not come from having been
        // skipped.
        EXPECT_THAT(Called(), testing::HasSubstr("cmake --build ")) << arguments;
    }
}

}  // namespace
}  // namespace mivo
