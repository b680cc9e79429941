// The player's documents on the server, and every operation that changes them.
//
// The store never writes msPlayerInfo in answer to its own writes: three listeners keep that a mirror of the
// documents, and they hear of a write before the call that made it returns. Each operation answers once, on the main
// thread, at once when it needs no server. The work is spread over the files of this folder by concern.
#pragma once

#include <span>

#include "data/player/packets.h"
#include "engine/scene/ref.h"
#include "online/store/records.h"

namespace mivo {

class DocumentClient;
class Transaction;
class WriteBatch;
struct DocumentChange;

namespace packet_error {
/// A document could not be read or written.
constexpr int StoreFailed = 101;
/// The server could not be reached, so nothing was read or stored, and nothing was refused either.
constexpr int Unreachable = 103;
constexpr int DailyLoginFailed = 100;
}  // namespace packet_error

class FireBaseFireStore_Proccess : public Tracked {
public:
    using fb_UserInfo = mivo::fb_UserInfo;
    using fb_ItemInfo = mivo::fb_ItemInfo;
    using fb_RewardInfo = mivo::fb_RewardInfo;
    using fb_RankingInfo = mivo::fb_RankingInfo;
    /// May be empty.
    using OnComplete = std::function<void(bool success)>;
    /// Document id and row, the best first.
    using RankingInfos = std::vector<std::pair<std::string, fb_RankingInfo>>;
    using ItemAmounts = std::vector<std::pair<const msDataInfoItemInfo*, int>>;

    // The packets given to a NetCallback are held by a shared_ptr, which shared_from_this reaches.

    /// An empty id makes a guest first. Answers a LoginPacket.
    void Login(const std::string& userId, NetCallback cb, bool isNewUser);
    /// Marks the link in the user document. The token is not stored.
    void PlatformLogin(E_AuthType type, const std::string& token, const std::string& userId, OnComplete onComplete);
    bool IsOpenFor(const std::string& userId) const;

    void UpdateStamina(NetCallback cb);
    void UseInGameItems(const std::vector<InGameItemUsePacket>& list, OnComplete onComplete);
    void BuyCoinShop(const msDataInfoShopInfo& row, const std::shared_ptr<ShopInfoPacket>& packet, NetCallback cb);
    /// Answers once the server has the goods. With a store's receipt they are added only the first time it is given.
    void ReceiveReward(const RewardRows& rows, OnComplete onComplete, const std::string& receipt = {});
    void ReceiveReward(const ItemAmounts& amounts, OnComplete onComplete);
    bool HasReceipt(const std::string& receipt) const;

    /// Both answer a GameInfoPacket.
    void GameStart(int stageKey, bool isClearViror, NetCallback cb);
    void GameResult(int stageKey, bool isClear, int remainTime, int rewardCoin,
                    const std::shared_ptr<GameInfoPacket>& resultInfo, NetCallback cb);

    /// Only records the box as opened, and refuses one that is. Answers a RewardInfoPacket.
    void ReceiveLevelUpReward(const msDataInfoLevelUpRewardInfo& row, bool isAd, NetCallback cb);
    /// The best thousand; empty on failure.
    void GetRankingInfos(std::function<void(bool success, const RankingInfos&)> onComplete);

    void SelectSkin(int skinKey, NetCallback cb);
    void ChangeProfilePhoto(const std::string& nickname, const std::string& profilePhotoKey, NetCallback cb);
    /// `isClear` begins a new step, whose time counts from now.
    void UpdateRemainTimeEvent(bool isClear, RemainTimeEventInfo eventInfo, OnComplete onComplete);
    /// Answers a CumulativeLoginPacket, whose reward the caller grants.
    void UpdateCumulativeLogin(NetCallback cb);
    void SetTutorialSequence(const std::string& tutorialList, OnComplete onComplete);
    void ResetRurivUtep(bool isReset, OnComplete onComplete);
    /// Sets one key of the user document, which must exist.
    void _QueryUpdateUser(const std::string& key, const protocol::Value& value, OnComplete onComplete);

private:
    static constexpr const char* DB_USERS_NAME = "users";
    static constexpr const char* DB_RANKING = "ranking";

    /// `map` is null when the lookup has found nothing, or has failed.
    using OnRead = std::function<void(bool success, const protocol::FieldMap& map)>;
    using Items = std::vector<ItemInfo>;

