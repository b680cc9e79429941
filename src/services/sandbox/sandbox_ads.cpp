/*
 * Runs a test ad from loading to reward. Load settles at once whether the ad will load, but the ad
 * reports it in an input phase, once its caller has it in hand. Show opens a sheet that counts
 * down, reports the reward, and reports the close when dismissed. The sheet's toggle writes back
 * to the network and so decides the next Load.
 */
#include "services/sandbox/sandbox_ads.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "services/sandbox/sandbox_sheet.h"

namespace mivo {

class SandboxAdSheet : public SandboxSheet {
public:
    void Describe(Fields& fields) override {
        SandboxSheet::Describe(fields);
        fields.Child(_gauge, "Gauge");
        fields.Child(_seconds, "Text", "Gauge");
        fields.Child(_watching, "Watching");
        fields.Child(_collect, "Button_Collect");
        fields.Child(_failNext, "Toggle_FailNext");
    }

    void Play(AdEvents events, Ref<SandboxAds> network) {
        _events = std::move(events);
        OnClick(*_collect, [this] { Dismiss(); });
        _failNext->onChanged.Add(this, [network](bool on) { network->failsNextLoad = on; });
        StartRoutine(Run());
    }

private:
    static constexpr float Length = 5;

    Routine Run() {
        for (float shown = 0; shown < Length; shown += Time::RealDelta()) {
            _gauge->value(shown / Length);
            // Rounded up, the label reads 5 at the start and 1 with 0.8 seconds left; it never
            // reads 0, as the loop ends first.
            _seconds->SetText(std::to_string(static_cast<int>(std::ceil(Length - shown))));
            co_await NextFrame();
        }
        _watching->SetActive(false);
        _collect->Object().SetActive(true);
        // The reward is due when the countdown ends, not when the sheet closes.
        _events.earned();
    }

    void Dismiss() override {
        // Stops the countdown, so that an ad closed early cannot earn the reward afterwards.
        StopAllRoutines();
        Close();
        _events.closed();
    }

    AdEvents _events;
    Ref<Slider> _gauge;
    Ref<Text> _seconds;
    Ref<SceneObject> _watching;
    Ref<Button> _collect;
    Ref<Toggle> _failNext;
};

MIVO_COMPONENT(SandboxAdSheet);

namespace {

class SandboxAd : public RewardedAd, public Tracked {
public:
    SandboxAd(SandboxAds& network, AdEvents events, bool loads) : _network(&network), _events(std::move(events)) {
        World::Current().On(FramePhase::Input).Add(this, [this, loads] {
            World::Current().On(FramePhase::Input).RemoveAllOf(this);
            _loaded = loads;
            // A copy, as whoever hears it may let go of this ad.
            std::function(loads ? _events.loaded : _events.failedToLoad)();
        });
    }

    bool IsLoaded() const override { return _loaded; }

    void Show() override {
        // Clearing the flag makes an ad good for one showing; before it has loaded, nothing opens.
        if (!std::exchange(_loaded, false)) return;
        SandboxSheet::Open<SandboxAdSheet>("Sandbox_Ad")
            .Play({.earned = Guarded(this, _events.earned), .closed = Guarded(this, _events.closed)}, _network);
    }

private:
    Ref<SandboxAds> _network;
    AdEvents _events;
    bool _loaded = false;
};

}  // namespace

std::unique_ptr<RewardedAd> SandboxAds::Load(const std::string& /*unit*/, AdEvents events) {
    // The exchange comes first, so a requested failure is used up even while the device is
    // unreachable.
    const bool loads = !std::exchange(failsNextLoad, false) && Device::Current().reachable;
    return std::make_unique<SandboxAd>(*this, std::move(events), loads);
}

}  // namespace mivo
