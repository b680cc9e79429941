/*
 * Runs the life of a test sheet: Show makes it from a template, OnCreate routes the cross and the
 * back key to the derived Dismiss, and Close shrinks and destroys it. The first Close sets
 * _closing, which silences clicks and the back key from then on.
 */
#include "services/sandbox/sandbox_sheet.h"

#include "engine/animation/tweens.h"
#include "engine/device/device.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"

namespace mivo {
namespace {

constexpr float ClosingSeconds = 0.12f;

}  // namespace

SceneObject& SandboxSheet::Show(std::string_view templateName) {
    const auto source = FindAsset<ObjectTemplate>(templateName);
    if (!source) throw std::runtime_error(fmt::format("There is no template named {}", templateName));
    SceneObject& sheet = Instantiate(*source);
    sheet.KeepAcrossScenes();
    return sheet;
}

void SandboxSheet::Describe(Fields& fields) {
    fields.Child(_cross, "Button_Close");
    fields.Child(_frame, "Frame");
}

void SandboxSheet::OnCreate() {
    OnClick(*_cross, [this] { Dismiss(); });
    World::Current().On(FramePhase::Input).Add(this, [this] {
        // _closing is tested first, so a shrinking sheet leaves the press for others to take.
        if (!_closing && Device::Current().input.TakePress(Key::Back)) Dismiss();
    });
}

void SandboxSheet::OnClick(Button& button, std::function<void()> action) {
    button.onClick.Add(this, [this, action = std::move(action)] {
        if (!_closing) action();
    });
}

void SandboxSheet::Close() {
    // Later calls must not schedule a second destruction.
    if (std::exchange(_closing, true)) return;
    Tweens::Scale(*_frame, Vec2(0), ClosingSeconds).With(Ease::InBack);
    CallAfter("Gone", ClosingSeconds, [this] { Object().Destroy(); });
}

}  // namespace mivo
