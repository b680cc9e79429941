// The base of the rows of a recycling list.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Graphic;

class ScrollItem : public UIMonoBase {
public:
    /// Shows the data row with that key.
    virtual void UpdateItem(std::uint64_t key) = 0;

    /// Its position when it was added to the list.
    int realIndex() const { return _realIndex; }
    void realIndex(int index) { _realIndex = index; }
    /// The data row that it shows now.
    int index() const { return _index; }
    void index(int index) { _index = index; }

    void SetItemActive(bool active) { Object().SetActive(active); }
    /// Makes its graphics' tints opaque again, so that no fade is carried over to another data row.
    void UpdateCanvasRenderAlpha();

protected:
    void _OnAwake() override;

private:
    void FindGraphics();

    std::vector<Ref<Graphic>> _canvasUpdateList;
    int _realIndex = 0;
    int _index = 0;
};

}  // namespace mivo
