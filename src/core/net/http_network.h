// JSON requests to a game server, spaced out in time, each answered into its own packet.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/net/packet_base.h"

namespace mivo {

class msHttpNetwork {
public:
    using Packet = std::shared_ptr<msPacketBase>;

    struct msNetSendInfo {
        std::string addr;
        Packet packet;
    };

    virtual ~msHttpNetwork() = default;

    void SetBaseUrl(std::string url) { baseUrl = std::move(url); }

    /// Queues a request. `args` is an array of names and values in turn, or the body's object itself.
    void Send(std::string url, NetCallback cb, Packet p, const nlohmann::json& args);
    /// Sends a packet's prepared body at once.
    void Send(Packet p, const std::string& addr);

    /// Gives the packet its body and its callback.
    static Packet _CreatePacket(NetCallback cb, Packet p, const nlohmann::json& args);

    template <class Items>
    static nlohmann::json BuildJsonFromEnumerable(const Items& enumerable) {
        return nlohmann::json::array_t(std::begin(enumerable), std::end(enumerable));
    }

    /// Once a frame.
    void Update();

protected:
    /// A transfer failed, and the packet's callback will never run; or its answer was unreadable, and it runs next.
    virtual void OnError(msPacketBase& /*p*/) {}

private:
    static constexpr float delayTime = 0.5f;

    void SendNextQueued();
    void _AddPacket(Packet p);
    void Receive(msPacketBase& p);

    std::deque<msNetSendInfo> queSendInfo;
    std::vector<Packet> listPacket;
    float send_elapsedTime = 0;
    std::string baseUrl;
};

}  // namespace mivo
