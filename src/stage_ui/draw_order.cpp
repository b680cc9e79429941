/*
 * Sets canvas sorting orders: a branch is ordered through a canvas of its own, a cover five above
 * BaseUI.
 */
#include "stage_ui/draw_order.h"

#include "engine/widgets/canvas.h"
#include "ui/screens/canvas_sort_order.h"

namespace mivo {

void DrawAbove(AnyObject branch, int offset) {
    UIUtil::SetCanvasSortingOrderByUICanvas(UIUtil::GetOrAddComponent<Canvas>(branch), offset);
}

void DrawAsCover(Canvas* cover) {
    UIUtil::SetCanvasSortingOrderValue(cover, static_cast<int>(E_Canvas_SortOrder::BaseUI) + 5);
}

}  // namespace mivo
