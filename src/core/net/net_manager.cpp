#include "core/net/net_manager.h"

#include "core/settings/user_config.h"

namespace mivo {
namespace {

struct StreamFactory {
    std::function<std::shared_ptr<msPlayerDataStream>()> make;
};

}  // namespace

MIVO_COMPONENT(NetManager);

void NetManager::SetPlayerDataStreamFactory(std::function<std::shared_ptr<msPlayerDataStream>()> factory) {
    PerRun<StreamFactory>().make = std::move(factory);
}

void NetManager::OnCreate() {
    SingletonMono::OnCreate();
    const auto& make = PerRun<StreamFactory>().make;
    if (make && !IsDoomed()) PlayerDataStream = make();
}

void NetManager::SaveClientData(msPacketType key, const nlohmann::json& value) {
    UserConfig::Set(EnumName(key), value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), true);
}

std::string NetManager::SavedText(msPacketType key) {
    return UserConfig::Get(EnumName(key));
}

void NetManager::ClearClientData(msPacketType key) {
    UserConfig::Delete(EnumName(key));
}

void NetManager::Send(std::string url, NetCallback cb, msHttpNetwork::Packet p, const nlohmann::json& args) {
    _httpNetwork.Send(std::move(url), std::move(cb), std::move(p), args);
}

void NetManager::Send(msHttpNetwork::Packet p, const std::string& addr, bool /*indicator*/) {
    _httpNetwork.Send(std::move(p), addr);
}

}  // namespace mivo
