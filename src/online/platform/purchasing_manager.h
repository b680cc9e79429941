// Purchases for money. Each stays pending with the store until its goods are stored on the server.
#pragma once

#include <optional>

#include "core/components/singleton_mono.h"
#include "core/util/callback.h"
#include "services/platform/app_store.h"

namespace mivo {

class msDataInfoShopInfo;

class PurchasingManager : public SingletonMono<PurchasingManager>, public StoreListener {
public:
    void InitializePurchasing();
    void RestorePurchases();

    /// Neither callback is called for a product that the store does not sell, or before it has opened.
    /// `onSucceed` is expected to grant the goods with the player-data service's BuyShop; if it does not, this does.
    void BuyProductID(const std::string& productId, Callback onSucceed, std::function<void(PurchaseFailure)> onFailed);

    /// Both are empty for an unknown product, and until the store has opened.
    std::string GetSalesCurrency(const std::string& pid) const;
    std::string GetSalesAmount(const std::string& pid);

    // For the player-data service.
    /// Grants what was paid for but never confirmed. Called after each login.
    void GrantPendingPurchases();
    /// Takes the receipt of the purchase being finished, if that is of this offer; else answers empty.
    std::string ClaimReceipt(const msDataInfoShopInfo& offer);
    void FinishPurchase(const std::string& receipt, bool stored);

    void OnInitializeFailed() override {}
    void ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) override;
    void OnInitialized() override;

private:
    void OnFirstFrame() override { InitializePurchasing(); }
    const StoreProduct* FindProduct(const std::string& id) const;

    /// Null until the store has opened.
    AppStore* m_StoreController = nullptr;
    bool isPurchasingProcess = false;
    Callback onSucceedPurchaseCallback;
    std::function<void(PurchaseFailure)> onFailedPurchaseCallback;
    /// The product that those callbacks wait for.
    std::string _buying;
    std::optional<StorePurchase> _unclaimed;
    bool _loggedIn = false;
};

/// "1234.5,0" becomes "1,234.5,0". A price whose part before the point is no plain number stays as it is.
std::string RegroupPrice(const std::string& priceText);

}  // namespace mivo
