/*
 * Carries a purchase from the store to the player's account, one at a time. The store reports it
 * to ProcessPurchase, which offers it to the waiting screen and otherwise grants it through the
 * player-data service. That service takes the receipt with ClaimReceipt and reports back with
 * FinishPurchase, which confirms a stored purchase and turns to the next one pending. Granting
 * needs both a login and an open store, in either order.
 */
#include "online/platform/purchasing_manager.h"

#include "base/strings.h"
#include "data/data_manager.h"
#include "data/player/player_data_stream.h"
#include "data/text/game_text.h"
#include "engine/device/device.h"
#include "services/platform/platform.h"

namespace mivo {
namespace {

// An offer sold for anything but cash, or without a product row, does not match.
bool Sells(const msDataInfoShopInfo& offer, const std::string& productId) {
    const auto* product = DataManager::Instance().GetDataInfo<msDataInfoPurchaseInfo>(offer.PurchaseId);
    return offer.CashType == E_Cash_Type::Cash && product && product->Aos_Billing_Code == productId;
}

const msDataInfoShopInfo* FindOffer(const std::string& productId) {
    for (const auto* offer : DataManager::Instance().GetDataInfoList<msDataInfoShopInfo>()) {
        if (Sells(*offer, productId)) return offer;
    }
    return nullptr;
}

}  // namespace

MIVO_COMPONENT(PurchasingManager);

void PurchasingManager::InitializePurchasing() {
    // Until the store has opened, each call tries to open it again.
    if (!m_StoreController) Platform::Current().store->Open(this);
}

void PurchasingManager::OnInitialized() {
    m_StoreController = Platform::Current().store.get();
    RestorePurchases();
    // If the login came first, its grant found no store and is made up for here.
    if (_loggedIn) GrantPendingPurchases();
}

void PurchasingManager::RestorePurchases() {
    if (m_StoreController) m_StoreController->Restore();
}

void PurchasingManager::BuyProductID(const std::string& productId, Callback onSucceed,
                                     std::function<void(PurchaseFailure)> onFailed) {
    const StoreProduct* product = FindProduct(productId);
    if (!product || !product->available) return;
    // Set before buying, so that the store's report can be matched to the callbacks.
    _buying = productId;
    onSucceedPurchaseCallback = std::move(onSucceed);
    onFailedPurchaseCallback = std::move(onFailed);
    m_StoreController->Buy(productId);
}

void PurchasingManager::ProcessPurchase(const StorePurchase& purchase) {
    // A purchase that arrives while another is being finished is left pending and is fetched again
    // later.
    if (isPurchasingProcess) return;
    isPurchasingProcess = true;
    _unclaimed = purchase;
    // A successful callback is expected to have the receipt claimed, which empties _unclaimed and
    // skips the grant below.
    if (purchase.productId == _buying && onSucceedPurchaseCallback)
        RunGuarded(std::exchange(onSucceedPurchaseCallback, nullptr));
    // Nobody waits for it: it was paid in an earlier run, or its screen has gone.
    const msDataInfoShopInfo* offer = _unclaimed ? FindOffer(_unclaimed->productId) : nullptr;
    if (offer && _loggedIn && Device::Current().reachable) PlayerData().BuyShop(offer->Key, nullptr);
    // Still unclaimed means that no FinishPurchase will follow, so the flag is cleared here. Once
    // claimed, it stays set until the server has answered.
    if (std::exchange(_unclaimed, std::nullopt)) isPurchasingProcess = false;
}

void PurchasingManager::OnPurchaseFailed(const std::string&, PurchaseFailure reason) {
    onSucceedPurchaseCallback = nullptr;
    if (const auto failed = std::exchange(onFailedPurchaseCallback, nullptr)) failed(reason);
}

void PurchasingManager::GrantPendingPurchases() {
    _loggedIn = true;
    if (!m_StoreController) return InitializePurchasing();
    // While the first claimed purchase awaits its answer the others are turned away, and
    // FinishPurchase comes back for them.
    for (const StorePurchase& purchase : m_StoreController->Pending()) ProcessPurchase(purchase);
}

std::string PurchasingManager::ClaimReceipt(const msDataInfoShopInfo& offer) {
    if (!_unclaimed || !Sells(offer, _unclaimed->productId)) return "";
    // Taking it out lets a receipt be claimed once.
    return std::exchange(_unclaimed, std::nullopt)->receipt;
}

void PurchasingManager::FinishPurchase(const std::string& receipt, bool stored) {
    isPurchasingProcess = false;
    // If storing failed, the purchase stays unconfirmed, so a later grant can try it again.
    if (!stored) return;
    m_StoreController->Confirm(receipt);
    GrantPendingPurchases();
}

std::string PurchasingManager::GetSalesCurrency(const std::string& pid) const {
    const StoreProduct* product = FindProduct(pid);
    return product ? product->currency : "";
}

std::string PurchasingManager::GetSalesAmount(const std::string& pid) {
    InitializePurchasing();
    const StoreProduct* product = FindProduct(pid);
    return product ? RegroupPrice(product->priceText) : "";
}

const StoreProduct* PurchasingManager::FindProduct(const std::string& id) const {
    return m_StoreController ? m_StoreController->FindProduct(id) : nullptr;
}

std::string RegroupPrice(const std::string& priceText) {
    // Without a comma the text is returned untouched, so "1234.50" gains no grouping.
    if (priceText.find(',') == std::string::npos) return priceText;
    const auto parts = Split(priceText, '.');
    const auto whole = ParseNumber<std::int64_t>(parts[0]);
    if (!whole) return priceText;
    const std::string grouped = msGameText::GetNumberComma(*whole);
    return parts.size() > 1 ? fmt::format("{0}.{1}", grouped, parts[1]) : grouped;
}

}  // namespace mivo
