// The open popups in the order they were opened, and the drawing order that each is given.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/screens/ui_enums.h"

namespace mivo {

class Canvas;
class Skeleton;

/// What the manager needs of a popup.
class UI_IPopup {
public:
    virtual E_UIType p_ui_type() const = 0;
    virtual SceneObject& gameObject() const = 0;

protected:
    virtual ~UI_IPopup() = default;
};

class PopupStack {
public:
    /// The popup on top; null when none is open.
    UI_IPopup* CurFocusPopup() const;

    /// Hides the popup and gives it a canvas of its own. From then on showing it pushes it, and hiding it takes it off.
    void AddPopup(Ref<UI_IPopup> popup, E_PopupDepth depth = E_PopupDepth::Depth1);
    void RemovePopup(UI_IPopup& popup_ui);
    void OpenPopup(UI_IPopup& popup_ui);
    /// The order for a popup that has just been pushed; nothing for one that was never added.
    std::optional<int> TryGetPopupSortingOrder(UI_IPopup& ipopup) const;
    /// The counter for popups on the root canvas of that order; -1 when there is none.
    int GetPopupIndex(int sortingOrder, E_PopupDepth depth) const;

protected:
    struct UIPopupControlInfo {
        Ref<UI_IPopup> _popup;
        E_PopupDepth _depth;
    };

    PopupStack() { _InitDepthIndex(); }

    /// False for a popup that was never added.
    bool TakeOff(UI_IPopup& popup_ui);
    void _InitDepthIndex();

    std::vector<Ref<UI_IPopup>> _stack_popup;
    /// Every type that was added since the last scene ended.
    std::vector<E_UIType> _list_openedPopupUI;

private:
    static constexpr int _popup_depthIndex_gap = 100;
    static constexpr int _popup_indexValue = 10;

    const UIPopupControlInfo* RecordOf(const UI_IPopup& popup) const;
    void _PopupUICanvasControl(bool open, const UIPopupControlInfo& record);
    /// Mivo stands on the top popup alone: one that opens over another would otherwise show him twice.
    void _HideCoveredMascots();

    /// By the id of the popup's object.
    std::map<uint64_t, UIPopupControlInfo> _dic_popup_control_info;
    std::map<int, std::array<int, static_cast<size_t>(E_PopupDepth::Count)>> _dic_popup_depth_index;
    /// The mascots of popups beneath the top one, which were shown until it covered them.
    std::vector<Ref<Skeleton>> _coveredMascots;
};

}  // namespace mivo
