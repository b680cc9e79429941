/*
 * Checks how the device turns posted events into frames, reports focus, filters addresses and
 * keeps preferences across runs. The input tests post several events at once and then call
 * BeginFrame repeatedly, because what matters is how the events spread over frames. The preference
 * tests rely on Step() to get values to disk and on Restart() to read them back.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace mivo {
namespace {

using TheDevice = EngineTest;
using enum TouchPhase;

/// What the next frames show of the first touch, until there is none.
std::vector<TouchPhase> PhasesOf(Input& input) {
    std::vector<TouchPhase> phases;
    // BeginFrame comes before the first look, since posted events show only after it. The limit of
    // nine stops a touch that never ends from looping for ever.
    for (input.BeginFrame(); !input.Touches().empty() && phases.size() < 9; input.BeginFrame()) {
        phases.push_back(input.Touches().front().phase);
    }
    return phases;
}

TEST_F(TheDevice, LosesNoneOfTwoClicksThatArriveInOneFrame) {
    Input input;
    // Five events give four frames: Moved folds into the Began before it, but a Began and its
    // Ended may not share a frame.
    for (const TouchPhase phase : {Began, Moved, Ended, Began, Ended}) input.Post(TouchEvent{0, phase, {5, 5}});
    EXPECT_EQ(PhasesOf(input), (std::vector{Began, Ended, Began, Ended}));
}

TEST_F(TheDevice, KeepsTypingAndErasingInOrder) {
    Input input;
    for (const InputEvent& event : std::vector<InputEvent>{"a", "b", Key::Backspace, Key::Backspace, "c"})
        input.Post(event);
    std::string seen;
    for (int frame = 0; frame < 4; ++frame) {
        input.BeginFrame();
        // WasPressed only says yes or no, so two Backspaces need two frames. Text is read before
        // the key, so "c" must wait for a frame after the last Backspace or it would land ahead of
        // it.
        seen += input.Typed() + (input.WasPressed(Key::Backspace) ? "<" : "");
    }
    EXPECT_EQ(seen, "ab<<c");
}

TEST_F(TheDevice, CancelsAHeldTouchWhenTheFocusGoes) {
    Device& device = Device::Current();
    std::vector<bool> heard;
    device.focusChanged.Add(nullptr, [&](bool focused) { heard.push_back(focused); });
    Finger(Began, {0, 0});
    Step();
    EXPECT_EQ(device.input.Touches().at(0).phase, Stationary);

    device.SetFocus(false);
    // The second call changes nothing, so listeners must hear of the loss once.
    device.SetFocus(false);
    EXPECT_EQ(PhasesOf(device.input), std::vector{Canceled});
    EXPECT_EQ(heard, std::vector{false});
}

TEST_F(TheDevice, OpensOnlyWebAndMailAddresses) {
    Device& device = Device::Current();
    // The scheme is matched in either case and the address is passed on unchanged. A line break
    // rules out even a web address.
    for (const char* address :
         {"https://a.example/?x=$(y)", "MAILTO:a@b.example", "file:///etc/passwd", "--help", "", "http://a\nb"}) {
        device.OpenAddress(address);
    }
    EXPECT_THAT(device.OpenedAddresses(), testing::ElementsAre("https://a.example/?x=$(y)", "MAILTO:a@b.example"));
}

TEST_F(TheDevice, KeepsItsIdAndPreferencesForTheNextRun) {
    // The explicit length keeps the zero byte from ending the value after "a".
    const std::string id = Device::Current().facts.uniqueId, value("a\0\xff\n", 4);
    Device::Current().preferences.Set("kept", value);
    Device::Current().preferences.Set("dropped", "1");
    // Puts both values on disk, so the removal that follows has to be saved as well.
    Step();
    Device::Current().preferences.Remove("dropped");
    Restart();
    EXPECT_EQ(Device::Current().facts.uniqueId, id);
    EXPECT_EQ(Device::Current().preferences.Get("kept"), value);
    EXPECT_FALSE(Device::Current().preferences.Has("dropped"));
}

TEST_F(TheDevice, SetsDamagedPreferencesAsideAndStarts) {
    Device::Current().preferences.Set("volume", "3");
    Step();
    Bytes file = ReadFile(Home() / "preferences").value();
    file.back() = '4';
    Home().Write("preferences", file);
    Restart();
    EXPECT_FALSE(Device::Current().preferences.Has("volume"));
    // The damaged bytes are kept exactly as they were found.
    EXPECT_EQ(ReadFile(Home() / "preferences.damaged"), file);
}

}  // namespace
}  // namespace mivo
