// One run of the whole game: the engine, the server inside the process, and the wiring between the layers.
#pragma once

#include <memory>

#include "app/command_line.h"
#include "engine/engine.h"

namespace mivo {

namespace server {
class Server;
}

class Application {
public:
    /// The game opens a window; the pilot has none. Throws std::runtime_error, with a line for the player.
    Application(const AppOptions& options, Program program);
    ~Application();

    Engine& GetEngine() { return _engine; }

private:
    /// Gives the server's address.
    std::string StartServer(Program program);

    /// It outlasts the engine, whose run may have last words for it.
    std::unique_ptr<server::Server> _server;
    Engine _engine;
};

}  // namespace mivo
