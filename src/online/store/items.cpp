// Adding and taking coins, hearts and items: one at a time in a transaction, or several in a batch.
#include <algorithm>
#include <limits>

#include "data/data_manager.h"
#include "data/fixed_keys.h"
#include "online/fire_base_manager.h"
#include "online/prompts.h"
#include "services/cloud/document_client.h"

namespace mivo {
namespace {

using Store = FireBaseFireStore_Proccess;

// A key missing from the item table counts as None, so it gets neither the heart limit nor any
// stamina handling.
E_Item_Type TypeOf(int key) {
    const msDataInfoItemInfo* item = DataManager::Instance().GetItemInfo(key);
    return item ? item->ItemType : E_Item_Type::None;
}

// Tells ReceiveReward whether the regeneration has to run after the items are stored.
bool TouchesStamina(const std::vector<ItemInfo>& entries) {
    return std::ranges::any_of(entries, [](const ItemInfo& entry) {
        return TypeOf(entry.key) == E_Item_Type::Stamina || TypeOf(entry.key) == E_Item_Type::Stamina_Unlimited;
    });
}

// The sum is made in 64 bits and then clamped, so a large grant stops at the limit and does not
// wrap. Only hearts have a limit of their own: with StaminaMax 5, 4 held and 3 added give min(7,
// 5) = 5. A negative amount stops at 0.
int Added(int key, int held, std::int64_t amount) {
    const int most = TypeOf(key) == E_Item_Type::Stamina ? Tuning().StaminaMax : std::numeric_limits<int>::max();
    return static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(held + amount, most), 0));
}

// Batches write absolute values counted from the stored document, so a key that occurs twice must
// be summed first. With 10 held and two entries of 5, separate writes would both store 15 and the
// later would win; the total of 10 gives 20.
std::map<int, std::int64_t> TotalsByKey(const std::vector<ItemInfo>& entries) {
    std::map<int, std::int64_t> totals;
    for (const ItemInfo& entry : entries) totals[entry.key] += entry.value;
    return totals;
}

// The floor at zero matters for _QueryUseItems, where using 3 of 2 held stores 0. In _QueryUseItem
// a negative rest already makes the body return false.
protocol::FieldMap AfterUse(std::int64_t rest, UtcTime now) {
    return {{"value", std::max<std::int64_t>(rest, 0)}, {"lastUseTime", protocol::TimeValue(now)}};
}

}  // namespace

// Counts from the value read inside the transaction, not from the device's view, so a change made
// meanwhile elsewhere is not overwritten.
void Store::_QueryAddItem(int key, int amount, OnComplete onComplete) {
    ++_itemChanges;
    const auto add = [key, amount, path = ItemPath(key), now = Now()](Transaction& transaction) {
        fb_ItemInfo item(transaction.Get(path));
        item.value = Added(key, item.value, amount);
        item.lastAddTime = now;
        transaction.Merge(path, item.toDictionary());
        return true;
    };
    Transact(add, [=, this](bool added) {
        if (!added || TypeOf(key) != E_Item_Type::Stamina_Unlimited) return Complete(onComplete, added);
        // The goods are already stored at this point, so the answer is a success even when turning
        // them into unlimited time fails.
        _QueryUseUnlimitedStamina(key, amount, [onComplete](bool) { Complete(onComplete, true); });
    });
}

// The body returns false when the rest is negative, so the use counts as failed and is answered
// so. Regeneration follows only after a heart was really taken.
void Store::_QueryUseItem(int key, int amount, OnComplete onComplete) {
    ++_itemChanges;
    const auto use = [amount, path = ItemPath(key), now = Now()](Transaction& transaction) {
        const std::int64_t rest = std::int64_t{fb_ItemInfo(transaction.Get(path)).value} - amount;
        transaction.Update(path, AfterUse(rest, now));
        return rest >= 0;
    };
    Transact(use, [=, this](bool used) { AfterItemsChanged(used, used && key == item_keys::Stamina, onComplete); });
}

// Expects the user's documents to be known on the device, which _QueryAddItems checks beforehand:
// Peek on an unknown item reads as nothing held, and the absolute value written would replace the
// real one.
void Store::AddToBatch(WriteBatch& batch, const Items& entries) {
    ++_itemChanges;
    std::int64_t unlimitedSeconds = 0;
    for (const auto& [key, amount] : TotalsByKey(entries)) {
        fb_ItemInfo item(Documents().Peek(ItemPath(key)));
        // Unlimited time is spent as it is given, in this same batch, so that no crash can come between the two.
        if (TypeOf(key) == E_Item_Type::Stamina_Unlimited) {
            // The item's value stays as it was, since the time goes straight into the window. All
            // such entries are summed, so the window is extended once.
            unlimitedSeconds += amount;
        } else {
            item.value = Added(key, item.value, amount);
        }
        item.lastAddTime = item.lastUseTime = Now();
        batch.Merge(ItemPath(key), item.toDictionary());
    }
    if (unlimitedSeconds > 0) ExtendUnlimitedWindow(batch, unlimitedSeconds);
}

