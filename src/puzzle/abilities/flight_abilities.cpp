/*
 * Turns an ability's details into missiles or stones, one for each block of the pairs drawn for
 * it. Both abilities arm the board and hand their pairs to Fire, which splits them into
 * single-block targets, starts a flight at each and queues the target straight away. A target's
 * IsAnimationing flag stays up from launch to landing. The caller's callback travels on a target
 * of the last pair, or runs at once when there is nothing to fire at.
 */
#include "puzzle/abilities/flight_abilities.h"

#include <algorithm>

#include "puzzle/manager/ingame_manager.h"
#include "puzzle/visuals/flights.h"
#include "puzzle/visuals/instances.h"

namespace mivo {
namespace {

using Effect = E_Block_ResultEffectType;

// Multiplied by the shot's number, so missiles leave one after another: shot 0 waits 0, shot 1
// waits 0.2 and shot 2 waits 0.4.
constexpr float MissileInterval = 0.2f;
constexpr float StoneDelay = 0.25f;

// Details whose counts are all zero fail here, because the callers' loops would skip each of them
// and the callback would not run.
bool CanFire(AbilityDetails details, const AbilityArgument& arg) {
    return arg.parent && arg.startPoint && std::ranges::any_of(details, &InGameAbilityDetailInfo::value);
}

void TakeAim(E_InGameItem_Type item) {
    TellBoard(E_Board_Sub_Type::DIsconnectCurSelectedPairBlock);
    ArmBoard(item);
}

/// Queues each block of the whole pairs by itself, behind a flight that `launch` starts: it gets the flight, its
/// target, how many went before it, and what to call on landing. `onEnd` runs when the last pair is struck.
template <class Flight, class Launch>
void Fire(const std::vector<InGamePairBlock>& pairs, Effect effect, std::string_view name, const AbilityArgument& arg,
          const Callback& onEnd, Launch launch) {
    PairBatch targets;
    for (const InGamePairBlock& pair : pairs) {
        if (!pair.IsFull()) continue;
        for (InGameBlockItem* block : pair.Members())
            targets.push_back(std::make_shared<InGamePairBlock>(block, nullptr));
    }
    if (targets.empty()) return onEnd();
    // Each full pair adds two targets, so there are at least two here. Three pairs give six, and
    // the callback goes on index 4, the first block of the third pair.
    targets[targets.size() - 2]->SetCollectCallBack(onEnd);
    for (int shot = 0; const PairPtr& target : targets) {
        target->SetBlockResultEffectType(effect);
        // With none left in the pool the block is cleared unseen, rather than hold the queue up for ever.
        if (auto* flight = TakeFromPool<Flight>(name, *arg.parent, {2, 4, 20})) {
            // The flag goes up before the launch, so that a landing can only lower it afterwards.
            // The landing callback shares ownership of the target, which keeps it alive until
            // then.
            target->IsAnimationing = true;
            flight->SetStartPoint(arg.startPoint);
            launch(*flight, *target->Pair_block1, shot++, [target] { target->IsAnimationing = false; });
        }
        TellBoard(E_Board_Sub_Type::AddQueueClearPairBlocks, 0, PairBatch{target});
    }
}

}  // namespace

void InGameAbility_Missile::_ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb,
                                          const AbilityArgument& arg) {
    if (!CanFire(listApplyInfo, arg)) return cb();
    for (const auto& [blockKey, count] : listApplyInfo) {
        // Zero must be skipped, since the collector reads a count of 0 as all pairs.
        if (count != 0) _Apply_Missile(blockKey, count, cb, arg);
    }
}

void InGameAbility_Missile::_Apply_Missile(int blockKey, int count, const Callback& cb,
                                           const AbilityArgument& arg) const {
    // This comes before Fire, which runs onEnd at once when it has no targets; in the other order
    // the board would stay armed.
    TakeAim(E_InGameItem_Type::Missile);
    const auto onEnd = [cb] {
        cb();
        ArmBoard(E_InGameItem_Type::Count);
    };
    const auto launch = [](InGameMissileItem& missile, InGameBlockItem& target, int shot, Callback onLanding) {
        missile.Init(target, Effect::Target_Missile, MissileInterval * static_cast<float>(shot), std::move(onLanding));
    };
    Fire<InGameMissileItem>(_CollectApplyAbilityPairBlock(blockKey, count), Effect::Target_Missile, "InGameMissileItem",
                            arg, onEnd, launch);
}

void InGameAbility_SlingShot_Target::_ApplyAbility(int, AbilityDetails listApplyInfo, const Callback& cb,
                                                   const AbilityArgument& arg) {
    if (!CanFire(listApplyInfo, arg)) return cb();
    for (const auto& [blockKey, count] : listApplyInfo) {
        if (count != 0) _Apply_SlingTarget(_CollectApplyAbilityPairBlock(blockKey, count), cb, arg);
    }
}

void InGameAbility_SlingShot_Target::Apply_SlingTarget(InGameBlockItem& item, const Callback& cb, SceneObject* parent,
                                                       SceneObject* startPoint) const {
    const std::optional<InGamePairBlock> pair = PairUp(item);
    if (!pair || !parent || !startPoint) return cb();
    _Apply_SlingTarget({*pair}, cb, {.parent = parent, .startPoint = startPoint});
}

void InGameAbility_SlingShot_Target::_Apply_SlingTarget(const std::vector<InGamePairBlock>& pairs, const Callback& cb,
                                                        const AbilityArgument& arg) {
    TakeAim(E_InGameItem_Type::SlingShot);
    const auto onEnd = [cb] {
        cb();
        ArmBoard(E_InGameItem_Type::Count);
        TellPanel(E_Panel_Sub_Type::SetActiveComboBonus, 0);
    };
    const auto launch = [](InGameSlingShotItem& stone, InGameBlockItem& target, int shot, Callback onLanding) {
        // Unlike the missiles, the stones all get the same delay, and only shot 0 is flagged.
        stone.Init(target, Effect::Target_SlingShot, StoneDelay, shot == 0, std::move(onLanding));
    };
    Fire<InGameSlingShotItem>(pairs, Effect::Target_SlingShot, "InGameSlingShotItem", arg, onEnd, launch);
    if (!pairs.empty()) InGameManager::Instance().PlayCharacterAnimation(E_CharacterAnimation_Type::Shot3);
}

}  // namespace mivo
