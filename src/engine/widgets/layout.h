// Components that size and place objects at the end of each frame: sizes from the inside out, then places.
#pragma once

#include "engine/scene/component.h"

namespace mivo {

/// Brings every running layout up to date now, for code that needs the result within the frame.
void UpdateLayouts();

class HasContentSize {
public:
    virtual ~HasContentSize() = default;
    /// The room that what it holds would like.
    virtual Vec2 ContentSize() const = 0;
};

class Layout : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutRunner;

    virtual void Measure() {}
    virtual void Arrange() {}
};

/// Sizes its object to the text, row, column or grid on it, or on the object that it links.
class FitContent : public Layout {
public:
    void Describe(Fields& fields) override;

private:
    void Measure() override;

    bool _width = false;
    bool _height = false;
    Vec2 _padding{0};
    Vec2 _min{0};
    Ref<HasContentSize> _source;
};

}  // namespace mivo
