// Shows that the game is waiting for the network, and gives up after half a minute.
#pragma once

#include <vector>

#include "core/components/singleton_mono.h"
#include "core/net/packet_type.h"

namespace mivo {

class Animator;

/// Its object is active, and swallows touches, while any request is pending.
class UI_Indicator : public SingletonMono<UI_Indicator> {
public:
    struct IndicatorData {
        msPacketType type;
        bool isShowIndicator;
    };

    void Describe(Fields& fields) override;

    /// With `isShowIndicator` the spinner shows after half a second, so that a quick request passes unseen.
    void ShowIndicator(msPacketType type, bool isShowIndicator, bool isCheckTimeOut);
    /// Ends the oldest wait of that type.
    void CloseIndicator(msPacketType type);
    void CloseAll();
    /// Starts the time-out over.
    void ExtensionTimeOut();

protected:
    void OnFirstFrame() override;

private:
    void ShowSpinner();
    void TimeOut();

    Ref<Animator> _animIndicator;
    std::vector<IndicatorData> _listType;
    RoutineHandle _coInvokeAnimActiveOpen;
    RoutineHandle _coTimeOut;
};

}  // namespace mivo
