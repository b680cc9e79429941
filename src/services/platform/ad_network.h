// What the game asks of a network of rewarded video ads.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace mivo {

/// Raised on the main thread, never within the call that caused them. `earned` may come a little after `closed`.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> earned;
    std::function<void()> closed;
};

/// One ad, shown at most once. None of its events is raised after it is destroyed.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void Start() {}
    virtual std::unique_ptr<RewardedAd> Load(const std::string& unit, AdEvents events) = 0;
};

}  // namespace mivo
