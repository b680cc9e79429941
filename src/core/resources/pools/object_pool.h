// A pool of plain objects, for a subclass that says how one is made ready and put away.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <stdexcept>

namespace mivo {

template <class T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    /// The object that has been free longest, else a new one.
    std::shared_ptr<T> Create() {
        const bool reuses = !_reserved_list.empty();
        std::shared_ptr<T> obj = reuses ? _reserved_list.front() : CreateNewObject();
        if (reuses) _reserved_list.pop_front();
        if (!obj) return nullptr;
        OnCreate(*obj);
        if (!_use_list.insert(obj).second) throw std::logic_error("An object was handed out twice");
        return obj;
    }

    void Destroy(const std::shared_ptr<T>& obj) {
        if (!obj) return;
        OnDestroy(*obj);
        if (_use_list.erase(obj)) _reserved_list.push_back(obj);
    }

    void Clear() {
        _use_list.clear();
        _reserved_list.clear();
    }

protected:
    virtual std::shared_ptr<T> CreateNewObject() { return std::make_shared<T>(); }
    virtual void OnCreate(T& obj) = 0;
    virtual void OnDestroy(T& obj) = 0;

private:
    std::set<std::shared_ptr<T>> _use_list;
    std::deque<std::shared_ptr<T>> _reserved_list;
};

}  // namespace mivo
