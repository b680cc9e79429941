/*
 * Shows a long list with a small pool of rows that are refilled as they come into view.
 * RefreshList stores the data, grows the pool, rewinds and refills it, and then fits the scrolled
 * content to the list. The up and down buttons start a short routine that runs to one end, and a
 * single handle keeps two such runs from competing.
 */
#include "menu/ranking/ranking_grid.h"

#include "core/resources/resource_manager.h"
#include "engine/widgets/scroll_view.h"
#include "ui/util/ui_util.h"
#include "ui/widgets/scroll_rect_extension.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPanel_RankingGrid);

void UI_MainPanel_RankingGrid::Describe(Fields& fields) {
    UI_ReuseGridLayoutGroup::Describe(fields);
    fields.Name("row", _resourceName, "template");
}

ScrollView& UI_MainPanel_RankingGrid::Scroller() const {
    return *Object().GetComponentInParents<ScrollView>();
}

void UI_MainPanel_RankingGrid::RefreshList(std::vector<RankingData> list) {
    const auto rowTemplate = ResourceManager::Instance().LoadPrefab(_resourceName);
    if (!rowTemplate) return;
    _listRankingData = std::move(list);
    const int count = static_cast<int>(_listRankingData.size());

    // The pool only grows: rows from an earlier list are kept, and those too many for a shorter
    // list get no new data.
    while (childrenCount() < std::max(FewestRows, instantiateItemCount())) {
        const std::string name = fmt::format("{}_{}", _resourceName, childrenCount() + 1);
        AddScrollItem(*UIUtil::CreateUIInstanceObject(rowTemplate.get(), this, name));
    }
    // A jump still running would scroll the new list away from its top.
    _jump.Stop();
    ResetPosition();
    maxCount(count);
    for (const auto& row : _listRankingItem) OnUpdateItem(row->index(), *row);

    _UpdatePanelSize(count);
    Transform& content = *Scroller().content;
    // The scroll range follows the content's height, so it takes the height that _UpdatePanelSize
    // has just given the grid.
    content.SetSize({content.Size().x, rectTransform().Size().y});
    ScrollRect_Extension::ResetPosition(Scroller());
}

void UI_MainPanel_RankingGrid::AddScrollItem(SceneObject& goChild) {
    UI_ReuseGridLayoutGroup::AddScrollItem(goChild);
    _listRankingItem.push_back(goChild.GetComponentRef<UI_MainPanel_RankingItem>());
}

void UI_MainPanel_RankingGrid::OnUpdateItem(int index, ScrollItem& obj) {
    UI_ReuseGridLayoutGroup::OnUpdateItem(index, obj);
    if (index < std::ssize(_listRankingData)) {
        obj.GetComponent<UI_MainPanel_RankingItem>()->SetData(_listRankingData[static_cast<size_t>(index)]);
    }
}

void UI_MainPanel_RankingGrid::Jump(bool up) {
    _jump.Stop();
    _jump = StartRoutine(AutoScroll(up));
}

Routine UI_MainPanel_RankingGrid::AutoScroll(bool up) {
    const float origin = Scroller().Fraction().y;
    const float goal = up ? 1 : 0;
    for (float elapsed = 0; elapsed < JumpSeconds;) {
        elapsed += Time::Delta();
        Scroller().StopGliding();
        // A fraction of 1 is the top. From 0.5 upwards, 0.1 of the 0.2 seconds gives 0.75, and the
        // clamp makes the last step land exactly on the end even after a slow frame.
        Scroller().SetVerticalFraction(std::lerp(origin, goal, std::min(elapsed / JumpSeconds, 1.f)));
        co_await NextFrame();
    }
}

}  // namespace mivo
