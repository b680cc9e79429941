#include "puzzle/blocks/sorting_order.h"

namespace mivo {

MIVO_COMPONENT(InGameSortingOrder);

void InGameSortingOrder::Reset() {
    _listRenderer.clear();
    // The object's own is listed twice, which leaves the base order free beneath it.
    if (auto* own = GetComponent<Drawable>()) _listRenderer.emplace_back(own);
    for (Drawable* renderer : Object().GetComponentsInChildren<Drawable>()) _listRenderer.emplace_back(renderer);
    SetSortingOrder(0);
}

void InGameSortingOrder::SetSortingOrder(int base_sortingorder) {
    int order = base_sortingorder;
    for (Drawable* renderer : _listRenderer) {
        if (renderer) renderer->SetOwnOrder(DrawOrder{.order = order});
        order += 2;
    }
}

}  // namespace mivo
