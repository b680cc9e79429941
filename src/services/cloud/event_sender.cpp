/*
 * Holds analytics events in a bounded queue, dropping the oldest when it is full, and posts them
 * in numbered batches, one request at a time. Events stay queued while their batch is under way,
 * so after a failure the same numbers are sent again.
 */
#include "services/cloud/event_sender.h"

#include <algorithm>

namespace mivo {
namespace {

constexpr std::size_t MaxWaiting = 500;
constexpr std::ptrdiff_t MaxInBatch = 50;

}  // namespace

void EventSender::Send(std::string name, Parameters parameters) {
    if (_waiting.size() == MaxWaiting) _waiting.pop_front();
    _waiting.push_back({++_lastNumber, std::move(name), std::move(parameters)});
}

void EventSender::Poll() {
    if (_waiting.empty() || !_enabled || !_signIn.IsSignedIn() || _link.IsBusy() || !_pause.IsOver()) return;
    const protocol::EventBatch batch{_writer,
                                     {_waiting.begin(), _waiting.begin() + std::min(std::ssize(_waiting), MaxInBatch)}};
    _link.Post(protocol::route::Events, _signIn.Session().token, batch,
               [this, last = batch.events.back().number](const Reply& reply) {
                   if (reply.WorthRetrying()) return _pause.Failed();
                   _pause.Reset();
                   // Erased by number and not by count, as a full queue may have dropped some
                   // meanwhile: if 1 to 50 were sent and 1 to 3 dropped, 4 to 50 go.
                   std::erase_if(_waiting, [&](const protocol::Event& event) { return event.number <= last; });
               });
}

}  // namespace mivo
