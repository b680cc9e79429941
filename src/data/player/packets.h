// The answers of the player-data service. Their fields keep these names in the saves on the device.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/net/packet_base.h"
#include "data/player/player_records.h"
#include "data/tables/goods_tables.h"

namespace mivo {

/// The values of a packet's ERROR.
namespace packet_error {
constexpr int WrongKey = 1;  ///< No such offer, or a result for another stage than the one started.
constexpr int TooFewCoins = 2;
constexpr int NoStamina = 100;
constexpr int RewardNotRecorded = 102;
}  // namespace packet_error

using PacketPtr = std::shared_ptr<msPacketBase>;

/// Null when there is no packet, or it is of another kind.
template <class Packet>
std::shared_ptr<Packet> PacketAs(const PacketPtr& packet) {
    return std::dynamic_pointer_cast<Packet>(packet);
}

struct CommonPacket : msPacketBase {
    void ReadAnswer(const nlohmann::json& answer) override;
    virtual void Write(nlohmann::json& object) const;

    std::int64_t player_no = 0;
    std::int64_t coin = 0;  ///< Paid coins.
    std::int64_t free_coin = 0;
    int stamina = 0;
    std::int64_t cash = 0;
    std::int64_t free_cash = 0;
    PackedDate stamina_refillStartTime = 0;
};

/// The player's whole record.
struct LoginPacket : CommonPacket {
    void ReadAnswer(const nlohmann::json& answer) override;
    void Write(nlohmann::json& object) const override;

    std::vector<ItemInfo> listItemInfo;
    std::vector<AchievementInfo> listAchievementInfo;
    std::vector<SkinInfo> listSkinInfo;
    StarRewardInfo starRewardInfo;
    std::vector<LevelUpRewardnfo> listReceivedlevelUpRewardInfo;
    StaminaUnlimitedInfo staminaUnlimitedInfo;
    bool isReceiveCumulativeLogin = false;
    int selectedSkinKey = 1;
    int levelupRewardKey = 0;
    int selectedProfilePhotoKey = 0;
    std::string appleId;
    std::string fbToken;
    std::string googleToken;
    std::string nickName;
};

/// The answer to a game's start and to its result, and the save of a game under way.
struct GameInfoPacket : CommonPacket {
    void ReadAnswer(const nlohmann::json& answer) override;
    void Write(nlohmann::json& object) const override;

    bool stage_clear = false;
    int cur_stage_key = 0;
    int next_stage_key = 0;  ///< 0 after the last stage.
    bool isOpenNewSkin = false;
    int skin_key = 0;
    int prev_levelup_reward_key = 0;  ///< The box that was waiting before this game.
    int levelup_reward_key = 0;       ///< The box that this clear has earned.
    int prevRurivUtep = 0;            ///< The streak before the game.
    int curRurivUtep = 0;
    RewardRows list_RewardGroup;
};

struct RewardInfoPacket : CommonPacket {
    void ReadAnswer(const nlohmann::json& answer) override;
    void Write(nlohmann::json& object) const override;

    RewardRows list_RewardGroup;
    /// Names a reward that is given once only, such as a tutorial's gift: it is stored with what it gives, and the
    /// same name a second time gives nothing, even after a crash has lost the note that it was given.
    std::string receipt;
};

struct ShopInfoPacket : CommonPacket {
    void ReadAnswer(const nlohmann::json& answer) override;
    void Write(nlohmann::json& object) const override;

    int shop_key = 0;
};

struct CumulativeLoginPacket : CommonPacket {
    void ReadAnswer(const nlohmann::json& answer) override;
    void Write(nlohmann::json& object) const override;

    int reward_key = 0;  ///< Today's; 0 when nothing is due.
};

struct RemainTimeEventPacket : CommonPacket {
    void ReadAnswer(const nlohmann::json& answer) override;
    void Write(nlohmann::json& object) const override;

    int reward_key = 0;
};

// With these, NetManager saves and loads any packet, and a list of item uses.
void to_json(nlohmann::json& object, const CommonPacket& packet);
void from_json(const nlohmann::json& object, CommonPacket& packet);
void to_json(nlohmann::json& object, const InGameItemUsePacket& use);
void from_json(const nlohmann::json& object, InGameItemUsePacket& use);

}  // namespace mivo
