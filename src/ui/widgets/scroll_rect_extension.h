// What screens do to a scroll view after they have filled it.
#pragma once

#include <functional>

namespace mivo {

class ScrollView;
class Transform;

namespace ScrollRect_Extension {

/// A frame later, when the content's GridLayout has placed the children, sizes the content to them.
/// Without a GridLayout it does nothing, and does not call back.
void UpdateScrollSize(ScrollView& scroller, std::function<void()> onComplete = {}, bool resetPosition = true);

/// Jumps to the start: the left and the top.
void ResetPosition(ScrollView& scroller);

/// Jumps so that the child stands where the content's pivot does at the start.
void RepositionToChild(ScrollView& scroller, const Transform& child);

}  // namespace ScrollRect_Extension

}  // namespace mivo
