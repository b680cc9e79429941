/*
 * Shows a combo's number near a block, with its sounds. SetData prepares one whole showing, and
 * the end of the fade gives the badge up. As a pooled badge may have been shown before, SetData
 * sets scale, position, picture and coin afresh.
 */
#include "stage_ui/panel/combo_badge.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_manager.h"
#include "engine/widgets/image.h"
#include "puzzle/blocks/block_item.h"
#include "ui/sound/sound_manager.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

void PlaySoundNamed(std::string_view name) {
    // A name that SOUND_LIST lacks plays nothing.
    if (const auto sound = ParseEnum<SOUND_LIST>(name)) SoundManager::Instance().PlayEFXSound(*sound);
}

/// The notes climb for ten steps and then begin again.
void PlayComboSounds(int comboCount) {
    // Counts 1, 10 and 11 give the steps 1, 10 and 1.
    const int step = (comboCount + 9) % 10 + 1;
    PlaySoundNamed(fmt::format("InGame_Block_Combo{}", step));
    if (step % 3 == 0) PlaySoundNamed(fmt::format("InGame_Block_ComboChain{}", step));
    // Named by the whole count, not the step: 20 asks for InGame_Combo_Fever_20.
    if (step == 10) PlaySoundNamed(fmt::format("InGame_Combo_Fever_{}", comboCount));
}

}  // namespace

MIVO_COMPONENT(UI_InGameCombo);

void UI_InGameCombo::Describe(Fields& fields) {
    fields.Child(_imgComboCount, "ComboCount");
    fields.Child(_tweenFade, "Main");
    fields.Child(_coin2, "UI_MainPanel_CoinSpin2");
}

void UI_InGameCombo::_OnAwake() {
    _tweenFade->endEvent.Add(this, [this] { UIUtil::DestroyGameObject(this); });
}

void UI_InGameCombo::SetData(int comboCount, const InGameBlockItem& block) {
    // 360 - 130 = 230, so a block at x = 300 gets its badge at 230, where its outer edge just
    // meets the screen's.
    constexpr float Reach = SCREEN_HALF_WIDTH - OBJECT_HALF_WIDTH;
    const Vec2 at = block.GetTransform().Position();
    GetTransform().SetScale(1);
    GetTransform().SetPosition({std::clamp(at.x, -Reach, Reach), at.y + 10});
    UIUtil::SetSprite(_imgComboCount, fmt::format("combo_num_{:02}", comboCount));
    _coin2->SetActive(DataManager::Instance().GetRewardValuebyCombo(comboCount) == 2);
    PlayComboSounds(comboCount);
}

}  // namespace mivo
