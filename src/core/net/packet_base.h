// The base of every packet: the unit of request and answer between the screens and the player-data service.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/http_client.h"

namespace mivo {

class msHttpNetwork;
class msPacketBase;

using NetCallback = std::function<void(msPacketBase&)>;

/// A packet is a value. Only one that travels over msHttpNetwork has to be held by a shared_ptr.
class msPacketBase : public std::enable_shared_from_this<msPacketBase> {
public:
    /// The `ERROR` of an answer that could not be read.
    static constexpr int UnreadableAnswer = -1;

    virtual ~msPacketBase() = default;

    /// Fills each field from the answer's member of the same name, if it has one; throws for one of the wrong type.
    /// A packet with fields of its own overrides this and calls it.
    virtual void ReadAnswer(const nlohmann::json& answer);

    void Set(std::string o, NetCallback cb);
    void Set(std::string url, Bytes bytes);
    /// Sets the address and the body, and sends.
    void BuildWWW(std::string url, Bytes bytes);
    void RebuildWWW();
    /// Starts a PUT of the body.
    void Send();
    /// Queues this packet on a transport.
    void Request(msHttpNetwork& network, std::string url, const nlohmann::json& args, NetCallback cb);
    void OnReceive();

    const std::string& GetSendingObject() const { return objectToSend; }
    const HttpTransfer& GetReq() const { return req; }

    /// The requests sent, and the answers handed over, in this run.
    static int sended();
    static int received();

    /// 0 on success.
    int ERROR = 0;
    HttpTransfer req;
    /// In game time.
    double sendTime = 0;
    /// The body, as JSON text.
    std::string objectToSend;
    NetCallback callback;
    std::string m_url;
    Bytes m_bytes;
};

}  // namespace mivo
