/*
 * Slides a panel of tabs in from above the screen. OnCreate parks the panel and pairs tabs with
 * their layers, and OnFrame watches the touches until it reveals the panel. A click first slides
 * the panel back to 0; when that is complete, Select swaps the layers and slides down to the
 * height of the new one. These moves share one tween, held by Slide.
 */
#include "core/debug/debug_console.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/device/device.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace mivo {
namespace {

constexpr std::size_t SecretTouches = 3;
constexpr float SecretSeconds = 10;
constexpr float RevealDelay = 1;
constexpr float SlideSeconds = 0.7f;
constexpr float FadeSeconds = 0.5f;
constexpr float IdleTabAlpha = 0.5f;
constexpr float TabBarHeight = 100;

void FadeTab(SceneObject* tab, float alpha) {
    if (Image* image = tab ? tab->GetComponent<Image>() : nullptr) Tweens::Fade(*image, alpha, FadeSeconds);
}

}  // namespace

MIVO_COMPONENT(DebugConsole);
MIVO_COMPONENT(DebugConsoleLayer);
MIVO_COMPONENT(DebugConsoleTab);

void DebugConsole::Describe(Fields& fields) {
    fields.Value("leadHeight", leadHeight);
    fields.Child(root, "safeArea/root");
}

void DebugConsole::OnCreate() {
    root->SetAnchoredPosition({root->AnchoredPosition().x, leadHeight});
    root->Parent()->SetSize(GetTransform().Size());
    if (const SceneObject* bar = root->Object().Child("tabs")) {
        for (SceneObject* tab : bar->Children()) SetUpTab(*tab);
    }
}

void DebugConsole::SetUpTab(SceneObject& tab) {
    SceneObject* layer = root->Object().Child("layers/" + tab.Name());
    // A tab that is switched off or has no layer of its name never enters `tabs`, so it gets no
    // click handler.
    if (!tab.IsActiveSelf() || !layer) return;
    if (Image* image = tab.GetComponent<Image>()) image->color.a = IdleTabAlpha;
    if (Button* button = tab.GetComponent<Button>()) button->onClick.Add(this, [this, &tab] { OnClickTab(&tab); });
    layer->SetActive(false);
    auto* comp = layer->GetComponent<DebugConsoleLayer>();
    if (comp) comp->Initialize(tab);
    // A layer 600 high brings the panel down by 600 - 100 = 500.
    tabs.push_back({&tab, layer, comp, layer->GetTransform().Size().y - TabBarHeight});
}

void DebugConsole::OnFrame() {
    if (t < 0) return;
    // Any other number of touches, four included, starts the count again.
    t = Device::Current().input.Touches().size() == SecretTouches ? t + Time::Delta() : 0;
    if (t <= SecretSeconds) return;
    // From here on the check at the top returns at once, so the reveal happens only once.
    t = -1;
    Slide(0, SlideSeconds).After(RevealDelay);
}

void DebugConsole::OnClickTab(SceneObject* go) {
    FadeTab(selectedTab, IdleTabAlpha);
    if (go != selectedTab) FadeTab(go, 1);
    // With no tab open there is no layer to put away, so this slide takes no time and the
    // selection follows.
    Slide(0, selectedTab ? SlideSeconds : 0).With(Ease::InOutBack).OnComplete(Guarded(this, [this, tab = Ref(go)] {
        Select(tab);
    }));
}

void DebugConsole::Select(const SceneObject* go) {
    const Tab* open = FindTab(selectedTab);
    // A click on the open tab finds no next one, so its layer is hidden and the panel stays at 0.
    const Tab* next = go == selectedTab ? nullptr : FindTab(go);
    if (open) open->layer->SetActive(false);
    selectedTab = next ? next->tab : nullptr;
    if (!next) return;
    next->layer->SetActive(true);
    Slide(-next->height, SlideSeconds).With(Ease::InOutBack);
}

const DebugConsole::Tab* DebugConsole::FindTab(const SceneObject* tab) const {
    // Without the test for null, an entry whose tab reference is empty could match when nothing is
    // selected.
    const auto found = std::ranges::find_if(tabs, [tab](const Tab& known) { return tab && known.tab == tab; });
    return found == tabs.end() ? nullptr : &*found;
}

Tween DebugConsole::Slide(float y, float seconds) {
    // Two slides at once would both move the root, so the earlier one ends first.
    _slide.Kill();
    return _slide = Tweens::MoveAnchored(*root, {root->AnchoredPosition().x, y}, seconds);
}

}  // namespace mivo