    /// What a login carries from step to step.
    struct LoginAttempt {
        std::string userId;
        NetCallback cb;
        bool isNewUser = false;
        int creations = 0;

        void Fail() const;
    };

    // fire_store.cpp. All that waits for the server goes through these, which drop their answers with the store.
    void _SetupDataBase(const std::string& userId);
    void Clear();
    void _QueryGetUser(const std::string& userId, OnRead onComplete);
    void _QueryGetItem(int key, OnRead onComplete);
    void _QuerySetUser(const Dictionary& map, OnComplete onComplete);
    void Commit(const WriteBatch& batch, OnComplete onComplete);
    /// Succeeds only when the body agreed and its writes are stored.
    void Transact(std::function<bool(Transaction&)> body, OnComplete onComplete);
    /// Writes the whole user document as the player state has it, with a change, and with `others` in one batch.
    void WriteUser(const std::function<void(fb_UserInfo&)>& change, OnComplete onComplete,
                   const WriteBatch* others = nullptr);
    fb_UserInfo _ConvertPlayerInfoToUserInfo() const;
    std::string ItemPath(int key) const;
    static DocumentClient& Documents();
    static UtcTime Now();
    static void Complete(const OnComplete& onComplete, bool success);
    /// Answers the packet, with that error on failure, or with Unreachable when the server could not be asked.
    static OnComplete Answering(PacketPtr packet, int error, NetCallback cb);

    // login.cpp
    void Login(const LoginAttempt& attempt);
    void FinishLogin(const LoginAttempt& attempt, fb_UserInfo user, const WriteBatch& gifts);
    void ResetOldAccount(const LoginAttempt& attempt, fb_UserInfo user);
    void _QueryAddNewUser(LoginAttempt attempt);
    void _QueryCreateCheckUID(int drawsLeft, std::function<void(bool success, std::int64_t uid)> onComplete);
    void _TransactionUser(const fb_UserInfo& user, const LoginAttempt& attempt);
    static void _ConvertLoginPacketToFBUserInfo(LoginPacket& packet, const fb_UserInfo& user);

    // listeners.cpp
    void _ListenerDB();

    // items.cpp
    void _QueryAddItem(int key, int amount, OnComplete onComplete);
    void _QueryUseItem(int key, int amount, OnComplete onComplete);
    void _QueryAddItems(const Items& entries, bool isStamina, OnComplete onComplete, const std::string& receipt = {});
    void _QueryUseItems(const Items& entries, bool isStamina, OnComplete onComplete);
    void _QueryUseCoin(int price, OnComplete onComplete);
    /// Adds the entries to a batch, counting from the device's view of the documents.
    void AddToBatch(WriteBatch& batch, const Items& entries);
    /// Runs the regeneration if asked to, and answers `success` whatever becomes of that.
    void AfterItemsChanged(bool success, bool isStamina, OnComplete onComplete);

    // stamina.cpp
    void _QueryUpdateStamina(OnComplete onComplete);
    void _QueryUpdateUnltdStamina(OnComplete onComplete);
    void _QueryUseUnlimitedStamina(int key, int amount, OnComplete onComplete);
    void Regenerate(OnComplete onComplete);
    void ExtendUnlimitedWindow(WriteBatch& batch, std::int64_t seconds) const;

    // games.cpp
    void _UseStaminaGameStart(const std::shared_ptr<GameInfoPacket>& packet, NetCallback cb);
    void _QuerySetRanking(const std::string& uid, int stageKey, const std::string& nickname, const std::string& photo,
                          OnComplete onComplete = {});
    void _QuerySetLevelUpReward(int key, OnComplete onComplete);

    // user_updates.cpp
    void _QueryUpdateCumulativeLogin(std::function<void(int rewardKey, bool success)> onComplete);

    // Paths; empty before the first login.
    std::string _user;
    std::string _items;
    std::string _levelUpRewards;
    std::string _purchases;

    std::vector<std::shared_ptr<void>> _listeners;
    /// The player state has been filled since the login cleared it.
    bool _mirrored = false;
    /// Counts the changes to items that have been begun, so that a read can tell that it has been overtaken.
    std::uint64_t _itemChanges = 0;
};

}  // namespace mivo
