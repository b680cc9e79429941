// Texts, the hierarchy, the screen and looks.
#include "ui/util/ui_util.h"

#include <cmath>

#include "base/per_run.h"
#include "core/resources/resource_manager.h"
#include "core/util/const.h"
#include "data/text/game_text.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/device/device.h"
#include "engine/render/material.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/screens/ui_manager.h"

namespace mivo::UIUtil {
namespace {

// With `isSkeletalInit` the first skeleton found is reset before the state is restarted; when
// there is none, the state restarts all the same.
void PlayState(Animator* animator, std::string_view state, bool isSkeletalInit) {
    if (!animator) return;
    if (!isSkeletalInit) return animator->Play(state);
    if (auto* skeleton = animator->Object().GetComponentInChildren<Skeleton>()) skeleton->Reset();
    animator->Restart(state);
}

}  // namespace

// Gives a reference, so callers also set the language through it. It reads KOR until something
// else is written.
E_LANGUAGE_TYPE& CurrentCountry() {
    struct Country {
        E_LANGUAGE_TYPE language = E_LANGUAGE_TYPE::KOR;
    };
    return PerRun<Country>().language;
}

// Parts of a second are cut off, so 59,999 ms reads "00:59". The hours do not wrap at a day:
// 93,900,000 ms reads "26h 05m", with or without `isShowAlphabet`.
std::string ConvertTimeSpanToString(std::chrono::milliseconds ts, bool isShowAlphabet) {
    const std::chrono::hh_mm_ss time(std::max(ts, std::chrono::milliseconds(0)));
    const auto minutes = time.minutes().count();
    if (time.hours().count() > 0) return fmt::format("{}h {:02}m", time.hours().count(), minutes);
    if (isShowAlphabet) return fmt::format("{}m {:02}s", minutes, time.seconds().count());
    return fmt::format("{:02}:{:02}", minutes, time.seconds().count());
}

float RoundValue(float x, int dig) {
    const float unit = std::pow(10.f, static_cast<float>(dig));
    // With one decimal, 1.25 becomes floor(12.5 + 0.5) / 10 = 1.3. Halves below zero go up as
    // well: -2.5 to no decimals gives -2.
    return std::floor(x * unit + 0.5f) / unit;
}

std::string GetThousandCommaText(std::int64_t data) {
    return msGameText::GetNumberComma(data);
}

void SetGameTextToChild(AnyObject parent, std::string_view childName, std::string_view gameTextName) {
    if (auto* text = FindComponent<Text>(parent, childName)) text->SetText(GameText(gameTextName));
}

void SetGameText(AnyObject parent, std::string_view childName, std::string_view txt) {
    if (auto* text = FindComponent<Text>(parent, childName)) text->SetText(txt);
}

void SetActive(AnyObject target, bool isActive) {
    if (target) target->SetActive(isActive);
}

SceneObject* FindChild(AnyObject obj, std::string_view strName) {
    return obj ? obj->Find(strName) : nullptr;
}

SceneObject* FindParentObject(AnyObject target) {
    return target ? target->Parent() : nullptr;
}

void SetLayerRecursively(AnyObject goTarget, int layer) {
    if (!goTarget) return;
    goTarget->SetLayer(layer);
    for (SceneObject* child : goTarget->Children()) SetLayerRecursively(child, layer);
}

Vec2 ComputeRealLocalPositionRecursively(AnyObject target, AnyObject root) {
    Vec2 sum(0);
    // Ends at the top of the hierarchy if the root is null or no ancestor of the target. The
    // positions are simply added, so scales and rotations on the way do not count.
    for (SceneObject* object = target; object && object != root; object = object->Parent()) {
        sum += object->GetTransform().AnchoredPosition();
    }
    return sum;
}

int GetScreenWidthRate() {
    // The fraction is cut off, so a screen narrower than the reference gives 0, and no caller may
    // divide by the result unchecked.
    return static_cast<int>(Device::Current().screenSize.x) / Const::DEFAULT_SCREEN_WIDTH;
}

int GetScreenHeightRate() {
    return static_cast<int>(Device::Current().screenSize.y) / Const::DEFAULT_SCREEN_HEIGHT;
}

float ComputeScreenRate(float standardWidth, float standardHeight) {
    // A screen of 1920 x 1080 against 1280 x 720 gives 1.5.
    return glm::length(Device::Current().screenSize) / std::hypot(standardWidth, standardHeight);
}

void DisableTouchScreen(bool disableTouch) {
    SetActive(UIManager::Instance().GetCanvas(E_Canvas_SortOrder::Dummy), disableTouch);
}

void PlayAnimation(Animator* animator, E_Animation_Type type, bool isSkeletalInit) {
    // The member's name is the state that is asked for, so renaming a member asks for another
    // state.
    PlayState(animator, EnumName(type), isSkeletalInit);
}

void PlayCharAnimation(Animator* animator, E_CharacterAnimation_Type type, bool isSkeletalInit) {
    PlayState(animator, EnumName(type), isSkeletalInit);
}

void GrayScale(AnyObject image, bool grayScale) {
    Image* picture = image ? image->GetComponent<Image>() : nullptr;
    if (!picture) return;
    const auto shipped = LoadBuiltIn<Material>("Material/GrayScale");
    // The amount is written to a copy, which keeps it off the loaded material. Ungraying also puts
    // a new material on the image, with amount 0, and does not bring back the one it had before.
    picture->material = shipped ? shipped->Copy() : std::make_shared<Material>();
    picture->material->SetValue(Material::GrayscaleAmount, grayScale ? 1 : 0);
}

void SetSprite(Image* image, std::string_view spriteName) {
    if (!image) return;
    image->sprite = spriteName.empty() ? nullptr : ResourceManager::Instance().Load<Sprite>(spriteName);
    // A sprite that fails to load hides the image just as an empty name does, and a later call
    // that finds one shows it again.
    image->SetEnabled(image->sprite != nullptr);
}

}  // namespace mivo::UIUtil
