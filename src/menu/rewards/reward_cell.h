// One thing of a reward, as an icon and an amount.
#pragma once

#include "data/tables/goods_tables.h"
#include "ui/screens/ui_mono_base.h"

namespace mivo {

class Image;
class Text;

/// None for a row that gives no item.
E_Item_Type ItemTypeOf(const msDataInfoRewardGroupInfo& row);
/// "x3", or how long unlimited hearts last.
std::string AmountText(const msDataInfoRewardGroupInfo& row);
int CoinsAmong(const RewardRows& rows);
/// A whole reward in one picture: its only thing, or else a box.
void ShowRewardSummary(const RewardRows& rows, Image& icon, Text& amount);

class UI_MainPopup_RemainTimeEventItem : public UIMonoBase {
public:
    /// A pooled cell that springs to `scale`, with all its parts shown. Null when the pool has none.
    static UI_MainPopup_RemainTimeEventItem* Spawn(const msDataInfoRewardGroupInfo& row, SceneObject& parent,
                                                   float scale);

    void Describe(Fields& fields) override;
    void SetData(const msDataInfoRewardGroupInfo& row);
    /// Leaves the icon alone, for a flight.
    void HideTrimmings();
    /// Back to the pool.
    void Remove();

private:
    Ref<Image> _imgIcon;
    Ref<Text> _txtAmount;
    Ref<SceneObject> _prop;
};

}  // namespace mivo
