/*
 * Turns the answer of the ranking query into rows for the grid and shows whether it is empty or
 * has failed. SetRankingData takes each answer, and OnFrame keeps the two jump buttons in step
 * with the scroll position. The buttons themselves only pass their presses to the grid.
 */
#include "menu/ranking/ranking_tab.h"

#include "data/player/player_info.h"
#include "menu/ranking/ranking_grid.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPanel_RankingTab);

namespace {

std::vector<RankingData> Ranked(const FireBaseFireStore_Proccess::RankingInfos& records) {
    const std::string ownUid = std::to_string(msPlayerInfo::Instance().Uid);
    std::vector<RankingData> list;
    for (const auto& [id, record] : records) {
        // The rank is the place in the order of the records: the first finds an empty list and
        // gets 1. The records must therefore arrive already sorted.
        list.push_back({.ranking = static_cast<int>(list.size()) + 1,
                        .lastClearStageKey = record.lastClearStageKey,
                        .userNickName = record.userNickName,
                        .profilePhoto = record.profilePhoto,
                        .myRanking = record.uid == ownUid});
    }
    return list;
}

}  // namespace

void UI_MainPanel_RankingTab::Describe(Fields& fields) {
    fields.Child(_grid, "Grid", "RankingScroll");
    fields.Child(_btnUp, "UpButton");
    fields.Child(_btnDown, "DownButton");
    fields.Child(_goWaiting, "Waiting");
    fields.Child(_goEmpty, "Empty");
    fields.Child(_goFailed, "Failed");
}

void UI_MainPanel_RankingTab::_OnAwake() {
    _btnUp->onClick.Add(this, [this] { _OnHandle_Up(); });
    _btnDown->onClick.Add(this, [this] { _OnHandle_Down(); });
}

void UI_MainPanel_RankingTab::SetRankingData(bool success,
                                             const FireBaseFireStore_Proccess::RankingInfos& rankingDatas) {
    if (success) _grid->RefreshList(Ranked(rankingDatas));
    _goWaiting->SetActive(false);
    _goFailed->SetActive(!success);
    // After a failure only the failure notice shows, even if there is no earlier list to fall back
    // on.
    _goEmpty->SetActive(success && _grid->IsEmpty());
}

void UI_MainPanel_RankingTab::OnFrame() {
    // Below item 20 both buttons are hidden, from 20 to 980 both show, and past 980 only the one
    // upwards is left.
    _btnUp->SetActive(!_grid->HideUpButton());
    _btnDown->SetActive(!_grid->HideDownButton());
}

void UI_MainPanel_RankingTab::_OnHandle_Up() {
    _grid->UpButtonClick();
}

void UI_MainPanel_RankingTab::_OnHandle_Down() {
    _grid->DownButtonClick();
}

}  // namespace mivo
