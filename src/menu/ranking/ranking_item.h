// One row of the ranking.
#pragma once

#include <string>

#include "ui/widgets/scroll_item.h"

namespace mivo {

class Image;
class Text;

struct RankingData {
    /// From 1.
    int ranking = 0;
    int lastClearStageKey = 0;
    /// These two are whatever another player's device wrote.
    std::string userNickName;
    std::string profilePhoto;
    bool myRanking = false;
};

class UI_MainPanel_RankingItem : public ScrollItem {
public:
    void Describe(Fields& fields) override;
    void SetData(const RankingData& rankingData);
    void UpdateItem(std::uint64_t) override {}

private:
    void ShowMedal(int ranking);

    Ref<Image> _profilePhoto;
    Ref<Text> _rankingText;
    Ref<Image> _rankingImage;
    Ref<Text> _userNickName;
    Ref<Text> _levelText;
    Ref<Image> _background;
};

}  // namespace mivo
