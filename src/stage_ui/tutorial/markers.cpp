/*
 * Sets up the two markers of a tutorial step. For the outline, SetOutline first picks the rates
 * and the frame's transform from the tutorial's key, and SetRectWidthAndHeight then applies them
 * to the object's size.
 */
#include "stage_ui/tutorial/markers.h"

#include <algorithm>

namespace mivo {
namespace {

struct Fit {
    std::string_view keyPart;
    float widthRate;
    float heightRate;
    float rise;
};

/// The first that applies; the last always does.
constexpr Fit Fits[] = {{"beginer_1", 1.12f, 1.25f, 3}, {"SkinOpen", 1.1f, 1.1f, 0}, {"Hammer", 1.25f, 1.2f, 0},
                        {"Hint", 1.25f, 1.2f, 0},       {"Missile", 1.25f, 1.2f, 0}, {"", 1, 1, 0}};
// Stands in for a width or height given as 0.
constexpr float UnsizedSide = 110;

}  // namespace

MIVO_COMPONENT(InGameTutorialHand);
MIVO_COMPONENT(InGameTutorialOutline);

void InGameTutorialHand::Describe(Fields& fields) {
    fields.Link("objText", objText);
}

void InGameTutorialHand::SetShowingText(bool showing) {
    // An anchor scaled by -1 gives the word -1 as well, and the two cancel out.
    objText->SetActive(showing);
    // An anchor may mirror the hand, but not the word.
    if (const Transform* anchor = GetTransform().Parent()) objText->GetTransform().SetScale(glm::sign(anchor->Scale()));
}

void InGameTutorialOutline::Describe(Fields& fields) {
    fields.Link("objCommon", objCommon);
    fields.Link("objBeginer", objBeginer);
}

void InGameTutorialOutline::SetOutline(std::string_view tutorialKey) {
    objCommon->SetActive(true);
    objBeginer->SetActive(false);
    rectTransform = &objCommon->GetTransform();
    // The result can be dereferenced unchecked because the empty keyPart of the last entry is
    // found in every key.
    const Fit& fit = *std::ranges::find_if(
        Fits, [&](const Fit& candidate) { return tutorialKey.find(candidate.keyPart) != std::string_view::npos; });
    fWidthRate = fit.widthRate;
    fHeightRate = fit.heightRate;
    rectTransform->SetLocalPosition({0, fit.rise});
}

void InGameTutorialOutline::SetRectWidthAndHeight(float width, float height) {
    // Does nothing until SetOutline has chosen the frame.
    if (!rectTransform) return;
    // With a "Hint" key, a width of 100 and a height of 0 give 100 * 1.25 = 125 by 110 * 1.2 =
    // 132.
    rectTransform->SetSize(
        {(width == 0 ? UnsizedSide : width) * fWidthRate, (height == 0 ? UnsizedSide : height) * fHeightRate});
}

}  // namespace mivo
