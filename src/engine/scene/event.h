// A list of listeners, each dropped with its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace mivo {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Returns a number for Remove, never 0. With no owner the handler lasts as long as the event.
    int Add(const Tracked* owner, Handler handler) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->IsWanted(); });
        const Life life = owner ? owner->GetLife() : Life{};
        _listeners.push_back(std::make_shared<Listener>(Listener{++_lastId, life, std::move(handler)}));
        return _lastId;
    }

    void Remove(int id) {
        for (const auto& listener : _listeners) listener->removed |= listener->id == id;
    }

    void RemoveAllOf(const Tracked* owner) {
        for (const auto& listener : _listeners) listener->removed |= listener->owner == owner->GetLife();
    }

    void Clear() {
        for (const auto& listener : _listeners) listener->removed = true;
        _listeners.clear();
    }

    /// A listener added meanwhile does not hear this one; a listener removed meanwhile is not called.
    void Raise(Args... arguments) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (listener->IsWanted()) listener->handler(arguments...);
        }
    }

private:
    struct Listener {
        int id;
        Life owner;
        Handler handler;
        bool removed = false;

        bool IsWanted() const { return !removed && handler && (owner == Life{} || owner.IsAlive()); }
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
    int _lastId = 0;
};

}  // namespace mivo
