// What the online services need of the layers above them. Each is reached with Connected<T>().
#pragma once

#include <string>

#include "base/connection.h"

namespace mivo {

/// As it stands, no stage is ever played. The stage derives from it, and the application connects the two.
class PlayStatus {
public:
    virtual ~PlayStatus() = default;

    /// No stage is under way.
    virtual bool IsReady() const { return true; }
    /// The item shop of a stage is open.
    virtual bool IsShopOpen() const { return false; }
    /// Empty between games.
    virtual std::string PlayUniqueId() const { return ""; }
    virtual int AccumulatedCombo() const { return 0; }
};

/// The same for the tutorials.
class TutorialProgress {
public:
    virtual ~TutorialProgress() = default;

    /// The player's list of cleared tutorials has been read anew.
    virtual void RefreshTutorialClearList() {}
    /// An old account has been reset: the tutorials must be set up again.
    virtual void MarkUninitialized() {}
};

}  // namespace mivo
