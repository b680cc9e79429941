#include "core/net/http_network.h"

#include <algorithm>

#include "core/net/net_manager.h"
#include "engine/scene/frame_time.h"

namespace mivo {
namespace {

using nlohmann::json;

json BodyOf(const json& args) {
    if (args.is_object()) return args;
    json body = json::object();
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        body[args[i].is_string() ? args[i].get<std::string>() : args[i].dump()] = args[i + 1];
    }
    return body;
}

bool TryReadAnswer(msPacketBase& packet, const std::string& text) {
    try {
        packet.ReadAnswer(json::parse(text.substr(0, text.rfind('}') + 1)));
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

}  // namespace

void msHttpNetwork::Send(std::string url, NetCallback cb, Packet p, const json& args) {
    queSendInfo.push_back({std::move(url), _CreatePacket(std::move(cb), std::move(p), args)});
}

void msHttpNetwork::Send(Packet p, const std::string& addr) {
    p->BuildWWW(baseUrl + addr, NetManager::Serialize(p->objectToSend));
    _AddPacket(std::move(p));
}

msHttpNetwork::Packet msHttpNetwork::_CreatePacket(NetCallback cb, Packet p, const json& args) {
    p->Set(BodyOf(args).dump(-1, ' ', false, json::error_handler_t::replace), std::move(cb));
    return p;
}

void msHttpNetwork::Update() {
    SendNextQueued();
    for (const Packet& packet : std::vector(listPacket)) {
        if (!packet->req.IsDone()) continue;
        std::erase(listPacket, packet);
        Receive(*packet);
    }
}

void msHttpNetwork::SendNextQueued() {
    if (send_elapsedTime > 0) send_elapsedTime -= Time::Delta();
    if (send_elapsedTime > 0 || queSendInfo.empty()) return;
    send_elapsedTime = delayTime;
    msNetSendInfo next = std::move(queSendInfo.front());
    queSendInfo.pop_front();
    Send(std::move(next.packet), next.addr);
}

void msHttpNetwork::_AddPacket(Packet p) {
    if (std::ranges::find(listPacket, p) == listPacket.end()) listPacket.push_back(std::move(p));
}

void msHttpNetwork::Receive(msPacketBase& p) {
    if (!p.req.Response().Ok()) return OnError(p);
    if (!TryReadAnswer(p, NetManager::Deserialize(p.req.Response().body))) {
        if (p.ERROR == 0) p.ERROR = msPacketBase::UnreadableAnswer;
        OnError(p);
    }
    p.OnReceive();
}

}  // namespace mivo
