// A plain class with one instance, made on first use and kept for the run.
#pragma once

#include "base/per_run.h"

namespace mivo {

template <class T>
class Singleton {
public:
    static T& Instance() { return PerRun<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace mivo
