/*
 * Dresses a block's cover in its skin and opens or closes it by fading between 1, closed, and 0,
 * open. A question cover follows the selection, while a blink cover runs a loop in which the end
 * of each fade starts the next. All of them share one tween, so a new fade cuts off the one
 * before.
 */
#include "puzzle/blocks/sub_block_item.h"

#include "base/random.h"
#include "data/data_manager.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/blocks/block_item.h"
#include "puzzle/blocks/block_skin.h"
#include "ui/tweens/fade_tweens.h"

namespace mivo {
namespace {

constexpr float PeekFade = 0.1f;
constexpr float BlinkFade = 0.5f;
constexpr float BlinkOpenSeconds = 1.5f;

}  // namespace

MIVO_COMPONENT(InGameSubBlockItem);

void InGameSubBlockItem::Describe(Fields& fields) {
    fields.Child(_sprBackground, "Background");
    fields.Child(_sprIcon, "Icon");
    fields.Child(_sprBackground_Side, "Background_Side");
}

void InGameSubBlockItem::OnCreate() {
    _tweenFade = GetComponent<TweenSpriteRendererFade>();
}

bool InGameSubBlockItem::CallByName(std::string_view operation, std::string_view) {
    if (operation == "_StartSubBlock") return _StartSubBlock(), true;
    if (operation == "_EndSubBlock") return _EndSubBlock(), true;
    if (operation == "_AutoStartSubBlock") return _AutoStartSubBlock(), true;
    return false;
}

// A kind without a skin changes only _blockInfoData; the sprites, the selection and any fade stay
// as they were.
void InGameSubBlockItem::SetData(int block_key) {
    _blockInfoData = DataManager::Instance().GetDataInfo<msDataInfoBlockInfo>(block_key);
    const msDataInfoBlockSkinInfo* skin = BlockSkinOf(block_key);
    if (!skin) return;
    ShowSprite(*_sprBackground, skin->Background);
    ShowSprite(*_sprBackground_Side, skin->Background_Side);
    ShowSprite(*_sprIcon, skin->Icon_Sprite);
    _isSelected = false;
    // Closed at once, whatever fade its last use was in.
    Fade(1, 1, 0.01f);
    // Has to follow the closing fade, since each call of Fade stops the previous one.
    _AutoStartSubBlock();
    SetBackgroundSideSortingOrder();
}

// A repeated value is ignored, so a cover opened by the press does not fade again when the block
// is then selected.
void InGameSubBlockItem::SetSelected(bool isSelected) {
    if (std::exchange(_isSelected, isSelected) == isSelected) return;
    isSelected ? _StartSubBlock() : _EndSubBlock();
}

void InGameSubBlockItem::SetBackgroundSideSortingOrder() {
    _sprBackground_Side->SetOwnOrder(DrawOrder{.order = block_order::CoverSide});
}

void InGameSubBlockItem::_StartSubBlock() {
    if (Is(E_Block_Type::Question)) Fade(1, 0, PeekFade);
}

void InGameSubBlockItem::_EndSubBlock() {
    if (Is(E_Block_Type::Question)) Fade(0, 1, PeekFade);
}

// One round is a random wait, 0.5 seconds to open, 1.5 seconds open and 0.5 seconds to close. The
// type is checked at each round, so the loop ends once the cover is used for another kind.
void InGameSubBlockItem::_AutoStartSubBlock() {
    if (!Is(E_Block_Type::Blink)) return;
    Fade(1, 0, BlinkFade, static_cast<float>(CosmeticRandom().Range(1, 5)),
         [this] { Fade(0, 1, BlinkFade, BlinkOpenSeconds, [this] { _AutoStartSubBlock(); }); });
}

// Without a tween, or while the cover is inactive, the request is dropped together with its
// callback. A blink loop cut short in this way stays still until _AutoStartSubBlock is called
// again.
void InGameSubBlockItem::Fade(float from, float to, float seconds, float delay, Callback onEnd) {
    if (!_tweenFade || !IsActive()) return;
    _tweenFade->StopAnimation();
    // Added only after the old fade has stopped, so that stopping it cannot fire the new callback.
    _tweenFade->AddEndEventCallback(this, std::move(onEnd), true);
    _tweenFade->_startValue = from;
    _tweenFade->_targetValue = to;
    _tweenFade->duration = seconds;
    _tweenFade->delay = delay;
    _tweenFade->SetData();
    _tweenFade->PlayAnimation();
}

}  // namespace mivo
