// A block's kind, skin and drawing order.
#include "puzzle/blocks/block_item.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/box_collider.h"
#include "puzzle/blocks/block_skin.h"
#include "puzzle/blocks/sorting_order.h"
#include "puzzle/blocks/sub_block_item.h"
#include "puzzle/visuals/instances.h"
#include "ui/animation/sprite_animation_event.h"
#include "ui/effects/shake_object.h"
#include "ui/tweens/transform_tweens.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

/// By the hits that a viror has left, from one.
constexpr std::string_view VirorStates[] = {"idle", "play1", "play2", "play3"};

}  // namespace

MIVO_COMPONENT(InGameBlockItem);

// Binds the parts by child name. Some names serve two fields: Active gives both the transform and
// the shaker, and BlockAnimation both the animator and its event, so renaming one child can break
// both.
void InGameBlockItem::Describe(Fields& fields) {
    fields.Child(_col, "Collider");
    fields.Child(_ingameSortingOrder, "Main");
    fields.Child(_trActive, "Active");
    fields.Child(_shake, "Active");
    fields.Child(_blockAnimator, "BlockAnimation");
    fields.Child(_sprBlockAnimationEvent, "BlockAnimation");
    fields.Child(_spr_background_side, "Background_Side", "Active");
    fields.Child(_spr_background, "Background", "Active");
    fields.Child(_spr_icon, "Icon", "Active");
    fields.Child(_subBlock, "SubBlock");
    fields.Child(_goSelected, "Selected");
    fields.Child(_sprSeleted_Normal, "Selected_Normal");
    fields.Child(_goGuideSide.renderer, "Img_Side", "Guide");
    fields.Child(_goGuideX.renderer, "Img_X", "Guide");
    fields.Link("selectedAnims", _listSelectedAnim);
    fields.Value("selectedTint", _selectedTint);
}

void InGameBlockItem::_OnAwake() {
    UIUtil::SetActive(_col, false);
}

void InGameBlockItem::_Inner_MessageBind() {
    MessageBind(E_InGameType::InGame_BlockItem, &InGameBlockItem::BindFunction);
}

void InGameBlockItem::_Inner_MessageUnBind() {
    MessageUnBind(E_InGameType::InGame_BlockItem, &InGameBlockItem::BindFunction);
}

// Only PlayBlockAnimation messages are acted on; _data_int1 then carries the stage state.
void InGameBlockItem::BindFunction(const MessageSendInGameInfo_Basic& message) {
    if (message._data_sub_type != static_cast<int>(E_Sub_Type::PlayBlockAnimation)) return;
    PlayBlockAnimation(static_cast<E_Stage_State>(message._data_int1));
}

const BoxCollider* InGameBlockItem::Col() const {
    return _col;
}

const msDataInfoBlockSkinInfo* InGameBlockItem::Skin() const {
    return BlockSkinOf(Key());
}

void InGameBlockItem::SetData(int key, int sub_key) {
    BlockInfo.SetBlockDataInfo(key);
    BlockInfo.SetSubBlock(sub_key);
    UpdateData();
}

// Copies the whole record, the cell's index included, so the block takes on the cell that the
// record names. sub_key then replaces any cover that came with it.
void InGameBlockItem::SetData(const mivo::BlockInfo& blockInfo, int sub_key) {
    BlockInfo = blockInfo;
    BlockInfo.SetSubBlock(sub_key);
    UpdateData();
}

// Rebuilds the cell's looks from its record and resets what the last block left behind. The order
// matters: the icon is made before the viror's state is played on it, the selection is reset
// before the cover copies it, and the drawing order comes last so that it reaches the newly made
// parts.
void InGameBlockItem::UpdateData() {
    // A cell may be filled again while its last block is still on its way out.
    _hiding.Stop();
    // A lift still running would go on moving the new block toward the old balloon's goal.
    BalloonCoroutine.Stop();
    const msDataInfoBlockSkinInfo* skin = Skin();
    // A record without a skin hides the cell and drops the old skeletal icon.
    SetShown(skin != nullptr);
    UIUtil::SetActive(_trActive, true);
    if (skin) SetIcon(*skin);
    if (BlockInfo.Type() == E_Block_Type::Viror) UpdateVirorBlock(Key(), 0);
    SetBackground(false);
    UIUtil::SetActive(_blockAnimator, false);
    UIUtil::SetActive(_subBlock, false);
    _goGuideSide.Hide();
    _goGuideX.Hide();
    IsMatchCompleteAnimationing = false;
    SetSelected(false, E_Block_ResultEffectType::Normal, true);
    SetPositionToScreenPosition();
    _SetSubBlock();
    _SetGimmicBlock_Anim(BlockInfo.Type());
    SetSortingToBase();
}

void InGameBlockItem::SetShown(bool isShown) {
    UIUtil::SetActive(_ingameSortingOrder, isShown);
    if (!isShown) DropSkeletalIcon();
}

void InGameBlockItem::SetIcon(const msDataInfoBlockSkinInfo& skin) {
    DropSkeletalIcon();
    UIUtil::SetActive(_spr_icon, skin.Icon_Skeletal.empty());
    if (skin.Icon_Skeletal.empty()) return;
    SkeletalIconObj = MakeInstance(skin.Icon_Skeletal, _trActive->Object());
    // Only a balloon's tween is kept, which is why StartSway and StopSway do nothing for other
    // kinds.
    if (!SkeletalIconObj || BlockInfo.Type() != E_Block_Type::Balloon) return;
    TweenPositionForBalloon = SkeletalIconObj->GetComponent<TweenPosition>();
}

