// Sits on every pooled object, and takes it back to its pool.
#pragma once

#include "engine/scene/component.h"

namespace mivo {

class BR_Pool;

class BR_Reference : public Component {
public:
    /// With a delay of 0 or more the object is hidden now and returned then. False when its pool is gone.
    bool Despawn(float del);
    bool DoDespawn();

    Ref<BR_Pool> poolScript;
    /// The game time at which it was made or last handed out.
    double timeSpawned = 0;

private:
    void OnDisable() override;
    bool HasPool() const;
    void DespawnAfter(float seconds);
};

}  // namespace mivo
