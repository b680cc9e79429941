/*
 * Builds the analytics events for logins, finished plays, items, coins, achievements and sales,
 * and sends them to the cloud's event service. The event methods hand their own parameters to
 * SendEvent, which passes them on to SendLog, where the facts about app, device and player are
 * added. MakeItemLog and MakeUseMoneyLog sit one level higher and turn rewards and prices into
 * such events. Player, stage and device values are read at the moment of the call, so what an
 * event says depends on when it is sent. Init comes first, as it enables the events and prepares
 * the locale.
 */
#include "online/analytics/fire_base_analytics.h"

#include <algorithm>

#include "base/strings.h"
#include "data/data_manager.h"
#include "data/player/player_info.h"
#include "engine/device/device.h"
#include "online/analytics/locale_codes.h"
#include "online/connections.h"
#include "online/platform/purchasing_manager.h"
#include "services/cloud/cloud.h"

namespace mivo {
namespace {

constexpr std::string_view Unknown = "UNKOWN";

// Gives the first piece between slashes that mentions Android: "Linux/Android 13/API-33" yields
// "Android 13". Without such a piece the whole description is used. The result can point into
// `description`, which has to outlive it.
std::string_view SystemVersion(std::string_view description) {
    for (const std::string_view piece : Split(description, '/')) {
        if (piece.find("Android") != std::string_view::npos) return piece;
    }
    return description;
}

std::string ItemsText(const FireBaseAnalytics::UsedItems& items) {
    std::vector<std::string> entries;
    // Doubled braces are fmt's way to write a single one. Items {3, 2} and {7, 1} give
    // {"L_ITEM":[{"L_IID":"3","L_CNT":2},{"L_IID":"7","L_CNT":1}]}, with the key as text and the
    // count as a number. No items give an empty list.
    for (const auto& [key, count] : items) entries.push_back(fmt::format(R"({{"L_IID":"{}","L_CNT":{}}})", key, count));
    return fmt::format(R"({{"L_ITEM":[{}]}})", fmt::join(entries, ","));
}

/// "$1,299.50" is 1299.5.
double PriceNumber(std::string text) {
    std::erase_if(text, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    // Text that cannot be read as a number counts as a price of 0.
    return ParseNumber<double>(text).value_or(0);
}

/// What is said of a reward that came through an offer; `detail` stays as it is for a reason that names nothing.
void ExplainOffer(const msDataInfoShopInfo& offer, E_Log_RSN& reason, std::string& detail) {
    // This comes first because it can change the reason that the later lines test. An offer with
    // AdKey 5 that arrives as GET_PURCHASE leaves as GET_ADVERTISEMENT with detail "5", and its
    // own key is not used.
    if (offer.AdKey != 0) reason = E_Log_RSN::GET_ADVERTISEMENT;
    if (reason == E_Log_RSN::GET_ADVERTISEMENT) detail = std::to_string(offer.AdKey);
    if (reason == E_Log_RSN::GET_PURCHASE) detail = std::to_string(offer.Key);
    if (reason == E_Log_RSN::GET_BUY_ITEM) {
        detail = Connected<PlayStatus>().IsShopOpen() ? std::to_string(offer.Key) : "SHOP";
    }
}

}  // namespace

void FireBaseAnalytics::Init() {
    Cloud::Current().Events().Enable();
    _userLocale.Init();
}

std::string FireBaseAnalytics::GetCountryCode() const {
    // The code is put in capitals before the lookup, and a country that is not found is sent as
    // Unknown, so the parameter is present in either case.
    return std::string(ThreeLetterCountry(ToUpper(_userLocale._country)).value_or(Unknown));
}

void FireBaseAnalytics::SendLog(const std::string& key, const Parameters& dic) {
    const DeviceFacts& device = Device::Current().facts;
    EventSender::Parameters all = {{"APP_NM", "Mivo Journey"},
                                   {"APP_VER", device.applicationVersion},
                                   {"OS_TYPE", "AOS"},
                                   {"OS_VER", SystemVersion(device.operatingSystem)},
                                   {"COUNTRY", GetCountryCode()},
                                   {"LANGUAGE", LanguageTag(device.language).value_or(Unknown)},
                                   {"USER_ID", msPlayerInfo::Instance().UserId}};
    for (const auto& [name, value] : dic) {
        // The visit keeps the type each value was given, so numbers are sent as numbers and not as
        // text.
        all.emplace_back(name, std::visit([](const auto& held) { return protocol::Value(held); }, value));
    }
    all.emplace_back("CDT", ToUnixSeconds(Clock::UtcNow()));
    Cloud::Current().Events().Send(key, std::move(all));
}

void FireBaseAnalytics::SendEvent(const std::string& name, const Parameters& own) {
    // The name serves twice, as the TAG parameter here and as the key of the event below.
    Parameters all = {{"TAG", name}, {"ULV", msPlayerInfo::Instance().Last_ClearStageKey}};
    all.insert(all.end(), own.begin(), own.end());
    SendLog(name, all);
}

void FireBaseAnalytics::SendLoginLog(bool reconnect) {
    SendEvent("LOGIN", {{"LOGIN_TYPE", ToUpper(EnumName(msPlayerInfo::Instance().LoginType))},
                        {"LOGIN_STEP", reconnect ? "RECONNECT" : "INITIAL"}});
}

void FireBaseAnalytics::SendPlayEndLog(int stg, const std::string& pwin, float rtm, bool _continue,
                                       const UsedItems& item) {
    const auto* map = DataManager::Instance().GetDataInfo<msDataInfoMapInfo>(stg);
    // A stage without map data sends nothing, as the time played cannot be worked out without its
    // limit.
    if (!map) return;
    const PlayStatus& stage = Connected<PlayStatus>();
    // The fraction is cut off once and the result used for both times, so they add up to the
    // limit: with a limit of 90 and 31.8 left, RTM is 31 and PTM 59.
    const int left = static_cast<int>(rtm);
    SendEvent("PLAYEND", {{"GMOD", "WORLD"},
                          {"PID", stage.PlayUniqueId()},
                          {"STG", stg},
                          {"BUFF_STEP", std::to_string(msPlayerInfo::Instance().VirorHelp_Step)},
                          {"PWIN", pwin},
                          {"PWIN_COMBO", stage.AccumulatedCombo()},
                          {"PTM", map->TimeLimit - left},
                          {"RTM", left},
                          {"CONTINUE", _continue ? "Y" : "N"},
                          {"ITEM", ItemsText(item)}});
}

void FireBaseAnalytics::SendItemLog(const std::string& item_type, const std::string& item_name,
                                    const std::string& item_id, int item_amt, int item_amt_hold, const std::string& rsn,
                                    const std::string& rsn_dtl) {
    SendEvent("ITEM", {{"ITEM_TYPE", item_type},
                       {"ITEM_NM", item_name},
                       {"ITEM_ID", item_id},
                       {"ITEM_AMT", item_amt},
                       {"ITEM_AMT_HOLD", item_amt_hold},
                       {"RSN", rsn},
                       {"RSN_DTL", rsn_dtl}});
}

void FireBaseAnalytics::SendMoneyLog(std::int64_t pmoney_amt, std::int64_t fmoney_amt, std::int64_t pmoney_amt_hold,
                                     std::int64_t fmoney_amt_hold, const std::string& rsn, const std::string& rsn_dtl) {
    SendEvent("MONEY", {{"MONEY_TYPE", "COIN"},
                        {"PMONEY_AMT", pmoney_amt},
                        {"FMONEY_AMT", fmoney_amt},
                        {"PMONEY_AMT_HOLD", pmoney_amt_hold},
                        {"FMONEY_AMT_HOLD", fmoney_amt_hold},
                        {"RSN", rsn},
                        {"RSN_DTL", rsn_dtl}});
}

void FireBaseAnalytics::SendAchievementLog(const std::string& achive_type, const std::string& achive_nm,
                                           const std::string& achive_id) {
    SendEvent(
        "ACHIEVEMENT",
        {{"ACHIVE_TYPE", achive_type}, {"ACHIVE_NM", achive_nm}, {"ACHIVE_ID", achive_id}, {"ACHIVE_RLT", "SUCCESS"}});
}

void FireBaseAnalytics::SendSaleHistoryLog(const std::string& sale_id, int product_id) {
    const auto* offer = DataManager::Instance().GetDataInfo<msDataInfoShopInfo>(product_id);
    // An unknown shop key sends no event, since the product's name comes from the offer.
    if (!offer) return;
    PurchasingManager& store = PurchasingManager::Instance();
    // The store gives the amount as text for display, so it is reduced to its number; "$4.99" is
    // sent as "4.99", with the currency in a parameter of its own.
    const double price = PriceNumber(store.GetSalesAmount(sale_id));
    SendEvent("SALE_HISTORY", {{"PID", Connected<PlayStatus>().PlayUniqueId()},
                               {"SALE_ID", sale_id},
                               {"BASE_TS", ToUnixSeconds(Clock::UtcNow())},
                               {"PRODUCT_ID", std::to_string(product_id)},
                               {"PRODUCT_NAME", offer->Name},
                               {"SALES_CURRENCY", store.GetSalesCurrency(sale_id)},
                               {"SALES_AMT", fmt::to_string(price)},
                               {"SALES_CNT", 1}});
}

void FireBaseAnalytics::MakeItemLog(E_Log_RSN log_rsn, const RewardRows& items, const PacketPtr& p) {
    const DataManager& data = DataManager::Instance();
    msPlayerInfo& player = msPlayerInfo::Instance();
    std::string detail;
    // Only a shop packet can fill `detail`. With other packets it stays empty and the reason is
    // logged as the caller gave it.
    if (const auto bought = PacketAs<ShopInfoPacket>(p)) {
        const auto* offer = data.GetDataInfo<msDataInfoShopInfo>(bought->shop_key);
        // Without its offer the whole purchase is left out, not just one row.
        if (!offer) return;
        ExplainOffer(*offer, log_rsn, detail);
    }
    // Taken after ExplainOffer, which may have turned the reason into an advertisement.
    const std::string reason(EnumName(log_rsn));
    for (const auto* row : items) {
        const msDataInfoItemInfo* item = data.GetItemInfo(row->RewardKey);
        // A row whose item is unknown is skipped, and the rows after it are still sent.
        if (!item) continue;
        const bool paid = item->ItemType == E_Item_Type::Coin;
        if (paid || item->ItemType == E_Item_Type::Free_Coin) {
            // Only one of the two changes is set: 100 of Free_Coin are sent as 0 paid and 100
            // free. The offer's key goes along for a purchase only; otherwise the reason's name is
            // repeated as the detail.
            SendMoneyLog(paid ? row->Value : 0, paid ? 0 : row->Value, player.Charge_coin, player.Free_coin, reason,
                         log_rsn == E_Log_RSN::GET_PURCHASE && !detail.empty() ? detail : reason);
        } else {
            const ItemInfo* held = player.FindItem(item->Key);
            // An item the player does not have yet is logged with 0 held.
            SendItemLog(std::string(EnumName(item->ItemType)), item->Name, std::to_string(item->Key), row->Value,
                        held ? held->value : 0, reason, detail);
        }
    }
}

void FireBaseAnalytics::MakeUseMoneyLog(int salesValue, int rewardKey) {
    const msPlayerInfo& player = msPlayerInfo::Instance();
    // Paid coins are taken as spent first, and free coins make up the rest. A price of 100 with 30
    // paid coins held gives -30 and -70; with 500 held it gives -100 and 0.
    const std::int64_t paid = std::min<std::int64_t>(salesValue, player.Charge_coin);
    SendMoneyLog(-paid, paid - salesValue, player.Charge_coin, player.Free_coin, "USE_BUY_ITEM",
                 std::to_string(rewardKey));
}

}  // namespace mivo
