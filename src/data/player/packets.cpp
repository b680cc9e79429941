/*
 * Turns the packets into JSON and back. For each packet a macro generates ReadAnswer and Write,
 * which handle the base's fields first and then pass each listed field to a ReadValue or
 * WriteValue overload. The to_json and from_json functions at the end call these virtual methods,
 * which is how the JSON library reaches them.
 */
#include "data/player/packets.h"

#include "data/data_manager.h"

namespace mivo {

using nlohmann::json;

// In these small records an absent key reads as the member's default value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemInfo, key, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinInfo, key)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AchievementInfo, key)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelUpRewardnfo, key)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StarRewardInfo, receiveRewardCount, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StaminaUnlimitedInfo, startTime, endTime)

namespace {

template <class T>
void WriteValue(json& value, const T& field) {
    value = field;
}

template <class T>
void ReadValue(const json& value, T& field) {
    // A null leaves the field as it is; get_to would throw on a null for a number or a string.
    if (!value.is_null()) value.get_to(field);
}

/// Reward rows belong to the tables, so their keys are enough.
void WriteValue(json& value, const RewardRows& rows) {
    // Set first, so that an empty list is written as [] and not as null.
    value = json::array();
    for (const msDataInfoRewardGroupInfo* row : rows) value.push_back({{"Key", row->Key}});
}

// Looks the rows up again by key, so the tables must be loaded first. A key that has no row any
// more is dropped, while an entry without "Key" throws.
void ReadValue(const json& value, RewardRows& rows) {
    rows.clear();
    for (const json& entry : value) {
        const auto* row = DataManager::Instance().GetDataInfo<msDataInfoRewardGroupInfo>(entry.at("Key").get<int>());
        if (row) rows.push_back(row);
    }
}

// Fills the writeBase step for CommonPacket, the one packet here that has no other packet's Write
// to call.
void WriteBase(const msPacketBase& packet, json& object) {
    object["ERROR"] = packet.ERROR;
}

}  // namespace

// Each packet lists its fields once, for reading and for writing.
#define MIVO_READ_FIELD(field) \
    if (answer.contains(#field)) ReadValue(answer[#field], field);
// The member's name is itself the JSON key, so renaming a member loses its value in existing
// saves.
#define MIVO_WRITE_FIELD(field) WriteValue(object[#field], field);
// A field left off a packet's list is neither read nor written. One that is listed but absent from
// the answer keeps its current value.
#define MIVO_PACKET_FIELDS(Packet, Base, writeBase, ...)                         \
    void Packet::ReadAnswer(const json& answer) {                                \
        Base::ReadAnswer(answer);                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MIVO_READ_FIELD, __VA_ARGS__))  \
    }                                                                            \
    void Packet::Write(json& object) const {                                     \
        writeBase;                                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MIVO_WRITE_FIELD, __VA_ARGS__)) \
    }
#define MIVO_ANSWER_FIELDS(Packet, ...) \
    MIVO_PACKET_FIELDS(Packet, CommonPacket, CommonPacket::Write(object), __VA_ARGS__)

MIVO_PACKET_FIELDS(CommonPacket, msPacketBase, WriteBase(*this, object), player_no, coin, free_coin, stamina, cash,
                   free_cash, stamina_refillStartTime)
MIVO_ANSWER_FIELDS(LoginPacket, listItemInfo, listAchievementInfo, listSkinInfo, starRewardInfo,
                   listReceivedlevelUpRewardInfo, staminaUnlimitedInfo, isReceiveCumulativeLogin, selectedSkinKey,
                   levelupRewardKey, selectedProfilePhotoKey, appleId, fbToken, googleToken, nickName)
MIVO_ANSWER_FIELDS(GameInfoPacket, stage_clear, cur_stage_key, next_stage_key, isOpenNewSkin, skin_key,
                   prev_levelup_reward_key, levelup_reward_key, prevRurivUtep, curRurivUtep, list_RewardGroup)
MIVO_ANSWER_FIELDS(RewardInfoPacket, list_RewardGroup)
MIVO_ANSWER_FIELDS(ShopInfoPacket, shop_key)
MIVO_ANSWER_FIELDS(CumulativeLoginPacket, reward_key)
MIVO_ANSWER_FIELDS(RemainTimeEventPacket, reward_key)

void to_json(json& object, const CommonPacket& packet) {
    // Write is virtual, so a GameInfoPacket passed as CommonPacket still writes its own fields.
    packet.Write(object);
}

void from_json(const json& object, CommonPacket& packet) {
    packet.ReadAnswer(object);
}

void to_json(json& object, const InGameItemUsePacket& use) {
    object = {{"item_key", use.item_key}, {"use_value", use.use_value}};
}

void from_json(const json& object, InGameItemUsePacket& use) {
    // An absent field reads as 0.
    use = {object.value("item_key", 0), object.value("use_value", 0)};
}

}  // namespace mivo