void Store::_QueryAddItems(const Items& entries, bool isStamina, OnComplete onComplete, const std::string& receipt) {
    // Nothing to add counts as done. This happens when a reward has rows, but none of them is an
    // item.
    if (entries.empty()) return Complete(onComplete, true);
    // Without the documents there is nothing to count from, and the sums would replace what the player has.
    if (Documents().Peek(_user).is_null()) return Complete(onComplete, false);
    // Checking the receipt and adding it in the same batch as the goods ties the two together: a
    // receipt on the device means that its goods were in the same commit.
    WriteBatch batch;
    // A receipt seen before leaves the batch empty; its answer then tells that the earlier batch has been answered.
    if (!HasReceipt(receipt)) {
        AddToBatch(batch, entries);
        if (!receipt.empty()) batch.Replace(_purchases + "/" + receipt, fb_RewardInfo(Now()).toDictionary());
    }
    Commit(batch, [=, this](bool stored) {
        // For a receipt seen before, the empty commit succeeds by itself, so the receipt is looked
        // up again: if the earlier batch was refused and its receipt is gone, the answer must be a
        // failure.
        AfterItemsChanged(stored && (receipt.empty() || HasReceipt(receipt)), isStamina, onComplete);
    });
}

bool Store::HasReceipt(const std::string& receipt) const {
    return !receipt.empty() && !Documents().Peek(_purchases + "/" + receipt).is_null();
}

// Not waited for: the write is kept on the device until the server has it.
void Store::_QueryUseItems(const Items& entries, bool isStamina, OnComplete onComplete) {
    ++_itemChanges;
    WriteBatch batch;
    for (const auto& [key, amount] : TotalsByKey(entries)) {
        const protocol::FieldMap held = Documents().Peek(ItemPath(key));
        // An item without a document is passed over, because an update needs one to exist, and a
        // single missing one would fail the others in the batch.
        if (!held.is_null()) batch.Update(ItemPath(key), AfterUse(fb_ItemInfo(held).value - amount, Now()));
    }
    if (!batch.Writes().empty()) Commit(batch, {});
    AfterItemsChanged(true, isStamina, std::move(onComplete));
}

void Store::AfterItemsChanged(bool success, bool isStamina, OnComplete onComplete) {
    if (!isStamina) return Complete(onComplete, success);
    _QueryUpdateStamina([success, onComplete = std::move(onComplete)](bool) { Complete(onComplete, success); });
}

// Spends paid coins first and free coins for what is left. A price of 100 with 30 paid and 200
// free takes 30, lowers the price to 70 and takes 70 free. A kind that gives nothing is skipped,
// so no write is made for it.
void Store::_QueryUseCoin(int price, OnComplete onComplete) {
    Items uses;
    for (const int key : {item_keys::PaidCoin, item_keys::FreeCoin}) {
        const int taken = std::min(price, fb_ItemInfo(Documents().Peek(ItemPath(key))).value);
        if (taken <= 0) continue;
        uses.push_back({key, taken});
        price -= taken;
    }
    _QueryUseItems(uses, false, std::move(onComplete));
}

void Store::BuyCoinShop(const msDataInfoShopInfo& row, const std::shared_ptr<ShopInfoPacket>& packet, NetCallback cb) {
    // The wait must begin before the coins are used: _QueryUseCoin does not wait for the server,
    // so its answer, which ends the wait, comes before this method returns.
    Prompts::Current().BeginWait(msPacketType::Packet_BuyShop);
    FireBaseManager::Instance().Analytics.MakeUseMoneyLog(row.SalesValue, row.RewardKey);
    _QueryUseCoin(row.SalesValue, [packet, cb = std::move(cb)](bool spent) {
        Prompts::Current().EndWait(msPacketType::Packet_BuyShop);
        if (spent && cb) cb(*packet);
    });
}

void Store::UseInGameItems(const std::vector<InGameItemUsePacket>& list, OnComplete onComplete) {
    Items uses;
    for (const InGameItemUsePacket& use : list) uses.push_back({use.item_key, use.use_value});
    // The regeneration is asked for only when hearts are among the items used, as the refill time
    // depends on them.
    _QueryUseItems(uses, std::ranges::count(uses, item_keys::Stamina, &ItemInfo::key) > 0, std::move(onComplete));
}

void Store::ReceiveReward(const RewardRows& rows, OnComplete onComplete, const std::string& receipt) {
    Items entries;
    for (const auto* row : rows) {
        // Only rows that name an item become entries; rows of other types are not granted here.
        if (row->RewardType == E_RewardType::Item) entries.push_back({row->RewardKey, row->Value});
    }
    _QueryAddItems(entries, TouchesStamina(entries), std::move(onComplete), receipt);
}

// This way has no receipt, so calling it twice adds the goods twice. The item pointers must not be
// null.
void Store::ReceiveReward(const ItemAmounts& amounts, OnComplete onComplete) {
    Items entries;
    for (const auto& [item, amount] : amounts) entries.push_back({item->Key, amount});
    _QueryAddItems(entries, TouchesStamina(entries), std::move(onComplete));
}

}  // namespace mivo
