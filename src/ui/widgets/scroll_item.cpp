/*
 * Gathers the graphics on and below a row when it awakes, and on request sets the alpha of their
 * tints to 1.
 */
#include "ui/widgets/scroll_item.h"

#include "engine/widgets/graphic.h"

namespace mivo {

void ScrollItem::_OnAwake() {
    FindGraphics();
}

void ScrollItem::FindGraphics() {
    const std::vector<Graphic*> graphics = Object().GetComponentsInChildren<Graphic>();
    _canvasUpdateList.assign(graphics.begin(), graphics.end());
}

void ScrollItem::UpdateCanvasRenderAlpha() {
    // An empty list is filled anew, even while the row is inactive.
    if (_canvasUpdateList.empty()) FindGraphics();
    if (!Object().IsActiveSelf()) return;
    for (const Ref<Graphic>& graphic : _canvasUpdateList) {
        if (graphic) graphic->tint.a = 1;
    }
}

}  // namespace mivo
