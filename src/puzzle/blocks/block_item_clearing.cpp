// How a block leaves the board.
#include <algorithm>

#include "engine/animation/animator.h"
#include "puzzle/blocks/block_item.h"
#include "puzzle/blocks/sorting_order.h"
#include "puzzle/manager/ingame_manager.h"
#include "puzzle/visuals/instances.h"
#include "ui/tweens/transform_tweens.h"

namespace mivo {
namespace {

using enum E_Block_ResultEffectType;

constexpr std::string_view NormalEffect = "InGameBlockEffect1_Skeletal";

constexpr std::pair<E_Block_ResultEffectType, std::string_view> EffectTemplates[] = {
    {Target_Missile, "InGameBlockEffect_Missile"},
    {Target_Hammer, "InGameBlockEffect_Hammer"},
    {Target_Hint, "InGameBlockEffect_Hint2"},
    {Target_SlingShot, "InGameBlockEffect_Missile"},
    {Destiny_Happy, "InGameBlockEffect_Destiny2"},
    {Destiny_Sad, "InGameBlockEffect_Destiny3"},
    {Hint, "InGameBlockEffect_Hint1"},
    {E_Block_ResultEffectType::Time, "InGameBlockEffect_Time1"},
    {Viror, "InGameBlockEffect_Viror"},
    {Coin, "InGameBlockEffect_Coin"},
    {Balloon, "InGameBlockEffect_balloonEffect"},
    {Gimmic1, "InGameBlockEffect_gimmic1"},
    {Gimmic2, "InGameBlockEffect_gimmic2"},
};

// A type missing from the table, such as Normal, gets NormalEffect.
std::string_view TemplateOf(E_Block_ResultEffectType type) {
    for (const auto& [itsType, name] : EffectTemplates) {
        if (itsType == type) return name;
    }
    return NormalEffect;
}

}  // namespace

// Empties the record at once, so the cell counts as blank even while a totem or a balloon is still
// in sight.
void InGameBlockItem::CollectBlockClear(std::span<const E_Block_ResultEffectType> types) {
    const auto has = [&](E_Block_ResultEffectType type) { return std::ranges::count(types, type) > 0; };
    SetSelected(false);
    TouchUp();
    BlockInfo.BlockInfoData = BlockInfo.Sub_BlockInfoData = nullptr;
    IsMatchCompleteAnimationing = false;
    // A balloon in the list silences the effects of the other types in it too.
    if (!has(Balloon)) PlayBlockEffect(types);
    _hiding.Stop();
    if (has(Totem) || has(Balloon)) {
        // A totem stays for 1 second and a balloon for 2; with both in the list the totem's 1
        // applies.
        _hiding = StartRoutine(HideAfter(has(Totem) ? 1 : 2));
    } else {
        SetShown(false);
    }
}

// While this waits, IsLeaving holds and the grid starts no slide for the block. Hiding also
// destroys the skeletal icon, so a totem's closing animation has only this long to play.
Routine InGameBlockItem::HideAfter(float seconds) {
    co_await Seconds(seconds);
    SetShown(false);
}

// Each type but None raises the order of the next by 10. Coin, None, Hint get orders 0 and 10 for
// the two that play; a totem plays no separate effect but still takes a step.
void InGameBlockItem::PlayBlockEffect(std::span<const E_Block_ResultEffectType> types) {
    int order = 0;
    for (const E_Block_ResultEffectType type : types) {
        if (type == None) continue;
        if (type == E_Block_ResultEffectType::Time) TellPanel(E_Panel_Sub_Type::ShowTimePlusEffect);
        if (type != Totem) {
            PlayEffect(type, order);
        } else if (Animator* animator = SkeletalIconObj ? SkeletalIconObj->GetComponent<Animator>() : nullptr) {
            animator->SetTrigger("Destroy");
        }
        order += 10;
    }
}

void InGameBlockItem::PlayEffect(E_Block_ResultEffectType type, int order) {
    const std::string_view name = TemplateOf(type);
    SceneObject* effect = PlayEffectAt(name, GetTransform());
    if (!effect) return;
    // For the second effect in a list, order 10, the component gets 110 and the skeleton 10, or
    // 410 if it is a viror's.
    if (auto* stack = effect->GetComponent<InGameSortingOrder>()) stack->SetSortingOrder(order + 100);
    if (type == Viror) effect->GetTransform().SetScale(GetTransform().Scale() * 1.2f);
    UIUtil::SetSkeletonAnimSortingOrder(effect, type == Viror ? order + 400 : order);
    const InGameManager* manager = InGameManager::Current();
    // Compared by template name, so a type that falls back to NormalEffect also gets the combo
    // animation once the count is above 1.
    if (name == NormalEffect && manager && manager->comboCount() > 1) {
        UIUtil::PlayAnimation(effect->GetComponent<Animator>(), E_Animation_Type::Play1);
    }
}

// Stopping first puts the icon back at its local origin, so each swing starts from there.
void InGameBlockItem::StartSway() {
    StopSway();
    if (TweenPositionForBalloon) TweenPositionForBalloon->PlayAnimation();
}

void InGameBlockItem::StopSway() {
    if (!TweenPositionForBalloon) return;
    TweenPositionForBalloon->StopAnimation();
    TweenPositionForBalloon->GetTransform().SetLocalPosition(Vec2(0));
}

}  // namespace mivo
