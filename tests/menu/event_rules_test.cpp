/*
 * Checks how a timed event picks, shows and grants its rewards, and which step follows the last.
 * The tests first edit the loaded data tables in place, then call the rules that read them. In the
 * reward test, the reward a step shows is compared with what the player holds after taking it and
 * passing it on in a packet.
 */
#include "menu/event/event_rules.h"

#include <gmock/gmock.h>

#include <set>

#include "data/player/player_info.h"
#include "support/screens_test.h"

namespace mivo {
namespace {

using EventRules = ScreensTest;

TEST_F(EventRules, ARandomRewardIsGrantedAsItWasShown) {
    // The step's reward becomes a toss-up between a hint and a hammer.
    DataManager& data = DataManager::Instance();
    const msDataInfoRemainTimeEventInfo& step = *RowOf({1, 1});
    std::array<msDataInfoRewardGroupInfo, 2> choices;
    for (int item = 6; msDataInfoRewardGroupInfo & choice : choices) {
        choice.RewardGiveType = E_RewardGiveType::Random;
        choice.RewardType = E_RewardType::Item;
        choice.Reward_Rate = 5000;
        choice.RewardKey = item++;
        choice.Value = 1;
    }
    // The table holds pointers into the local array, so the choices must stay alive while the
    // rounds below read the group.
    data.Dic_rewardGroup[data.GetDataInfo<msDataInfoRewardInfo>(step.RewardKey)->RewardGroup] = {&choices[0],
                                                                                                 &choices[1]};

    std::set<int> drawn;
    for (int round = 0; round < 24; ++round) {
        // The shown reward is read before TakeRewardOf, and the item count before ReceiveReward,
        // so a draw that differed from the shown one would leave the count of `shown` unchanged.
        const int shown = RewardOf(step).at(0)->RewardKey;
        const int before = msPlayerInfo::Instance().ItemsLeft(shown);
        const auto packet = std::make_shared<RewardInfoPacket>();
        packet->list_RewardGroup = TakeRewardOf(step);
        PlayerData().ReceiveReward(step.RewardKey, msReward_Reason::Packet_RemainTimeEvent, packet, {});
        EXPECT_EQ(msPlayerInfo::Instance().ItemsLeft(shown), before + 1);
        drawn.insert(shown);
    }
    // Items 6 and 7 have equal rates. Independent draws would give 24 equal rounds only about once
    // in eight million, so a single item here means the draw is never renewed.
    EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(EventRules, TheLastStepOfASeriesWithNoSuccessorRepeats) {
    DataManager::Instance().Other_data.Dic_RemainTimeEvent_NextGroup.clear();
    // With no next group listed, {1, 5, 360} becomes {1, 5, 0}: the same step, its time started
    // over.
    const RemainTimeEventInfo next = StepAfter({1, 5, 360});
    EXPECT_EQ(std::tuple(next.group, next.step, next.cumulativeTime), std::tuple(1, 5, 0));
}

}  // namespace
}  // namespace mivo
