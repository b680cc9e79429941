// A stand-in for a store, which charges nothing. Its catalogue is the template Sandbox_Catalogue.
#pragma once

#include <set>

#include "base/files.h"
#include "services/platform/app_store.h"

namespace mivo {

class SandboxStore : public AppStore, public Tracked {
public:
    /// The file holds the pending purchases; an empty path keeps them for this run only.
    explicit SandboxStore(Path file);

    void Open(Ref<StoreListener> listener) override;
    const StoreProduct* FindProduct(const std::string& id) const override;
    /// Shows a sheet on which the player buys, cancels, or pays later: that purchase is pending from the next run on.
    void Buy(const std::string& productId) override;
    std::vector<StorePurchase> Pending() const override;
    void Confirm(const std::string& receipt) override;

private:
    void Pay(const std::string& productId, bool later);
    void Fail(const std::string& productId, PurchaseFailure reason) const;
    bool Save() const;

    Path _file;
    Ref<StoreListener> _listener;
    std::vector<StoreProduct> _catalogue;
    std::vector<StorePurchase> _pending;
    /// The receipts of those that this run keeps to itself.
    std::set<std::string> _deferred;
};

}  // namespace mivo
