#include "core/resources/pools/br_reference.h"

#include "core/resources/pools/br_pool.h"

namespace mivo {

MIVO_COMPONENT(BR_Reference);

bool BR_Reference::Despawn(float del) {
    if (del < 0) return DoDespawn();
    if (!HasPool()) return false;
    DespawnAfter(del);
    Object().SetActive(false);
    return true;
}

bool BR_Reference::DoDespawn() {
    if (!HasPool()) return false;
    poolScript->Despawn(&Object(), this);
    return true;
}

// An object that goes dark with a closed screen finds its own way back.
void BR_Reference::OnDisable() {
    constexpr float Grace = 0.1f;
    if (Object().IsActiveSelf()) DespawnAfter(Grace);
}

bool BR_Reference::HasPool() const {
    return poolScript && !poolScript->IsRemoved();
}

void BR_Reference::DespawnAfter(float seconds) {
    CallAfter("DoDespawn", seconds, [this] { DoDespawn(); });
}

}  // namespace mivo
