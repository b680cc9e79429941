// Lets a component of a pooled object hear of its comings and goings.
#pragma once

namespace mivo {

class PoolListener {
public:
    virtual ~PoolListener() = default;

    /// It is handed out again after a return; not called the first time. The object is still inactive.
    virtual void RespawnPool() = 0;
    /// It has gone back to its pool.
    virtual void DispawnPool() = 0;
};

}  // namespace mivo
