/*
 * Builds one run in a fixed order: the engine from its settings, then the layers on a server's
 * address, then the first scene or a single template. Nothing plays until the caller runs the
 * engine.
 */
#include "app/application.h"

#include "app/wiring.h"
#include "base/http_client.h"
#include "engine/device/device.h"
#include "server/server.h"

namespace mivo {
namespace {

EngineSettings SettingsFor(const AppOptions& options, Program program) {
    EngineSettings settings{.home = options.home, .screenSize = options.size, .seed = options.seed};
    if (program == Program::Game) {
        settings.windowTitle = "Mivo Journey";
        // An empty address means the built-in server, which, like a loopback one, needs no network
        // to watch.
        settings.watchesNetwork = !options.server.empty() && !IsLoopbackUrl(options.server);
    }
    return settings;
}

}  // namespace

Application::Application(const AppOptions& options, Program program) : _engine(SettingsFor(options, program)) {
    ConnectLayers(options, options.server.empty() ? StartServer(program) : options.server);
    options.shownTemplate.empty() ? OpenFirstScene() : ShowTemplate(options.shownTemplate);
}

// Defined here because the header only declares Server, and unique_ptr needs the complete type to
// delete it.
Application::~Application() = default;

std::string Application::StartServer(Program program) {
    _server = std::make_unique<server::Server>(server::Options{
        .database = (Device::Current().homeFolder / "server.sqlite").string(),
        .content = ContentFolder() / "host",
        .syncToDisk = program == Program::Game,
    });
    return _server->Url();
}

}  // namespace mivo
