// The six analytics events. Each carries the same base parameters, then its own, then its time.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "data/content/user_locale.h"
#include "data/player/packets.h"

namespace mivo {

class FireBaseAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<std::int64_t, double, std::string>>>;
    /// Item key and count, in the order in which they are to be listed.
    using UsedItems = std::vector<std::pair<int, int>>;

    void Init();
    void SendLog(const std::string& key, const Parameters& dic);
    /// Three letters, or "UNKOWN".
    std::string GetCountryCode() const;

    void SendLoginLog(bool reconnect);
    /// `pwin` is "WIN", "LOSE" or "EXIT"; `rtm` the seconds left.
    void SendPlayEndLog(int stg, const std::string& pwin, float rtm, bool _continue, const UsedItems& item);
    void SendItemLog(const std::string& item_type, const std::string& item_name, const std::string& item_id,
                     int item_amt, int item_amt_hold, const std::string& rsn, const std::string& rsn_dtl);
    /// Paid and free coins: the change, then what is held.
    void SendMoneyLog(std::int64_t pmoney_amt, std::int64_t fmoney_amt, std::int64_t pmoney_amt_hold,
                      std::int64_t fmoney_amt_hold, const std::string& rsn, const std::string& rsn_dtl);
    void SendAchievementLog(const std::string& achive_type, const std::string& achive_nm, const std::string& achive_id);
    /// The store's product id, and the shop key.
    void SendSaleHistoryLog(const std::string& sale_id, int product_id);

    /// An ITEM or MONEY event for each row. Call both of these before the amounts change.
    void MakeItemLog(E_Log_RSN log_rsn, const RewardRows& items, const PacketPtr& p);
    void MakeUseMoneyLog(int salesValue, int rewardKey);

private:
    /// Puts the tag and the player's stage in front of the event's own parameters.
    void SendEvent(const std::string& name, const Parameters& own);

    CheckUserLocale_AOS _userLocale;
};

}  // namespace mivo