void InGameBlockItem::DropSkeletalIcon() {
    UIUtil::SetActive(SkeletalIconObj, false);
    UIUtil::DestroyObject(SkeletalIconObj.Get());
    SkeletalIconObj = {};
    TweenPositionForBalloon = {};
}

void InGameBlockItem::SetBackground(bool isDisable) {
    // Recorded before the early return, so it stays right even when there is no skin or the
    // sprites already match.
    IsDIsable = isDisable;
    const msDataInfoBlockSkinInfo* skin = Skin();
    if (!skin || _worn == std::pair(skin, isDisable)) return;
    _worn = {skin, isDisable};
    const bool isTile = skin->Icon_Skeletal.empty();
    // The disabled sprites are for tiles only; a skeletal skin keeps its normal ones whatever
    // isDisable says.
    const bool isOff = isTile && isDisable;
    UIUtil::SetActive(_spr_background, isTile);
    // A skeletal skin hides the tile's parts, save that the viror keeps its side.
    UIUtil::SetActive(_spr_background_side,
                      isTile || skin->Icon_Skeletal.find("block_viror_skeletal") != std::string::npos);
    ShowSprite(*_spr_background_side, isOff ? skin->Disable_Background_Side : skin->Background_Side);
    ShowSprite(*_spr_background, isOff ? skin->Disable_Background : skin->Background);
    ShowSprite(*_spr_icon, isOff ? skin->Disable_Icon_Sprite : skin->Icon_Sprite);
}

// Changes a viror in place: the skeletal icon that it already has is kept and only switched to
// another state.
void InGameBlockItem::UpdateVirorBlock(int key, int sub_key) {
    BlockInfo.SetBlockDataInfo(key);
    BlockInfo.SetSubBlock(sub_key);
    Animator* animator = SkeletalIconObj ? SkeletalIconObj->GetComponent<Animator>() : nullptr;
    const int hitsLeft = key - block_keys::VirorBase;
    // A key of VirorBase + 3 means three hits left and plays entry 2, "play2". Outside one to four
    // hits the animation stays as it is.
    if (animator && hitsLeft >= 1 && hitsLeft <= std::ssize(VirorStates)) animator->Restart(VirorStates[hitsLeft - 1]);
    SetSortingToBase();
    SetSelected(false, E_Block_ResultEffectType::Normal, true);
    SetPositionToScreenPosition();
}

void InGameBlockItem::_SetSubBlock() {
    const bool isCovered = !IsBlankBlock(BlockInfo) && BlockInfo.Sub_BlockInfoData;
    UIUtil::SetActive(_subBlock, isCovered);
    if (!isCovered) return;
    _subBlock->SetData(Sub_Key());
    _subBlock->SetSelected(IsSelected);
}

void InGameBlockItem::_SetGimmicBlock_Anim(E_Block_Type type) {
    // The Fate effect is made the first time that this block needs it and then kept for reuse. If
    // making it fails the entry stays empty, so the next call for that kind tries again.
    if (type == E_Block_Type::Fate && !_dic_GimmicAnim[type]) {
        SceneObject* made = MakeInstance("InGameBlockEffect_Destiny1", _spr_background->Object());
        if (made) _dic_GimmicAnim[type] = made->GetComponent<Animator>();
    }
    for (const auto& [itsType, animator] : _dic_GimmicAnim) {
        UIUtil::SetActive(animator, itsType == type);
        if (itsType == type) UIUtil::PlayAnimation(animator, E_Animation_Type::Idle);
    }
}

void InGameBlockItem::SetPositionToScreenPosition() {
    // A blank cell keeps its last screen position.
    if (!IsBlankBlock(BlockInfo)) PosToScreen = View::Current().WorldToScreen(GetTransform().Position());
}

void InGameBlockItem::SetSortingToBase() {
    // A pressed block keeps its order, so a slide that ends meanwhile does not put it back among
    // the others.
    if (_isPressed) return;
    SetSortingOrder(IsBlankBlock(BlockInfo) ? block_order::Beneath : block_order::Resting);
    if (_subBlock->IsActiveSelf()) _subBlock->SetBackgroundSideSortingOrder();
}

void InGameBlockItem::SetSortingOrder(int order) {
    // The component goes first, because the orders read from the renderers below depend on it.
    _ingameSortingOrder->SetSortingOrder(order);
    // What was instanced later is not in that component's list, so each follows the renderer that it stands for.
    const auto follow = [](AnyObject skeleton, const SpriteRenderer& renderer) {
        UIUtil::SetSkeletonAnimSortingOrder(skeleton, renderer.EffectiveOrder().order, false);
    };
    follow(SkeletalIconObj, *_spr_icon);
    for (const auto& [type, animator] : _dic_GimmicAnim) follow(animator, *_spr_background);
    // Type 0, Normal, is passed over, and the size check covers a list with fewer entries than the
    // enum.
    const auto selection = static_cast<size_t>(_curSeletedType);
    if (selection > 0 && selection < _listSelectedAnim.size())
        follow(_listSelectedAnim[selection], *_sprSeleted_Normal);
}

}  // namespace mivo
