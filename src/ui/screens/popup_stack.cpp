/*
 * Keeps a record for each popup object, by its id, and a stack of the open ones, the topmost last.
 * AddPopup has to come first, since OpenPopup and TakeOff do nothing for a popup without a record.
 * Both change the stack, then adjust the order counters, then decide anew which mascots show.
 * There is one counter for each pair of root canvas order and depth, and TryGetPopupSortingOrder
 * reads it.
 */
#include "ui/screens/popup_stack.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/raycaster.h"
#include "ui/screens/ui_popup_canvas.h"

namespace mivo {
namespace {

int RootOrderOf(const UI_IPopup& popup) {
    // The order comes from the root canvas, not from the popup's own, because the counters are
    // keyed by the fixed canvases' orders.
    auto* canvas = popup.gameObject().GetComponentInParents<Canvas>();
    return canvas ? canvas->Root().Order() : static_cast<int>(E_Canvas_SortOrder::PopupUI);
}

/// The figures of Mivo that the popup shows.
std::vector<Skeleton*> MascotsOf(const UI_IPopup& popup) {
    std::vector<Skeleton*> mascots = popup.gameObject().GetComponentsInChildren<Skeleton>();
    // Figures that are already disabled are left out, so _HideCoveredMascots does not later enable
    // one that something else had switched off.
    std::erase_if(mascots, [](const Skeleton* figure) {
        return !figure->IsEnabled() || !figure->file || figure->file->Name() != "mivo";
    });
    return mascots;
}

template <class T>
void DestroyComponent(SceneObject& object) {
    if (T* component = object.GetComponent<T>()) component->Destroy();
}

}  // namespace

UI_IPopup* PopupStack::CurFocusPopup() const {
    return _stack_popup.empty() ? nullptr : _stack_popup.back().Get();
}

void PopupStack::AddPopup(Ref<UI_IPopup> popup, E_PopupDepth depth) {
    SceneObject& object = popup->gameObject();
    // A popup that was destroyed without ever being shown could not say so.
    std::erase_if(_dic_popup_control_info, [](const auto& entry) { return !entry.second._popup; });
    // Adding the same object again keeps its first record and depth and skips the set-up below.
    if (!_dic_popup_control_info.try_emplace(object.Id(), UIPopupControlInfo{popup, depth}).second) return;

    object.GetOrAddComponent<Canvas>();
    object.GetOrAddComponent<Raycaster>();
    object.SetActive(false);
    object.AddComponent<UI_PopupCanvas>();
    // Several popups of one type leave a single entry.
    if (!std::ranges::count(_list_openedPopupUI, popup->p_ui_type())) _list_openedPopupUI.push_back(popup->p_ui_type());
}

void PopupStack::RemovePopup(UI_IPopup& popup_ui) {
    SceneObject& object = popup_ui.gameObject();
    if (!_dic_popup_control_info.erase(object.Id())) return;
    DestroyComponent<Raycaster>(object);
    DestroyComponent<Canvas>(object);
    DestroyComponent<UI_PopupCanvas>(object);
}

void PopupStack::OpenPopup(UI_IPopup& popup_ui) {
    const UIPopupControlInfo* record = RecordOf(popup_ui);
    if (!record) return;
    // Pushed before the counters are adjusted, because with an empty stack _PopupUICanvasControl
    // would reset them instead of counting up.
    _stack_popup.push_back(record->_popup);
    _PopupUICanvasControl(true, *record);
    _HideCoveredMascots();
}

bool PopupStack::TakeOff(UI_IPopup& popup_ui) {
    const UIPopupControlInfo* record = RecordOf(popup_ui);
    if (!record) return false;
    // Also sweeps out popups that no longer exist. It runs before the counters are adjusted, so
    // the closing popup's canvas no longer counts as in use.
    std::erase_if(_stack_popup, [&](UI_IPopup* open) { return !open || open == &popup_ui; });
    _PopupUICanvasControl(false, *record);
    _HideCoveredMascots();
    return true;
}

std::optional<int> PopupStack::TryGetPopupSortingOrder(UI_IPopup& ipopup) const {
    const UIPopupControlInfo* record = RecordOf(ipopup);
    if (!record) return std::nullopt;
    return GetPopupIndex(RootOrderOf(ipopup), record->_depth);
}

int PopupStack::GetPopupIndex(int sortingOrder, E_PopupDepth depth) const {
    const auto counters = _dic_popup_depth_index.find(sortingOrder);
    // The -1 stands for a root order without counters or a depth out of range; a popup without a
    // record yields nullopt in TryGetPopupSortingOrder instead.
    if (counters == _dic_popup_depth_index.end() || depth >= E_PopupDepth::Count) return -1;
    return counters->second[static_cast<size_t>(depth)];
}

void PopupStack::_InitDepthIndex() {
    for (const EnumMember& canvas : EnumMembers<E_Canvas_SortOrder>()) {
        int order = canvas.value;
        for (int& counter : _dic_popup_depth_index[canvas.value]) {
            // Each depth starts one gap above the one before: with a gap g, the counters of
            // PopupUI begin at 1000, 1000 + g, 1000 + 2g and so on.
            counter = std::exchange(order, order + _popup_depthIndex_gap);
        }
    }
}

const PopupStack::UIPopupControlInfo* PopupStack::RecordOf(const UI_IPopup& popup) const {
    const auto found = _dic_popup_control_info.find(popup.gameObject().Id());
    return found == _dic_popup_control_info.end() ? nullptr : &found->second;
}

void PopupStack::_PopupUICanvasControl(bool open, const UIPopupControlInfo& record) {
    // With no popup open, every counter goes back to its start, so orders do not creep upwards
    // over a long session.
    if (!CurFocusPopup()) return _InitDepthIndex();
    const int rootOrder = RootOrderOf(*record._popup);
    const auto counters = _dic_popup_depth_index.find(rootOrder);
    if (counters == _dic_popup_depth_index.end()) return;

    const auto depth = static_cast<int>(record._depth);
    int& counter = counters->second.at(depth);
    if (open) {
        counter += _popup_indexValue;
        return;
    }
    // Down to the highest order still in use: if a lower popup closed, the next must not open beneath those above it.
    int highest = rootOrder + depth * _popup_depthIndex_gap;
    // Say the depth starts at 1000 and the counter is at 1030: with canvases at 1010 and 1030
    // still open it stays at 1030, and with only 1010 open it falls to 1010.
    for (const UI_IPopup* popup : _stack_popup) {
        const UIPopupControlInfo* other = RecordOf(*popup);
        const Canvas* canvas = popup->gameObject().GetComponent<Canvas>();
        if (other && canvas && other->_depth == record._depth && RootOrderOf(*popup) == rootOrder) {
            highest = std::max(highest, canvas->Order());
        }
    }
    // Closing can lower the counter but not raise it.
    counter = std::min(counter, highest);
}

void PopupStack::_HideCoveredMascots() {
    // Undoes the last round first, so the outcome depends only on the present stack; MascotsOf
    // would also miss figures that were still disabled. A figure may have been destroyed
    // meanwhile, hence the check.
    for (const Ref<Skeleton>& mascot : std::exchange(_coveredMascots, {})) {
        if (mascot) mascot->SetEnabled(true);
    }
    bool covered = false;
    // Goes from the top down: the first popup with mascots keeps them, and those in popups below
    // are disabled. With A, B and C stacked upwards and mascots in A and B only, B keeps its own
    // and A's are hidden.
    for (auto popup = _stack_popup.rbegin(); popup != _stack_popup.rend(); ++popup) {
        if (!*popup) continue;
        const std::vector<Skeleton*> mascots = MascotsOf(**popup);
        if (!covered) {
            covered = !mascots.empty();
            continue;
        }
        for (Skeleton* mascot : mascots) {
            mascot->SetEnabled(false);
            _coveredMascots.emplace_back(mascot);
        }
    }
}

}  // namespace mivo
