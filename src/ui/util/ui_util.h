// The small operations that every screen uses. Each does nothing, or gives null, when what it is given is missing.
// The motions and effects of the same namespace are in ui_motion.h.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "core/resources/language_type.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

namespace mivo {

class Animator;
class Canvas;
class Drawable;
class Image;
class ParticleSystem;

/// The members of these two are the names of animator states.
MIVO_ENUM(E_Animation_Type, Idle, Play1, Play2, Play3, Count);
MIVO_ENUM(E_CharacterAnimation_Type, Idle1, Idle2, Idle3, Idle4, Idle5, Sad1, Happy1, Shot1, Shot2, Shot3, Count);

/// A scene object, given as itself, as one of its components or as its transform, by pointer or by Ref. May be null.
class AnyObject {
public:
    AnyObject(std::nullptr_t) {}
    AnyObject(SceneObject* object) : _object(object) {}
    AnyObject(SceneObject& object) : _object(&object) {}
    AnyObject(const Component* component) : _object(component ? &component->Object() : nullptr) {}
    AnyObject(const Transform* transform) : _object(transform ? &transform->Object() : nullptr) {}
    AnyObject(const Transform& transform) : _object(&transform.Object()) {}
    template <class T>
    AnyObject(const Ref<T>& ref) : AnyObject(ref.Get()) {}

    operator SceneObject*() const { return _object; }
    SceneObject* operator->() const { return _object; }

private:
    SceneObject* _object = nullptr;
};

namespace UIUtil {

MIVO_ENUM(AnchorType, Top_Left, Top_Center, Top_Right, Middle_Left, Middle_Center, Middle_Right, Bottom_Left,
          Bottom_Center, Bottom_Right, Stretch);

E_LANGUAGE_TYPE& CurrentCountry();

// Texts and numbers.

/// "05:07", or "5m 07s" with letters; from one hour on always "26h 05m". A span below zero reads as zero.
std::string ConvertTimeSpanToString(std::chrono::milliseconds ts, bool isShowAlphabet = false);
/// To `dig` decimals, halves going up.
float RoundValue(float x, int dig = 0);
/// "1,234,567"
std::string GetThousandCommaText(std::int64_t data);

/// Gives the text of the child the game text of that key, or the very words.
void SetGameTextToChild(AnyObject parent, std::string_view childName, std::string_view gameTextName);
void SetGameText(AnyObject parent, std::string_view childName, std::string_view txt);

// The hierarchy.

inline SceneObject* ObjectOf(AnyObject target) {
    return target;
}
void SetActive(AnyObject target, bool isActive);
/// As SceneObject::Find.
SceneObject* FindChild(AnyObject obj, std::string_view strName);
SceneObject* FindParentObject(AnyObject target);
void SetLayerRecursively(AnyObject goTarget, int layer);
/// The sum of the anchored positions from the target up to, but without, the root.
Vec2 ComputeRealLocalPositionRecursively(AnyObject target, AnyObject root);

template <class T>
T* FindComponent(AnyObject goParent, std::string_view strName) {
    SceneObject* child = FindChild(goParent, strName);
    return child ? child->GetComponent<T>() : nullptr;
}

/// Looks only while `uiInfo` is empty, and keeps what it finds there.
template <class T>
T* FindComponent(AnyObject goParent, std::string_view strName, Ref<T>& uiInfo, bool bAddComponent = false) {
    if (SceneObject* child = uiInfo ? nullptr : FindChild(goParent, strName)) {
        uiInfo = bAddComponent ? &child->GetOrAddComponent<T>() : child->GetComponent<T>();
    }
    return uiInfo;
}

/// On the nearest ancestor; the target's own does not count.
template <class T>
T* FindParentComponent(AnyObject target) {
    SceneObject* parent = FindParentObject(target);
    return parent ? parent->GetComponentInParents<T>() : nullptr;
}

template <class T>
T* GetOrAddComponent(AnyObject objTarget) {
    return objTarget ? &objTarget->GetOrAddComponent<T>() : nullptr;
}

// Instancing, layout and removal.

SceneObject* CreateUIInstanceObject(const ObjectTemplate* goPrefab, AnyObject goParent,
                                    std::string_view objectName = {});
/// Keeps the target's placement, so that it lies in the new parent as it lay in the old.
void ChangeParent(AnyObject goTarget, AnyObject goParent);
/// Copies the placement, but for the rotation.
void SetRectTransform(AnyObject goTarget, AnyObject goOriginal);
void SetAnchorPreset(AnyObject rt, AnchorType anchor);
/// Scales the target so that it looks that large.
void SetLocalScale(AnyObject rtTarget, Vec2 sizeDelta);
Vec2 GetVectorAddValue(Vec2 vector, float x, float y);
Vec2 GetVectorAddValue(AnyObject target, float x, float y, bool isLocalPosition = false);
/// Makes the child "Background" cover the parent from its bottom edge, and fits its top and bottom strips.
void SetBackgroundResolution_Main(AnyObject parentTransform);
void SetBackgroundResolution_Sub(AnyObject parentTransform, AnyObject targetTransform, float posY = 0);

/// Back to its pool if it came from one; otherwise destroyed.
void DestroyGameObject(AnyObject go);
void DestroyObject(Component* obj);
void DestroyObject(SceneObject* obj);
/// Drops the materials of everything that is drawn on and below the target.
void OnDestroyRendererWithMatrial(AnyObject target);

// The screen.

inline bool IsScreenOrientationVertical() {
    return false;
}
/// How many whole reference screens fit into the screen's width, and its height.
int GetScreenWidthRate();
int GetScreenHeightRate();
/// The screen's diagonal over that of the given size.
float ComputeScreenRate(float standardWidth = 1280, float standardHeight = 720);
/// Shows or hides the canvas that swallows every touch below the popups.
void DisableTouchScreen(bool disableTouch);

// Drawing orders. An order is added to that of the enclosing canvas, unless `findParentCanvas` is false.

/// With `self`, the target's own order is the base.
void SetCanvasSortingOrderByUICanvas(Canvas* target, int addSortingOrder, bool self = false);
void SetCanvasSortingOrderValue(Canvas* target, int setSortingOrder, bool self = false);
void AddCanvasSortingorder(AnyObject go, int value);
void SetSortingOrderByUICanvas(AnyObject target, Drawable* renderer, int addSortingOrder);
/// For all that is drawn on and below the particle system.
void SetEffectSortingOrderByUICanvas(ParticleSystem* particles, int addSortingOrder);
/// For every skeleton on and below the target, each one higher than the last.
void SetSkeletonAnimsSortingOrder(AnyObject target, int addSortingOrder, bool findParentCanvas = true);
/// For the first of them alone.
void SetSkeletonAnimSortingOrder(AnyObject target, int addSortingOrder, bool findParentCanvas = true);
void SetParticleSortingOrder(AnyObject target, int addSortingOrder, bool findParentCanvas = true);

// Looks.

/// `isSkeletalInit` first resets the skeleton, so that the state starts afresh and blends with nothing.
void PlayAnimation(Animator* animator, E_Animation_Type type, bool isSkeletalInit = false);
void PlayCharAnimation(Animator* animator, E_CharacterAnimation_Type type, bool isSkeletalInit = false);
/// For the image on the target.
void GrayScale(AnyObject image, bool grayScale);
/// Shows the sprite of that name, or hides the image when there is none.
void SetSprite(Image* image, std::string_view spriteName);

}  // namespace UIUtil
}  // namespace mivo
