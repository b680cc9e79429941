// Many thousands of HTTP connections on one thread. They take ports, not hosts: nothing but this machine can be loaded.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mivo::load {

using Seconds = std::chrono::duration<double>;

/// One connection, made at the first request and kept.
class Line {
public:
    using Completion = std::function<void(int status, const std::string& body)>;

    virtual ~Line() = default;
    /// One at a time. As a device does, it repeats a request that gets no answer or a 503, here at the next server.
    virtual void Post(std::string_view route, std::string_view token, std::string_view body, Completion done) = 0;
    /// Only between requests.
    virtual void HangUp() = 0;
};

class Network {
public:
    /// The ports of servers that share one database; the lines are dealt out among them.
    explicit Network(std::vector<int> ports);
    ~Network();

    /// It lasts as long as the network.
    Line& NewLine();
    void After(Seconds delay, std::function<void()> action);
    /// False when the limit passes first. What a completion throws comes out here.
    bool RunUntil(const std::function<bool()>& condition, Seconds limit);

    /// How many requests had to be sent again.
    std::int64_t Repeats() const;

private:
    struct Loop;
    class HttpLine;
    std::unique_ptr<Loop> _loop;
};

}  // namespace mivo::load
