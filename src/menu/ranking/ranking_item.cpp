/*
 * Fills one row of the ranking from a RankingData. The grid reuses its rows for other players, so
 * SetData sets each part anew, including those that only some players have. Nickname and photo
 * come from other devices and pass through the profile rules before they are shown.
 */
#include "menu/ranking/ranking_item.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/profile/profile_rules.h"
#include "ui/util/ui_util.h"

namespace mivo {

MIVO_COMPONENT(UI_MainPanel_RankingItem);

void UI_MainPanel_RankingItem::Describe(Fields& fields) {
    fields.Child(_profilePhoto, "ProfilePhoto");
    fields.Child(_rankingText, "RankingText");
    fields.Child(_rankingImage, "RankingImage");
    fields.Child(_userNickName, "UserNickName");
    fields.Child(_levelText, "Level");
    fields.Child(_background, "Background");
}

void UI_MainPanel_RankingItem::SetData(const RankingData& rankingData) {
    _userNickName->SetText(PrintableNickname(rankingData.userNickName));
    _levelText->SetText(fmt::format("LV.{}", rankingData.lastClearStageKey));
    ShowMedal(rankingData.ranking);
    _rankingText->SetText(std::to_string(rankingData.ranking));
    UIUtil::SetSprite(_profilePhoto, KnownPhoto(rankingData.profilePhoto));
    UIUtil::SetSprite(_background, rankingData.myRanking ? "ranking_listbox_green" : "ranking_listbox");
}

void UI_MainPanel_RankingItem::ShowMedal(int ranking) {
    constexpr std::string_view Medals[] = {"ranking_gold", "ranking_silver", "ranking_bronze"};
    // Ranks count from 1 and the array from 0, so rank 1 takes Medals[0] and rank 3 Medals[2].
    // Ranks 0 and 4 have none, and the image left by an earlier player is hidden.
    const bool hasMedal = ranking >= 1 && ranking <= std::ssize(Medals);
    UIUtil::SetActive(_rankingImage, hasMedal);
    if (!hasMedal) return;
    UIUtil::SetSprite(_rankingImage, Medals[ranking - 1]);
    _rankingImage->UseSpriteSize();
}

}  // namespace mivo
