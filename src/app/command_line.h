// The options that every program which runs the game takes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/clock.h"
#include "engine/scene/geometry.h"

namespace mivo {

struct AppOptions {
    /// The whole device: settings, caches, its id and the embedded server's data.
    std::filesystem::path home;
    /// Empty starts a server inside the process.
    std::string server;
    /// Empty takes the content from the server.
    std::string contentHost;
    /// Empty takes the terms and the privacy policy from the server.
    std::string publisherSite;
    std::optional<std::uint64_t> seed;
    std::optional<Vec2> size;
    /// Shows this template alone, in place of the game.
    std::string shownTemplate;
    /// Where the pilot's clock starts; the real time unless given.
    std::optional<UtcTime> now;
};

enum class Program { Game, Pilot };

/// The body of a main function. It answers --help itself, and turns a wrong argument, or anything that `run` throws,
/// into one line and a failing exit code.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const AppOptions&)>& run,
               const std::string& helpFooter = {});

}  // namespace mivo
