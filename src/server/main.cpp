// mivo-server: the shared server. It runs until it is told to stop.
#include <CLI/CLI.hpp>
#include <csignal>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "server/http/http_listener.h"
#include "server/server.h"

namespace {

using mivo::server::Options;

void SetAddress(Options& options, std::string_view address) {
    // The last colon divides host from port, since an IPv6 host has colons of its own: [::1]:8080
    // gives the host ::1 and the port 8080.
    const std::size_t colon = address.rfind(':');
    // Without a colon, npos + 1 wraps round to 0, so substr takes the whole text and does not
    // throw; the next line then refuses it.
    const auto port = mivo::ParseNumber<std::uint16_t>(address.substr(colon + 1));
    if (colon == std::string_view::npos || colon == 0 || !port) throw CLI::ValidationError("--listen takes HOST:PORT");
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    options.host = host;
    options.port = *port;
}

// The callbacks write straight into `options` during parsing, so it must outlive the parse. The 45
// given for the listen time is only text for the help; without the option, the value that Options
// starts with holds.
void Describe(CLI::App& app, Options& options) {
    app.add_option_function<std::string>(
           "--listen", [&](const std::string& address) { SetAddress(options, address); }, "Port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->required();
    app.add_option("--database", options.database, "An SQLite file, made when missing, or postgresql://...")
        ->type_name("FILE-OR-URL")
        ->required();
    app.add_option("--content", options.content, "The files to serve; by default those packed with this program")
        ->check(CLI::ExistingDirectory);
    app.add_option("--store-version", options.storeVersion, "The newest release of the game")->capture_default_str();
    app.add_option("--store-url", options.storeUrl, "Where players get it");
    app.add_option_function<int>(
           "--listen-time", [&](int seconds) { options.listenTime = std::chrono::seconds(seconds); },
           "The longest that a listener waits; below the proxy's time-out")
        ->type_name("SECONDS")
        ->check(CLI::Range(1, 60))
        ->default_str("45");
}

void Serve(const Options& options) {
    // Blocked before any thread starts, so that the signals come to sigwait alone.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    // Writing to a connection that the other side has closed would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    mivo::server::AllowManyConnections();

    const mivo::LogListener log([](mivo::LogLevel, std::string_view line) { std::cerr << line << std::endl; });
    // Declared after the log listener and so destroyed before it: what the server logs while it
    // shuts down is still printed.
    const mivo::server::Server server(options);
    std::cout << "Listening on " << server.Url() << std::endl;
    int received = 0;
    // Sleeps until SIGTERM or SIGINT; returning then destroys the server, which is how it stops.
    sigwait(&stop, &received);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Serves Mivo Journey's accounts, saves, ranking and content.", "mivo-server");
    try {
        // The default content folder is found from the program's own place, not from the working
        // directory: a program in /opt/x/bin looks in /opt/x/content/host.
        Options options{.content = mivo::ProgramFolder().parent_path() / "content" / "host"};
        Describe(app, options);
        app.parse(argc, argv);
        Serve(options);
        return 0;
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too; exit prints it and gives the code 0.
        return app.exit(help);
    } catch (const CLI::ExtrasError&) {
        // Its own message would repeat the argument, which may be a URL with a password.
        std::cerr << "mivo-server: an argument was not expected; see --help" << std::endl;
        return 1;
    } catch (const std::exception& error) {
        // Bad option values and failures to start, such as an address that cannot be had, both end
        // here.
        std::cerr << "mivo-server: " << error.what() << std::endl;
        return 1;
    }
}
