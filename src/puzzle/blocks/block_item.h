// One cell of the board: it holds the cell's record and shows it.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/animation/tween.h"
#include "puzzle/ingame_mono_base.h"
#include "puzzle/rules/block_info.h"
#include "puzzle/stage_messages.h"

namespace mivo {

class Animator;
class BoxCollider;
class InGameSortingOrder;
class InGameSubBlockItem;
class ShakeObject;
class SpriteAnimationEvent;
class SpriteRenderer;
class TweenPosition;

/// The base drawing orders of a block.
namespace block_order {
constexpr int Beneath = 10;
constexpr int Resting = 20;
constexpr int CoverSide = 21;
constexpr int Mismatched = 22;
constexpr int UnderFinger = 730;
}  // namespace block_order

class InGameBlockItem : public InGameMonoBase {
public:
    using E_Sub_Type = E_Block_Sub_Type;
    MIVO_MEMBER_ENUM(E_Seleted_Type, Normal, Hint, Missile, SlingShot, Count);

    void Describe(Fields& fields) override;

    int Key() const { return BlockInfo.Key(); }
    int Sub_Key() const { return BlockInfo.Sub_Key(); }
    int IndexX() const { return BlockInfo.IndexX; }
    int IndexY() const { return BlockInfo.IndexY; }
    Cell Index() const { return BlockInfo.Index(); }
    bool IsClearable() const { return BlockInfo.IsClearable(); }
    const BoxCollider* Col() const;
    /// A clearable block that is covered, or being uncovered.
    bool IsBlockAnimationing() const;
    /// Cleared, but still in sight: a totem or a balloon on its way out.
    bool IsLeaving() const { return _hiding.IsRunning(); }

    // Its kind and its looks.

    void SetData(int key, int sub_key);
    void SetData(const mivo::BlockInfo& blockInfo, int sub_key);
    void UpdateData();
    void SetBackground(bool isDisable);
    void UpdateVirorBlock(int key, int sub_key);
    void SetBlockIndex(int x, int y) { BlockInfo.SetBlockIndex(x, y); }
    void SetPositionToScreenPosition();
    void SetSortingToBase();
    void SetSortingOrder(int order);

    // Its answers to the player.

    void SetSelected(bool isSelected, E_Block_ResultEffectType type = E_Block_ResultEffectType::Normal,
                     bool isInit = false);
    void TouchDown();
    void TouchUp();
    void SetGuideSide(bool isActive);
    void SetGuideX(bool isActive);
    void PlayShakeObject();
    void PlayBounceObject();
    /// Playing uncovers the block; the other states cover it.
    void PlayBlockAnimation(E_Stage_State state);

    // Its end.

    /// The cell becomes blank.
    void CollectBlockClear(std::span<const E_Block_ResultEffectType> types);
    void CollectBlockClear(E_Block_ResultEffectType type) { CollectBlockClear({&type, 1}); }
    void PlayBlockEffect(std::span<const E_Block_ResultEffectType> types);
    void PlayBlockEffect(E_Block_ResultEffectType type) { PlayBlockEffect({&type, 1}); }

    /// A rising balloon swings from side to side.
    void StartSway();
    void StopSway();

    mivo::BlockInfo BlockInfo;
    /// A numbered block whose turn has not come.
    bool IsDIsable = false;
    bool IsSelected = false;
    /// It has been matched or aimed at, and waits to be cleared: nothing else may take it.
    bool IsMatchCompleteAnimationing = false;
    Vec2 PosToScreen{0};
    Ref<TweenPosition> TweenPositionForBalloon;
    Ref<SceneObject> SkeletalIconObj;
    RoutineHandle BalloonCoroutine;

protected:
    void _OnAwake() override;
    void _Inner_MessageBind() override;
    void _Inner_MessageUnBind() override;

private:
    /// One of the marks of a failed pair.
    struct GuideMark {
        void Show(bool isActive, std::string_view spriteName);
        void Hide();

        Ref<SpriteRenderer> renderer;
        Tween fade;
    };

    void BindFunction(const MessageSendInGameInfo_Basic& message);
    const msDataInfoBlockSkinInfo* Skin() const;
    void SetShown(bool isShown);
    void SetIcon(const msDataInfoBlockSkinInfo& skin);
    void DropSkeletalIcon();
    void _SetSubBlock();
    void _SetGimmicBlock_Anim(E_Block_Type type);
    void Uncover();
    void PlayEffect(E_Block_ResultEffectType type, int order);
    Routine HideAfter(float seconds);

    Ref<BoxCollider> _col;
    Ref<InGameSortingOrder> _ingameSortingOrder;
    Ref<Transform> _trActive;
    Ref<ShakeObject> _shake;
    Ref<Animator> _blockAnimator;
    Ref<SpriteAnimationEvent> _sprBlockAnimationEvent;
    Ref<SpriteRenderer> _spr_background_side;
    Ref<SpriteRenderer> _spr_background;
    Ref<SpriteRenderer> _spr_icon;
    Ref<InGameSubBlockItem> _subBlock;
    Ref<SceneObject> _goSelected;
    Ref<SpriteRenderer> _sprSeleted_Normal;
    GuideMark _goGuideSide;
    GuideMark _goGuideX;
    std::vector<Ref<Animator>> _listSelectedAnim;
    std::map<E_Block_Type, Ref<Animator>> _dic_GimmicAnim;
    Color _selectedTint;

    E_Seleted_Type _curSeletedType = E_Seleted_Type::Normal;
    bool _isPressed = false;
    /// The skin's columns that are on show, so that asking for them again costs nothing.
    std::pair<const msDataInfoBlockSkinInfo*, bool> _worn;
    Tween _bounce;
    RoutineHandle _hiding;
};

using BlockRef = Ref<InGameBlockItem>;
using Blocks = std::vector<BlockRef>;

}  // namespace mivo
