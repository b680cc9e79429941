// What the game asks of a store that sells for money.
#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/scene/ref.h"

namespace mivo {

struct StoreProduct {
    std::string id;
    /// As the player should read it: "$1.99".
    std::string priceText;
    /// ISO 4217.
    std::string currency;
    bool available = true;
};

/// Paid for. The store holds it as pending, across restarts, until the game confirms it.
struct StorePurchase {
    /// Letters and digits, never used twice.
    std::string receipt;
    std::string productId;
};

/// Deferred: the payment may still be made, and the purchase then turns up among the pending ones.
MIVO_ENUM(PurchaseFailure, Cancelled, Deferred, Unavailable);

/// Called on the main thread.
class StoreListener {
public:
    virtual void OnInitializeFailed() = 0;
    virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
    virtual void OnInitialized() = 0;

protected:
    virtual ~StoreListener() = default;
};

class AppStore {
public:
    virtual ~AppStore() = default;

    /// Fetches the catalogue; the listener may be told before this returns.
    virtual void Open(Ref<StoreListener> listener) = 0;
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    virtual void Buy(const std::string& productId) = 0;
    /// The oldest first.
    virtual std::vector<StorePurchase> Pending() const = 0;
    virtual void Confirm(const std::string& receipt) = 0;
    /// For a store that hands over earlier purchases only when asked.
    virtual void Restore() {}
};

}  // namespace mivo
