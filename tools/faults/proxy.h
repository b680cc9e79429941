// A loopback stand-in for the network between the game and its server, which does one thing wrong when told to.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/enum_names.h"

namespace mivo::faults {

/// What goes wrong, at the counted request that a plan names.
MIVO_ENUM(Fault, None, DropRequest, DropAnswer, Delay, Repeat, KillGame, KillGameAnswered, KillServer, NetworkGone,
          DiskFull, ClockBack, ClockForward);

struct Plan {
    Fault fault = Fault::None;
    /// Among the requests that are counted: all but those that wait for news, in the order they arrive.
    int at = -1;
};

/// What the proxy cannot do itself. Each runs on the proxy's thread, while the game waits for the request at fault.
struct FaultHooks {
    /// Keeps the device's files as they are, as a kill would leave them.
    std::function<void()> killGame;
    /// Kills the server at once, and starts it again on the same database and port.
    std::function<void()> killServer;
};

class Proxy {
public:
    /// How many requests a lost network or a full disk lasts.
    static constexpr int Outage = 8;

    Proxy(int serverPort, Plan plan, FaultHooks hooks);
    ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    std::string Url() const;
    int Counted() const { return _counted; }
    /// The route of the request at fault, once it has come.
    std::string Hit() const;
    /// After a kill of the game, nothing more gets through.
    bool GameKilled() const { return _gameKilled; }
    /// A move of the clock that the game has yet to make: seconds forward, or back when negative.
    double TakeClockMove() { return _clockMove.exchange(0); }

private:
    struct Exchange;

    void Accept();
    void Serve(int client);
    /// The server's whole answer; empty when it cannot be reached.
    std::string Forward(const std::string& request) const;
    void EndOutages();

    const int _serverPort;
    const Plan _plan;
    const FaultHooks _hooks;
    int _socket = -1;
    int _port = 0;
    std::atomic<int> _counted = 0;
    std::atomic<int> _dropsLeft = 0;
    std::atomic<int> _diskFullLeft = 0;
    std::atomic<bool> _gameKilled = false;
    std::atomic<double> _clockMove = 0;
    mutable std::mutex _mutex;
    std::string _hit;
    std::vector<int> _clients;
    std::vector<std::thread> _threads;
    std::thread _acceptor;
};

/// While set, every write that would make a file larger fails, as on a full disk.
void SetDiskFull(bool full);

}  // namespace mivo::faults
