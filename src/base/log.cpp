/*
 * Keeps one list of listeners for the whole process behind a lock, and passes notices to them in
 * the order they were made.
 */
#include "base/log.h"

#include <mutex>
#include <vector>

namespace mivo {
namespace {

struct Listeners {
    // Recursive, because a handler may itself log, or make or drop a listener, on the thread that
    // holds the lock.
    std::recursive_mutex mutex;
    std::vector<const LogListener::Handler*> handlers;
};

Listeners& AllListeners() {
    // Made on first use, so that logging works even while other statics are being set up.
    static Listeners listeners;
    return listeners;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    Listeners& listeners = AllListeners();
    const std::scoped_lock lock(listeners.mutex);
    // Goes by index, since a handler that adds a listener may move the vector's storage.
    for (size_t i = 0; i < listeners.handlers.size(); ++i) (*listeners.handlers[i])(level, message);
}

LogListener::LogListener(Handler handler) : _handler(std::move(handler)) {
    const std::scoped_lock lock(AllListeners().mutex);
    AllListeners().handlers.push_back(&_handler);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(AllListeners().mutex);
    std::erase(AllListeners().handlers, &_handler);
}

}  // namespace mivo
