// Takes analytics events to the server, in order. When it cannot, they wait or are dropped, and play goes on.
#pragma once

#include <deque>

#include "services/cloud/sign_in.h"

namespace mivo {

class EventSender {
public:
    using Parameters = decltype(protocol::Event::parameters);

    EventSender(const std::string& url, const SignIn& signIn) : _link(url), _signIn(signIn) {}

    /// Events are kept, but not sent, until this is called.
    void Enable() { _enabled = true; }
    void Send(std::string name, Parameters parameters);
    bool IsIdle() const { return _waiting.empty(); }
    /// Once a frame.
    void Poll();

private:
    ServerLink _link;
    const SignIn& _signIn;
    const std::string _writer = NewWriterName();
    std::int64_t _lastNumber = 0;
    std::deque<protocol::Event> _waiting;
    BackOff _pause;
    bool _enabled = false;
};

}  // namespace mivo
