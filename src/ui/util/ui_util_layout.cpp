// Instancing, layout and removal.
#include "core/resources/pools/object_pool_manager.h"
#include "engine/widgets/image.h"
#include "ui/util/ui_util.h"

namespace mivo::UIUtil {

SceneObject* CreateUIInstanceObject(const ObjectTemplate* goPrefab, AnyObject goParent, std::string_view objectName) {
    if (!goPrefab) return nullptr;
    SceneObject& object = Instantiate(*goPrefab, goParent);
    // An empty name leaves the object with the one it got from `Instantiate`.
    if (!objectName.empty()) object.SetName(std::string(objectName));
    return &object;
}

void ChangeParent(AnyObject goTarget, AnyObject goParent) {
    // An object cannot be its own parent, and a null parent leaves the target where it is instead
    // of detaching it.
    if (goTarget && goParent && ObjectOf(goTarget) != ObjectOf(goParent)) goTarget->SetParent(goParent);
}

void SetRectTransform(AnyObject goTarget, AnyObject goOriginal) {
    if (!goTarget || !goOriginal) return;
    Placement placement = goOriginal->GetTransform().GetPlacement();
    // The placement is written as a whole, so the target's own rotation has to be put into it
    // first.
    placement.rotation = goTarget->GetTransform().Rotation();
    goTarget->GetTransform().SetPlacement(placement);
}

void SetAnchorPreset(AnyObject rt, AnchorType anchor) {
    if (!rt) return;
    Transform& transform = rt->GetTransform();
    if (anchor == AnchorType::Stretch) {
        transform.SetAnchors(Vec2(0), Vec2(1));
        // Anchors in opposite corners with no offsets make the target fill its parent. The other
        // presets set the anchors alone and leave pivot and position to the caller.
        return transform.SetOffsets(Vec2(0), Vec2(0));
    }
    // The presets are a grid of three by three, read from the top left.
    const int cell = static_cast<int>(anchor);
    // Top_Right is 2 and gives (2, 2) / 2 = (1, 1); Bottom_Center is 7 and gives (1, 0) / 2 =
    // (0.5, 0). This rests on the order of the members of `AnchorType`.
    const Vec2 point = Vec2(cell % 3, 2 - cell / 3) / 2.f;
    transform.SetAnchors(point, point);
}

void SetLocalScale(AnyObject rtTarget, Vec2 sizeDelta) {
    const Vec2 size = rtTarget ? rtTarget->GetTransform().SizeDelta() : Vec2(0);
    // A target of 100 x 50 that should look 200 x 50 gets the scale (2, 1), while its size stays.
    // A missing target reads as size zero and ends here too, before the division.
    if (size.x != 0 && size.y != 0) rtTarget->GetTransform().SetScale(sizeDelta / size);
}

Vec2 GetVectorAddValue(Vec2 vector, float x, float y) {
    return vector + Vec2(x, y);
}

Vec2 GetVectorAddValue(AnyObject target, float x, float y, bool isLocalPosition) {
    // Without a target the offset alone is the result, as if the target stood at zero.
    if (!target) return {x, y};
    const Transform& transform = target->GetTransform();
    return GetVectorAddValue(isLocalPosition ? transform.LocalPosition() : transform.Position(), x, y);
}

void SetBackgroundResolution_Main(AnyObject parentTransform) {
    const Image* image = FindComponent<Image>(parentTransform, "Background");
    if (!image || !image->sprite) return;
    const Vec2 room = parentTransform->GetTransform().Size();
    const Vec2 picture = image->sprite->Size();

    Transform& background = image->GetTransform();
    SetAnchorPreset(background, AnchorType::Bottom_Center);
    background.SetPivot({0.5f, 0});
    background.SetAnchoredPosition(Vec2(0));
    // The larger ratio covers the room without distorting the picture. For a room of 1280 x 720
    // and a picture of 1000 x 500 the ratios are 1.28 and 1.44, so it becomes 1440 x 720 and,
    // centred, sticks out by 80 on either side.
    background.SetSizeDelta(picture * std::max(room.x / picture.x, room.y / picture.y));
    SetBackgroundResolution_Sub(parentTransform, FindChild(background, "Background_Top"), room.y);
    SetBackgroundResolution_Sub(parentTransform, FindChild(background, "Background_Bottom"));
}

void SetBackgroundResolution_Sub(AnyObject parentTransform, AnyObject targetTransform, float posY) {
    if (!parentTransform || !targetTransform) return;
    Transform& strip = targetTransform->GetTransform();
    const Vec2 size = strip.Size();
    // Width and height grow alike: a strip of 640 x 40 in a parent 1280 wide becomes 1280 x 80.
    // One without width keeps its size but is still positioned.
    if (size.x > 0) strip.SetSize(size * (parentTransform->GetTransform().Size().x / size.x));
    strip.SetAnchoredPosition({0, posY});
}

void DestroyGameObject(AnyObject go) {
    if (!go) return;
    auto* pools = BR_ObjectPool::ObjectPoolManager::Registered();
    // With no pool manager registered, or when it does not take the object back, the object is
    // destroyed.
    if (!pools || !pools->Despawn(ObjectOf(go))) go->Destroy();
}

// Unlike `DestroyGameObject`, these two never ask the pools. Given a component, this one calls
// `Destroy` on the component, not on its object.
void DestroyObject(Component* obj) {
    if (obj) obj->Destroy();
}

void DestroyObject(SceneObject* obj) {
    if (obj) obj->Destroy();
}

void OnDestroyRendererWithMatrial(AnyObject target) {
    if (!target) return;
    for (Graphic* graphic : target->GetComponentsInChildren<Graphic>(true)) graphic->material = nullptr;
}

}  // namespace mivo::UIUtil
