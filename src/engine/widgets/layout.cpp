#include "engine/widgets/layout.h"

#include "base/per_run.h"
#include "engine/scene/world.h"

namespace mivo {

MIVO_COMPONENT(FitContent);

/// Runs every layout each frame. Finding out whether one is stale would read the same sizes as running it, and a
/// transform that is given the values it has does nothing.
class LayoutRunner : public Tracked {
public:
    LayoutRunner() {
        World::Current().On(FramePhase::Layout).Add(this, [this] { Run(); });
    }

    void Add(Layout& layout) { _entries.push_back({.layout = &layout}); }

    void Remove(const Layout& layout) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.layout.Get() == &layout; });
    }

    void Run() {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.layout; });
        for (Entry& entry : _entries) entry.depth = Depth(entry.layout->Object());
        if (!std::ranges::is_sorted(_entries, {}, &Entry::depth)) std::ranges::stable_sort(_entries, {}, &Entry::depth);
        for (const Entry& entry : _entries | std::views::reverse) entry.layout->Measure();
        for (const Entry& entry : _entries) entry.layout->Arrange();
    }

private:
    struct Entry {
        Ref<Layout> layout;
        int depth = 0;
    };

    static int Depth(const SceneObject& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }

    std::vector<Entry> _entries;
};

void UpdateLayouts() {
    PerRun<LayoutRunner>().Run();
}

void Layout::OnEnable() {
    PerRun<LayoutRunner>().Add(*this);
}

void Layout::OnDisable() {
    PerRun<LayoutRunner>().Remove(*this);
}

void FitContent::Describe(Fields& fields) {
    fields.Value("width", _width);
    fields.Value("height", _height);
    fields.Value("padding", _padding);
    fields.Value("min", _min);
    fields.Link("of", _source);
}

void FitContent::Measure() {
    if (!_source) _source = Object().GetComponentRef<HasContentSize>();
    if (!_source) return;
    Transform& transform = GetTransform();
    // One after the other, as the height of wrapped text depends on the width.
    if (_width) transform.SetSize({std::max(_source->ContentSize().x + _padding.x, _min.x), transform.Size().y});
    if (_height) transform.SetSize({transform.Size().x, std::max(_source->ContentSize().y + _padding.y, _min.y)});
}

}  // namespace mivo
