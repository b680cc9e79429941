// Makes the ScrollView on its object show its content's children as pages side by side, and come to rest on one.
#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"

namespace mivo {

class PageView : public Component, public DragHandler {
public:
    /// Raised by every GoToPage, even to the page that is current.
    Event<int> onPageChanged;
    /// Raised when the slide has arrived.
    Event<int> onChangeEnded;

    void Describe(Fields& fields) override;
    /// Turns the page after a swipe. A list inside a page that hands its drag to the scroll view calls this too.
    void OnEndDrag(const PointerEvent& event) override;

    int PageCount() const;
    int CurrentPage() const { return _currentPage; }
    /// Slides there, taking over from a slide under way. A page that does not exist is the nearest that does.
    void GoToPage(int page);
    void NextPage() { GoToPage(_currentPage + 1); }
    void PreviousPage() { GoToPage(_currentPage - 1); }
    void GoToClosestPage() { GoToPage(PageAt(ContainerX())); }

    /// The page that is nearest to the window when the container is at that anchored x.
    int PageAt(float containerX) const;
    bool RestsOnPage() const;
    bool IsSliding() const { return _sliding; }

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateLayout(); }
    void OnFrame() override;

    /// Ends any slide, lays the pages out and puts the current one in the window. Runs when the size changes.
    virtual void UpdateLayout();
    /// Gives each page the pager's size and its place in the row.
    virtual void DistributePages();
    /// The number of the container's child that is shown as that page.
    virtual int ChildOfPage(int page) const { return page; }
    /// Moves the container to the current page at once.
    void SetScrollContainerPosition();
    /// One frame of the slide.
    void Slide();
    /// Switches off the pages far from the mask area, if there is one, and lights the current page's indicator.
    void UpdateVisiblePages();
    void UpdateIndicators();

    ScrollView& Scroll() const;
    Transform& Container() const { return *Scroll().content; }
    float ContainerX() const { return Container().AnchoredPosition().x; }
    /// The distance from one page to the next.
    float PageStep() const;

    int _startPage = 0;
    int _currentPage = 0;
    /// In widths of the pager.
    float _step = 1;
    /// The part of the remaining way that a slide covers in a second, were it not to slow down.
    float _speed = 14;
    bool _usesTimeScale = false;
    /// The container's x when the last drag began.
    float _dragStartX = 0;

private:
    float RestingX(int page) const { return _firstPageX - PageStep() * static_cast<float>(page); }
    int NearestExisting(int page) const;
    void MoveContainer(float x);

    Ref<Transform> _maskArea;
    std::vector<Ref<SceneObject>> _indicators;
    float _swipe = 40;
    float _firstPageX = 0;
    Vec2 _laidOutSize{0};
    bool _sliding = false;
};

}  // namespace mivo
