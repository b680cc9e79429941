/*
 * Sells test products and remembers purchases until they are confirmed. Open copies the catalogue
 * out of a template; Buy looks a product up there and opens the purchase sheet, whose answer ends
 * in Pay or Fail. Pay writes the purchase to the file before the listener hears of it, and it
 * stays in _pending until Confirm. Purchases put off are in _pending too, but _deferred hides them
 * for the rest of the run.
 */
#include "services/sandbox/sandbox_store.h"

#include <algorithm>

#include "base/codecs.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "protocol/wire.h"
#include "services/sandbox/sandbox_sheet.h"

namespace mivo {

/// An entry of the catalogue. Its object bears the product's id, and shows the product on the purchase sheet.
class SandboxProduct : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Value("price", price);
        fields.Value("currency", currency);
    }

    std::string price;
    std::string currency = "USD";
};

MIVO_COMPONENT(SandboxProduct);

class SandboxPurchaseSheet : public SandboxSheet {
public:
    enum class Choice { Buy, PayLater, Cancel };

    void Describe(Fields& fields) override {
        SandboxSheet::Describe(fields);
        fields.Child(_catalogue, "Catalogue");
        fields.Child(_price, "Text", "Button_Buy");
        fields.Child(_buy, "Button_Buy");
        fields.Child(_payLater, "Button_PayLater");
    }

    void Offer(const StoreProduct& product, std::function<void(Choice)> chosen) {
        _chosen = std::move(chosen);
        for (SceneObject* entry : _catalogue->Children()) entry->SetActive(entry->Name() == product.id);
        _price->SetText(product.priceText);
        OnClick(*_buy, [this] { Choose(Choice::Buy); });
        OnClick(*_payLater, [this] { Choose(Choice::PayLater); });
    }

private:
    void Dismiss() override { Choose(Choice::Cancel); }

    void Choose(Choice choice) {
        // Closing first blocks further clicks and the back key, so the sheet gives a single
        // answer.
        Close();
        if (_chosen) _chosen(choice);
    }

    std::function<void(Choice)> _chosen;
    Ref<SceneObject> _catalogue;
    Ref<Text> _price;
    Ref<Button> _buy;
    Ref<Button> _payLater;
};

MIVO_COMPONENT(SandboxPurchaseSheet);

SandboxStore::SandboxStore(Path file) : _file(std::move(file)) {
    const auto stored = protocol::Decode(ReadFile(_file).value_or(""));
    // A file that cannot be decoded counts as holding no purchases.
    if (!stored) return;
    for (const protocol::Value& row : *stored) {
        StorePurchase purchase{protocol::TextField(row, "receipt"), protocol::TextField(row, "product")};
        // A row whose receipt is empty or not hex is skipped, and the others are kept. _deferred
        // starts empty, so purchases put off in an earlier run now appear in Pending.
        if (!purchase.receipt.empty() && FromHex(purchase.receipt)) _pending.push_back(std::move(purchase));
    }
}

void SandboxStore::Open(Ref<StoreListener> listener) {
    _listener = listener;
    const auto source = FindAsset<ObjectTemplate>("Sandbox_Catalogue");
    if (!source) return listener->OnInitializeFailed();
    // The template is instantiated only to read its entries: the copy stays inactive and is
    // destroyed before the listener is told.
    SceneObject& entries = InstantiateInactive(*source);
    _catalogue.clear();
    for (const SandboxProduct* entry : entries.GetComponentsInChildren<SandboxProduct>(true)) {
        _catalogue.push_back({entry->Object().Name(), entry->price, entry->currency});
    }
    World::Current().DestroyNow(entries);
    listener->OnInitialized();
}

// The pointer leads into _catalogue, so it holds only until Open fills that anew.
const StoreProduct* SandboxStore::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(_catalogue, id, &StoreProduct::id);
    return found == _catalogue.end() ? nullptr : &*found;
}

void SandboxStore::Buy(const std::string& productId) {
    using Choice = SandboxPurchaseSheet::Choice;
    const StoreProduct* product = FindProduct(productId);
    if (!product) return Fail(productId, PurchaseFailure::Unavailable);
    // productId is captured by copy, as the player answers after this call has returned; product
    // is read only within Offer.
    SandboxSheet::Open<SandboxPurchaseSheet>("Sandbox_Purchase")
        .Offer(*product, Guarded(this, [=, this](Choice choice) {
            choice == Choice::Cancel ? Fail(productId, PurchaseFailure::Cancelled)
                                     : Pay(productId, choice == Choice::PayLater);
        }));
}

std::vector<StorePurchase> SandboxStore::Pending() const {
    std::vector<StorePurchase> pending = _pending;
    std::erase_if(pending, [&](const StorePurchase& purchase) { return _deferred.contains(purchase.receipt); });
    return pending;
}

void SandboxStore::Confirm(const std::string& receipt) {
    std::erase_if(_pending, [&](const StorePurchase& purchase) { return purchase.receipt == receipt; });
    if (!Save()) LogWarning("A confirmed test purchase cannot be struck off; the next run will confirm it again");
}

void SandboxStore::Pay(const std::string& productId, bool later) {
    // Twelve random bytes give 24 hex digits, a form the constructor accepts when it reads the
    // file back.
    const StorePurchase purchase{ToHex(SecureRandomBytes(12)), productId};
    _pending.push_back(purchase);
    if (!Save()) {
        // Takes the purchase back, so that one the file does not hold is neither delivered nor
        // left pending.
        _pending.pop_back();
        return Fail(productId, PurchaseFailure::Unavailable);
    }
    if (later) {
        _deferred.insert(purchase.receipt);
        // The listener hears of a failure although the purchase is stored, as it is not to be
        // delivered in this run.
        return Fail(productId, PurchaseFailure::Deferred);
    }
    if (_listener) _listener->ProcessPurchase(purchase);
}

void SandboxStore::Fail(const std::string& productId, PurchaseFailure reason) const {
    if (_listener) _listener->OnPurchaseFailed(productId, reason);
}

bool SandboxStore::Save() const {
    protocol::Value rows = protocol::Value::array();
    for (const auto& [receipt, product] : _pending) rows.push_back({{"receipt", receipt}, {"product", product}});
    // The whole list is rewritten each time. Without a path there is nothing to write, and that
    // counts as success.
    return _file.empty() || WriteFileAtomically(_file, protocol::Encode(rows));
}

}  // namespace mivo
