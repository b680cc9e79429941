// The programs, from outside.
#include <gmock/gmock.h>

#include "engine/device/folders.h"
#include "support/shell.h"
#include "support/temp_folder.h"

namespace mivo {
namespace {

class Programs : public testing::Test {
protected:
    /// In the home folder, which is therefore ".".
    ShellResult Run(std::string_view command) const {
        // The display variables are unset so that the refusals come out the same on a desktop. The
        // command stands last in the line, so it can still set a variable for itself, as the
        // `DISPLAY=:9999` case does.
        return RunShell(fmt::format("cd '{}'; PATH='{}':$PATH; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; {}",
                                    home.Root().string(), (ProgramFolder() / "../bin").string(), command));
    }

    void ExpectRefusal(std::string_view command, std::string_view reason) const {
        // With no input a pilot that wrongly starts reaches the end of its script at once, and the
        // test does not hang.
        const ShellResult result = Run(fmt::format("{} </dev/null", command));
        EXPECT_EQ(result.exitCode, 1) << command;
        EXPECT_THAT(result.output, testing::HasSubstr(std::string(reason))) << command;
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }

    TempFolder home;
};

TEST_F(Programs, RefuseWhatTheyCannotDoInOneLine) {
    // A plain file, so that `file/home` cannot be made as a folder.
    home.Write("file", "");
    ExpectRefusal("mivo --home .", "no display");
    ExpectRefusal("DISPLAY=:9999 mivo --home .", "no display");
    ExpectRefusal("mivo --frobnicate", "--frobnicate");
    ExpectRefusal("mivo --size 720x", "--size");
    ExpectRefusal("mivo --server example.com", "--server");
    ExpectRefusal("mivo-pilot", "--home");
    ExpectRefusal("mivo-pilot --home . --now tomorrow", "--now");
    ExpectRefusal("mivo-pilot --home file/home", "Cannot keep");
    ExpectRefusal("mivo-pilot --home . --template Nothing", "no template");

    // Holds the folder for the rest of the test. It comes last because the commands above use the
    // same folder and expect other reasons.
    const HomeFolder taken(home.Root());
    ExpectRefusal("mivo-pilot --home .", "already running");
}

TEST_F(Programs, ThePilotAnswersEveryLineAndGoesOnAfterABadOne) {
    // Eight lines give seven answers, since the blank one gets none. The last has no line break
    // and is answered all the same.
    home.Write("script", "wait 0.1\nfly\nwait soon\n\ntap\nuntil \xff 0\ngone Logo 0.1\ntap Logo");
    const ShellResult result = Run("mivo-pilot --home . --template Logo <script");
    EXPECT_EQ(result.exitCode, 0);
    // The byte `\xff` is not valid UTF-8 and comes back as U+FFFD. That character stands in a
    // literal of its own because a raw string knows no escapes.
    EXPECT_EQ(result.output, R"({"ok":true}
{"ok":false,"error":"unknown command \"fly\""}
{"ok":false,"error":"\"soon\" is not a number from 0 to 10000000000"}
{"ok":false,"error":"usage: tap NAME | X Y"}
{"ok":false,"error":"waited 0 s in vain for )"
                             "\uFFFD"
                             R"("}
{"ok":false,"error":"waited 0.1 s in vain for Logo to go"}
{"ok":true}
)");
}

}  // namespace
}  // namespace mivo
