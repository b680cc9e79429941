// Handles that cannot dangle: a Ref reads as empty once its target is destroyed, and stays empty.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace mivo {

/// Names one life. Slots are reused, but each tenant has a generation of its own. Main thread only.
struct Life {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && Generations[slot] == generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    static inline const uint32_t* Generations = nullptr;
};

/// What a Ref can point at: scene objects, transforms, components, and any plain class that derives from this.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Life GetLife() const { return _life; }
    /// A number that nothing else in this process has, had or will have.
    uint64_t Id() const { return uint64_t{_life.generation} << 32 | _life.slot; }

protected:
    ~Tracked() { Expire(); }
    /// Empties every Ref to this ahead of its destructor.
    void Expire();

private:
    Life _life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle, as cheap to copy as a pointer. It converts from and to a plain pointer, which is null when empty.
/// Reaching through an empty one throws; the frame logs that and goes on with the next component.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// T may be an interface that the tracked class U implements.
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target), _life(target ? target->GetLife() : Life{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _life(other.GetLife()) {}
    /// For a target that lives exactly as long as something tracked does.
    Ref(T* target, Life life) : _target(target), _life(life) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive() || !_target) ThrowEmptyRef(typeid(T*));
        return *_target;
    }

    Life GetLife() const { return _life; }
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), _life};
    }

private:
    T* _target = nullptr;
    Life _life;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A callback that does nothing once its owner is gone; the way to capture `this` beyond the current frame.
template <class Function>
auto Guarded(const Tracked* owner, Function function) {
    return [life = owner->GetLife(), function = std::move(function)](auto&&... arguments) {
        if (life.IsAlive()) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace mivo
