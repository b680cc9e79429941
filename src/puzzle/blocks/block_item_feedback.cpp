// How a block answers the player's finger and the stage's state.
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/box_collider.h"
#include "puzzle/blocks/block_item.h"
#include "puzzle/blocks/block_skin.h"
#include "puzzle/blocks/sorting_order.h"
#include "puzzle/blocks/sub_block_item.h"
#include "ui/animation/sprite_animation_event.h"
#include "ui/effects/shake_object.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

constexpr float PressedScale = 1.5f;
/// In heights of the block, so that it shows above the finger.
constexpr float PressedLift = 0.65f;

// The result is also used as an index into _listSelectedAnim, so that list has to keep the order
// of E_Seleted_Type. Effects without a highlight of their own fall back to Normal.
InGameBlockItem::E_Seleted_Type SelectionFor(E_Block_ResultEffectType type) {
    using enum InGameBlockItem::E_Seleted_Type;
    switch (type) {
        case E_Block_ResultEffectType::Target_Missile: return Missile;
        case E_Block_ResultEffectType::Target_Hint: return Hint;
        case E_Block_ResultEffectType::Target_SlingShot: return SlingShot;
        default: return Normal;
    }
}

}  // namespace

// Does nothing when the state is already as asked, unless isInit forces the colours, highlight and
// cover to be set again. On deselection the type is ignored and Normal is stored.
void InGameBlockItem::SetSelected(bool isSelected, E_Block_ResultEffectType type, bool isInit) {
    if (!isInit && isSelected == IsSelected) return;
    IsSelected = isSelected;
    _curSeletedType = isSelected ? SelectionFor(type) : E_Seleted_Type::Normal;
    _spr_background->color = _spr_background_side->color = isSelected ? _selectedTint : Color{};
    if (_subBlock->IsActiveSelf()) _subBlock->SetSelected(isSelected);
    // An animator that is shown begins with its first state.
    _goSelected->SetActive(false);
    // Leaves one highlight switched on, the one whose index equals the type. This happens while
    // the parent is hidden, so nothing shows until the right one is chosen.
    for (int i = 0; i < std::ssize(_listSelectedAnim); ++i) {
        UIUtil::SetActive(_listSelectedAnim[i], i == static_cast<int>(_curSeletedType));
    }
    _goSelected->SetActive(isSelected);
    // A block that is still lifted is put back down on every change of selection; one that is not
    // pressed is left as it is.
    TouchUp();
}

// The exchange sets the flag and yields its old value, so a second press before a release changes
// nothing. The cover opens here already, before the block counts as selected.
void InGameBlockItem::TouchDown() {
    if (std::exchange(_isPressed, true)) return;
    if (_shake->p_isShaking()) _shake->StopShake();
    // With a collider 100 high, the visible part goes up by 65 local units.
    _trActive->SetLocalPosition({0, _col->size.y * PressedLift});
    GetTransform().SetScale(PressedScale);
    SetSortingOrder(block_order::UnderFinger);
    if (_subBlock->IsActiveSelf()) _subBlock->SetSelected(true);
}

// Undoes the lift, the scale and the sorting order, and only after a TouchDown, so callers need
// not check first. The cover stays open, as closing it is left to SetSelected.
void InGameBlockItem::TouchUp() {
    if (!std::exchange(_isPressed, false)) return;
    _trActive->SetLocalPosition(Vec2(0));
    GetTransform().SetScale(1);
    SetSortingToBase();
}

// The sprite is loaded at the first call and then kept, so a later name has no effect while one is
// set. Hiding starts a fade of 0.3 seconds, and asking again during that fade does not restart it.
void InGameBlockItem::GuideMark::Show(bool isActive, std::string_view spriteName) {
    if (!renderer->sprite) ShowSprite(*renderer, spriteName);
    if (isActive) {
        // Ends a running fade, which would otherwise switch the mark off again when it completes,
        // and brings back the colour that it had thinned.
        Hide();
        UIUtil::SetActive(renderer, true);
    } else if (!fade.IsRunning()) {
        fade = Tweens::Fade(*renderer, 0, 0.3f).OnComplete([this] { Hide(); });
    }
}

void InGameBlockItem::GuideMark::Hide() {
    fade.Kill();
    renderer->color = {};
    UIUtil::SetActive(renderer, false);
}

void InGameBlockItem::SetGuideSide(bool isActive) {
    _goGuideSide.Show(isActive, "guide_02");
}

void InGameBlockItem::SetGuideX(bool isActive) {
    _goGuideX.Show(isActive, "guide_x");
}

void InGameBlockItem::PlayShakeObject() {
    _shake->StartShake();
}

void InGameBlockItem::PlayBounceObject() {
    // It is the visible part that swells, as the block's own scale belongs to the finger.
    _bounce.Rewind();
    _bounce = Tweens::PunchScale(_ingameSortingOrder->GetTransform(), Vec2(0.3f), 0.3f, 1, 0).Loop(2);
}

// There is no separate flag: PlayBlockAnimation switches the animator's object on and Uncover
// switches it off.
bool InGameBlockItem::IsBlockAnimationing() const {
    return IsClearable() && _blockAnimator->Object().IsActive();
}

// Swaps the face and its cover for the animator. Ready holds Play1 still at speed 0, Playing runs
// it and then uncovers the face, and other states run Play2 with the face left hidden.
void InGameBlockItem::PlayBlockAnimation(E_Stage_State state) {
    if (IsBlankBlock(BlockInfo)) return;
    // Without this, an Uncover left from an earlier run could fire at the end of Play2 and bring
    // the face back.
    _sprBlockAnimationEvent->ClearStartEvent();
    _sprBlockAnimationEvent->ClearEndEvent();
    TouchUp();
    // TouchUp resets the position only for a pressed block, so it is set here for the others too.
    _trActive->SetLocalPosition(Vec2(0));
    UIUtil::SetActive(_trActive, false);
    UIUtil::SetActive(_subBlock, false);
    UIUtil::SetActive(_blockAnimator, true);
    const bool appears = state == E_Stage_State::Playing || state == E_Stage_State::Ready;
    _blockAnimator->speed = state == E_Stage_State::Ready ? 0 : 1;
    UIUtil::PlayAnimation(_blockAnimator, appears ? E_Animation_Type::Play1 : E_Animation_Type::Play2);
    if (state != E_Stage_State::Playing) return;
    _sprBlockAnimationEvent->AddEndEvent(
        this, [this](const AnimationEvent&) { Uncover(); }, true);
}

void InGameBlockItem::Uncover() {
    UIUtil::SetActive(_trActive, true);
    UIUtil::SetActive(_blockAnimator, false);
    _SetSubBlock();
    if (BlockInfo.Type() == E_Block_Type::Viror) UpdateVirorBlock(Key(), 0);
    // The cover has turned edge on; the face completes the turn.
    _trActive->SetScale({0.15f, 1.08f});
    // The width grows from 0.15 to 1 while the height settles from 1.08; OutBack runs slightly
    // past the target before it comes to rest.
    Tweens::Scale(*_trActive, Vec2(1), 0.18f).With(Ease::OutBack);
}

}  // namespace mivo
