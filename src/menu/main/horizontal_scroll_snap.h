// The main menu's pager: a page view with an order of its own for the pages, and its own reading of a swipe.
#pragma once

#include <vector>

#include "base/enum_names.h"
#include "engine/widgets/page_view.h"

namespace mivo {

/// Hard: every drag beyond the threshold turns one page. Fast: only a short one does. Glide: the pager coasts.
MIVO_ENUM(SwipeMode, Glide, Hard, Fast);

/// Its container is anchored, and has its pivot, at the centre: the middle page rests at x = 0.
class HorizontalScrollSnap : public PageView {
public:
    void Describe(Fields& fields) override;
    /// A list inside a page passes on the end of its drag too; a frame's second call does nothing.
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdateLayout() override;
    int ChildOfPage(int page) const override;

private:
    void EndHardSwipe(float dragged);
    void EndFastSwipe();

    /// The end of a drag has been handled in this frame.
    bool updated = true;
    float mainPanelWidth = 0;
    /// The container's child at each place in the row. Where it is short or names none, the place's own number.
    std::vector<int> sortingPageChildIndexList;
    float swipeThreshold = 10;

    SwipeMode _mode = SwipeMode::Hard;
    /// A finger that moved less than this in its last frame turns no page.
    float _swipeDelta = 0;
    /// A coasting pager settles once it is slower than this.
    float _settleSpeed = 100;
    bool _jumpOnEnable = false;
    bool _restartOnEnable = false;
};

}  // namespace mivo
