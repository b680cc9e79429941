// The level-up box and its gauge.
#include "data/player/packets.h"
#include "data/player/player_info.h"
#include "data/text/game_text.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/home/home_rules.h"
#include "menu/home/home_tab.h"
#include "ui/sound/sound_manager.h"
#include "ui/util/ui_motion.h"
#include "ui/widgets/ui_button.h"

namespace mivo {

// Draws the level-up box in its two looks, due and not yet due, and moves its gauge.
// _SetLevelUpReward works out the fill and either sets it at once or lets a routine run it up; the
// look changes and the callback runs only when the gauge has arrived. After a game,
// _Co_LevelUpBoxProduction chooses which box to show and then sends the arrival on to the
// tutorial.
void UI_MainPanel_HomeTab::DescribeLevelUpBox(Fields& fields) {
    constexpr std::string_view Box = "LevelRewardBox";
    fields.Child(_goLevelUpReachard, "Reachard", Box);
    fields.Child(_btnLevelUpReachard, "Reachard", Box);
    fields.Child(_btnLevelUpBox, "Box", Box);
    fields.Child(_txtReach, "Reach_Text", Box);
    fields.Child(_txtLevelReward, "Button_Text", Box);
    fields.Child(_aniRewardBox, "Reward_Ani", Box);
    fields.Child(_imgLevelReward, "Slider", Box);
    fields.Child(_imgGaugeLight, "GaugeLight", Box);
}

void UI_MainPanel_HomeTab::SetLevelUpReward(int clearStageKey, int reward_key) {
    // The look is set here as well, since the call below changes it only after the gauge has run.
    _SetLevelUpRewardUIInformation(clearStageKey, reward_key > 0);
    _SetLevelUpReward(clearStageKey, reward_key, true, {}, EmptyBoxGauge);
}

void UI_MainPanel_HomeTab::_SetLevelUpReward(int clearStageKey, int rewardKey, bool isAnimated, Callback callback,
                                             std::optional<float> start) {
    _txtReach->SetKey("Text_UI_HomeTab_Reach");
    const bool isDue = rewardKey > 0;
    // After stage 14 the fill is 0.1 + 0.8 * 5 / 10 = 0.5. After 19 it is 0.9 if the run is
    // animated and a box is due, otherwise 0.1.
    const float end = BoxGaugeFill(clearStageKey, isAnimated && isDue);
    // Captures by value, because the gauge's routine calls it after this method has returned.
    const Callback arrived = [=, this] {
        _SetLevelUpRewardUIInformation(clearStageKey, isDue);
        if (callback) callback();
    };
    if (isAnimated) {
        return Restart(_coGauge, _Co_LevelUpBoxGaugeUp(start.value_or(_imgLevelReward->amount), end, arrived));
    }
    _imgLevelReward->amount = end;
    arrived();
}

void UI_MainPanel_HomeTab::_SetLevelUpRewardUIInformation(int clearStageKey, bool isDue) {
    // Both Reachard fields are looked up under the same name, so this also shows or hides the
    // button that tells the stage to reach.
    _goLevelUpReachard->SetActive(!isDue);
    _btnLevelUpBox->SetActive(isDue);
    UIUtil::PlayAnimation(_aniRewardBox, isDue ? E_Animation_Type::Idle : E_Animation_Type::Play3);
    _txtLevelReward->SetText(GameText("Text_LevelUp_Reward2", BoxStage(clearStageKey, isDue)));
}

Routine UI_MainPanel_HomeTab::_Co_LevelUpBoxGaugeUp(float start, float end, Callback callback) {
    // A start above the end, such as 0.9 left from the last box with 0.5 to reach, drops straight
    // to the end.
    _imgLevelReward->amount = std::min(start, end);
    while (_imgLevelReward->amount < end) {
        // The cap makes the last step land exactly on the end, which stops the loop.
        _imgLevelReward->amount = std::min(_imgLevelReward->amount + 0.01f, end);
        co_await Seconds(0.02);
    }
    UIUtil::StartBoomParticle(_btnLevelUpReachard, 20);
    _imgGaugeLight->color = Color{};
    UIUtil::SetActive(_imgGaugeLight, true);
    UIUtil::FadeInOut(_imgGaugeLight, 0, 0.5f, [light = _imgGaugeLight] { UIUtil::SetActive(light, false); });
    co_await Seconds(0.5);
    callback();
}

Routine UI_MainPanel_HomeTab::_Co_LevelUpBoxProduction() {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    // Three cases: no box from this game, a first box to celebrate, or an older box still waiting,
    // which is drawn as of the stage before this game.
    const int waiting = _resultInfo->prev_levelup_reward_key;
    if (_resultInfo->levelup_reward_key == 0) {
        _SetLevelUpReward(player.Last_ClearStageKey, player.LevelUpRewardKey, true);
    } else if (waiting == 0) {
        _SetLevelUpReward(player.Last_ClearStageKey, player.LevelUpRewardKey, true, [this] { CelebrateBox(); });
    } else {
        _SetLevelUpReward(_resultInfo->cur_stage_key - 1, waiting, true);
    }
    // A fixed wait; it does not follow the gauge, which runs in a routine of its own.
    co_await Seconds(1.25);
    _ChangeState(E_Production_State::Tutorial);
}

void UI_MainPanel_HomeTab::CelebrateBox() {
    // Called once the gauge has arrived and the box button is shown, so the particles have
    // something visible to burst from.
    UIUtil::StartBoomParticle(_btnLevelUpBox, 3);
    _btnLevelUpBox->PlayActionAnimation();
    SoundManager::Instance().PlayEFXSound(SOUND_LIST::UI_Reward_Show);
}

}  // namespace mivo
