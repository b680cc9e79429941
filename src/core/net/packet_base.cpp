#include "core/net/packet_base.h"

#include "base/per_run.h"
#include "core/net/http_network.h"
#include "core/net/net_manager.h"
#include "engine/scene/frame_time.h"

namespace mivo {
namespace {

struct PacketCounts {
    int sent = 0;
    int received = 0;
};

}  // namespace

void msPacketBase::ReadAnswer(const nlohmann::json& answer) {
    ERROR = answer.value("ERROR", ERROR);
}

void msPacketBase::Set(std::string o, NetCallback cb) {
    objectToSend = std::move(o);
    callback = std::move(cb);
}

void msPacketBase::Set(std::string url, Bytes bytes) {
    m_url = std::move(url);
    m_bytes = std::move(bytes);
}

void msPacketBase::BuildWWW(std::string url, Bytes bytes) {
    Set(std::move(url), std::move(bytes));
    Send();
}

void msPacketBase::RebuildWWW() {
    BuildWWW(m_url, NetManager::Serialize(objectToSend));
}

void msPacketBase::Send() {
    ++PerRun<PacketCounts>().sent;
    sendTime = Time::Now();
    req = HttpClient::Instance().Send({.method = "PUT",
                                       .url = m_url,
                                       .headers = {{"Content-Type", "application/json"}},
                                       .body = m_bytes,
                                       .stallTimeout = 0});
}

void msPacketBase::Request(msHttpNetwork& network, std::string url, const nlohmann::json& args, NetCallback cb) {
    network.Send(std::move(url), std::move(cb), shared_from_this(), args);
}

void msPacketBase::OnReceive() {
    ++PerRun<PacketCounts>().received;
    // A copy, since the callback may ready this packet for another request.
    if (const NetCallback answered = callback) answered(*this);
}

int msPacketBase::sended() {
    return PerRun<PacketCounts>().sent;
}

int msPacketBase::received() {
    return PerRun<PacketCounts>().received;
}

}  // namespace mivo
