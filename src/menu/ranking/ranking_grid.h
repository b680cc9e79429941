// The ranking's list, which shows a thousand players with a screenful of rows.
#pragma once

#include <string>
#include <vector>

#include "menu/ranking/ranking_item.h"
#include "ui/widgets/ui_reuse_grid_layout_group.h"

namespace mivo {

class ScrollView;

class UI_MainPanel_RankingGrid : public UI_ReuseGridLayoutGroup {
public:
    void Describe(Fields& fields) override;
    /// Shows the list from its top. Without the rows' template it leaves all as it was.
    void RefreshList(std::vector<RankingData> list);
    void AddScrollItem(SceneObject& goChild) override;
    void OnUpdateItem(int index, ScrollItem& obj) override;
    bool IsEmpty() const { return _listRankingData.empty(); }

    /// Runs to one end of the list.
    Routine AutoScroll(bool up);
    void UpButtonClick() { Jump(true); }
    void DownButtonClick() { Jump(false); }
    bool HideUpButton() const { return currentItemNo() < FirstJumpItem; }
    bool HideDownButton() const { return HideUpButton() || currentItemNo() > LastJumpItem; }

private:
    static constexpr int FewestRows = 15;
    static constexpr int FirstJumpItem = 20;
    static constexpr int LastJumpItem = 980;
    static constexpr float JumpSeconds = 0.2f;

    ScrollView& Scroller() const;
    void Jump(bool up);

    std::string _resourceName = "UI_MainPanel_RankingItem";
    std::vector<Ref<UI_MainPanel_RankingItem>> _listRankingItem;
    std::vector<RankingData> _listRankingData;
    RoutineHandle _jump;
};

}  // namespace mivo
