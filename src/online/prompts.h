// All that the online services put on the screen. Tests connect their own, to see what was shown and to answer.
#pragma once

#include <string>

#include "base/connection.h"
#include "core/net/packet_type.h"
#include "core/util/callback.h"

namespace mivo {

class Prompts {
public:
    /// Whether the back key closes a box.
    enum class Back { Closes, Ignored };
    /// Silent has no spinner; Endless has no time-out.
    enum class Waiting { Spinner, Silent, Endless };

    static Prompts& Current() { return Connected<Prompts>(); }

    virtual ~Prompts() = default;

    /// The system message box, with OK alone. Closing it with the back key counts as confirming.
    virtual void Tell(const std::string& text, Callback confirmed = {}, Back back = Back::Closes);
    /// With OK and CANCEL, and deaf to the back key.
    virtual void Offer(const std::string& text, Callback accepted);

    virtual void BeginWait(msPacketType type, Waiting waiting = Waiting::Spinner);
    virtual void EndWait(msPacketType type);
    /// Starts the time-out of the waits anew.
    virtual void ExtendWait();

    /// Without the loading cover.
    virtual void ReturnToTitle();
};

}  // namespace mivo
