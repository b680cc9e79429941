// Stacks all that one object draws on a base order, in steps of two.
#pragma once

#include <vector>

#include "core/components/mono_base.h"
#include "engine/render/drawable.h"

namespace mivo {

class InGameSortingOrder : public MonoBase {
public:
    /// Collects what is drawn by the object and its active descendants, and stacks it on 0.
    void Reset();
    void SetSortingOrder(int base_sortingorder);

protected:
    void OnCreate() override { Reset(); }

private:
    std::vector<Ref<Drawable>> _listRenderer;
};

}  // namespace mivo
