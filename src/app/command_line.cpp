/*
 * Turns a program's arguments into AppOptions and runs the program's body on them. RunProgram
 * declares the options, parses, and hands the filled struct to the body. The parse functions give
 * nothing for a value they refuse; AddOption makes an exception of that, and RunProgram prints it
 * and returns a failing code.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "base/calendar.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/device/folders.h"

namespace mivo {
namespace {

std::optional<Vec2> ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const glm::ivec2 size(ParseNumber<int>(sides[0]).value_or(0), ParseNumber<int>(sides[1]).value_or(0));
    // A side that is no number has become 0 and fails the same comparison as one out of range:
    // 1080x32 is clamped to 1080x64, differs from itself and is refused.
    return size == glm::clamp(size, 64, 8192) ? std::optional<Vec2>(size) : std::nullopt;
}

std::optional<std::string> ParseUrl(std::string_view text) {
    while (text.ends_with('/')) text.remove_suffix(1);
    return text.starts_with("http://") || text.starts_with("https://") ? std::optional(std::string(text))
                                                                       : std::nullopt;
}

/// An option whose value `parse` reads, or refuses by giving nothing.
void AddOption(CLI::App& app, const char* name, const char* form, const char* help, auto& target, auto parse) {
    // The parser calls this after AddOption has returned, so all but the target is captured by
    // copy. The target is a reference: the options must outlive the parse.
    const auto read = [=, &target](const std::string& text) {
        const auto value = parse(text);
        if (!value) throw std::runtime_error(fmt::format("{} wants {}, not \"{}\"", name, form, text));
        target = *value;
    };
    app.add_option_function<std::string>(name, read, help)->type_name(form);
}

void Declare(CLI::App& app, Program program, AppOptions& options) {
    // The pilot has to name its folder; the game keeps the default that RunProgram put there when
    // the option is absent.
    app.add_option("--home", options.home, "The folder for settings, caches and saved games")
        ->type_name("DIR")
        ->required(program == Program::Pilot);
    AddOption(app, "--server", "http[s]://HOST", "A shared server, in place of the built-in one", options.server,
              ParseUrl);
    AddOption(app, "--content-host", "http[s]://HOST", "Where content is downloaded from, if not from the server",
              options.contentHost, ParseUrl);
    AddOption(app, "--publisher-site", "http[s]://HOST",
              "Where the terms and the privacy policy are, if not on the server", options.publisherSite, ParseUrl);
    AddOption(app, "--seed", "a whole number", "Makes chance repeat", options.seed, ParseNumber<std::uint64_t>);
    AddOption(app, "--size", "WxH (64 to 8192)", "The screen's size in pixels", options.size, ParseSize);
    app.add_option("--template", options.shownTemplate, "Shows one template in place of the game")->type_name("NAME");
    if (program == Program::Pilot) {
        AddOption(app, "--now", "YYYY-MM-DDThh:mm:ssZ", "Where the clock starts", options.now, ParseIso8601);
    }
}

}  // namespace

int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const AppOptions&)>& run,
               const std::string& helpFooter) {
    const bool isGame = program == Program::Game;
    CLI::App app(isGame ? "Mivo Journey: join the pairs before the time runs out."
                        : "Plays Mivo Journey with no display: a command a line in, a line of JSON out.",
                 isGame ? "mivo" : "mivo-pilot");
    app.footer(helpFooter);
    AppOptions options{.home = DefaultHomeFolder()};
    Declare(app, program, options);

    // Declared before the parse and alive until the return, so it hears both the parse and the
    // run. Using stderr keeps warnings out of what the program writes to stdout.
    const LogListener log([&](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info)
            fmt::print(stderr, "{}: {}\n", level >= LogLevel::Error ? "error" : "warning", message);
    });
    try {
        app.parse(argc, argv);
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp is a std::exception too, so its handler has to come first, or asking for
        // help would count as an error. Here exit prints the help and gives 0.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace mivo
