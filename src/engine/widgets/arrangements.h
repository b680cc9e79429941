// Layouts that place the active children of their object: in a row, in a column, or in a grid.
#pragma once

#include "engine/render/text/text_layout.h"
#include "engine/widgets/layout.h"

namespace mivo {

class Arrangement : public Layout, public HasContentSize {
public:
    void Describe(Fields& fields) override;

protected:
    explicit Arrangement(TextAlign align) : _align(align) {}

    /// The object's rectangle less the padding.
    Rect Room() const;
    Vec2 Padding() const { return {_padding.x + _padding.z, _padding.y + _padding.w}; }
    /// Where a box of that size stands in `room`.
    Rect Aligned(Vec2 size, const Rect& room) const;
    /// Anchors the child to the top left corner and gives it that size, its lower left corner at `corner`.
    void Put(Transform& child, Vec2 corner, Vec2 size) const;

    Vec2 _spacing{0};

private:
    TextAlign _align;
    /// Left, top, right, bottom.
    glm::vec4 _padding{0};
};

/// Children keep their sizes, except that a text is made as long as its words need.
class LineArrangement : public Arrangement {
public:
    Vec2 ContentSize() const override { return ChildrenSize() + Padding(); }

protected:
    explicit LineArrangement(int axis) : Arrangement(TextAlign::Center), _axis(axis) {}

private:
    void Arrange() override;
    Vec2 SizeOf(const SceneObject& child) const;
    Vec2 ChildrenSize() const;

    int _axis;
};

class Row : public LineArrangement {
public:
    Row() : LineArrangement(0) {}
};

class Column : public LineArrangement {
public:
    Column() : LineArrangement(1) {}
};

/// Equal cells, filled row by row.
class GridLayout : public Arrangement {
public:
    GridLayout() : Arrangement(TextAlign::Top) {}

    void Describe(Fields& fields) override;
    Vec2 ContentSize() const override { return CellsSize() + Padding(); }

private:
    void Arrange() override;
    int Columns() const;
    Vec2 CellsSize() const;

    Vec2 _cell{100};
    /// 0 for as many as fit.
    int _columns = 0;
};

}  // namespace mivo
