// Holds the player-data service in use, the web transport, and the packets saved on the device for each player.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/components/singleton_mono.h"
#include "core/net/http_network.h"
#include "core/net/packet_type.h"

namespace mivo {

class msPlayerDataStream;

class NetManager : public SingletonMono<NetManager> {
public:
    /// Says which service to make at creation. The application calls it before the first scene.
    static void SetPlayerDataStreamFactory(std::function<std::shared_ptr<msPlayerDataStream>()> factory);

    /// Every screen's way to the player's data.
    std::shared_ptr<msPlayerDataStream> PlayerDataStream;

    /// Takes anything with a `to_json`, and writes it through to the disk.
    static void SaveClientData(msPacketType key, const nlohmann::json& value);
    /// Nothing when this player has none saved, or it no longer reads as a T.
    template <class T>
    static std::optional<T> LoadClientData(msPacketType key) {
        try {
            return nlohmann::json::parse(SavedText(key)).get<T>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
    static void ClearClientData(msPacketType key);

    msHttpNetwork& HttpNetwork() { return _httpNetwork; }
    /// Queues a request on the web transport.
    void Send(std::string url, NetCallback cb, msHttpNetwork::Packet p, const nlohmann::json& args);
    /// Sends a prepared packet at once.
    void Send(msHttpNetwork::Packet p, const std::string& addr, bool indicator);
    /// The cloud service has calls of its own, so nothing is sent this way.
    void Send_FireBase(const std::string&, const NetCallback&, const msHttpNetwork::Packet&, const nlohmann::json&) {}

    /// Bodies and answers travel as the UTF-8 text they are.
    static Bytes Serialize(std::string_view t) { return Bytes(t); }
    static std::string Deserialize(std::string_view t) { return std::string(t); }

protected:
    void OnCreate() override;

private:
    void OnFrame() override { _httpNetwork.Update(); }
    static std::string SavedText(msPacketType key);

    msHttpNetwork _httpNetwork;
};

}  // namespace mivo
