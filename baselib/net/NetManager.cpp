#include "baselib/net/NetManager.h"

#include "baselib/CErrCode.h"

namespace baselib {

NetManager::~NetManager() {
    if (client) Disconnect(0);
}

int NetManager::Connect(const std::string& server, int port) {
    // The client is kept and reused rather than replaced, so that Connect may also be called from
    // NetStateChangeResponse, on the client's own completion thread, which must not destroy it.
    if (client)
        client->DisConnect(0);
    else
        client = std::make_unique<NetAsyncTCPClient>();
    if (m_listenerId == 0)
        m_listenerId = client->AddNetStateChange(
            [this](NetState state, const std::string& message) { NetStateChangeResponse(state, message); });
    return client->BeginConnect(server, port);
}

void NetManager::Disconnect(int timeout) {
    if (!client) return;
    if (m_listenerId != 0) {
        client->RemoveNetStateChange(m_listenerId);
        m_listenerId = 0;
    }
    // Once DisConnect returns, no completion of this client is running any more.
    client->DisConnect(timeout);
}

int NetManager::GetRevMsg(NetAsyncTCPClient::MsgPtr& msg) {
    if (!client) {
        msg.reset();
        return CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT;
    }
    return client->GetOneMsg(msg);
}

int NetManager::SendMsg(const NetBitStream& stream) {
    if (!client) return CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT;
    return client->SendMsg(stream);
}

int NetManager::ReturnRecvMsg(NetAsyncTCPClient::MsgPtr msg) {
    if (!client) return CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT;
    return client->ReturnRecvMsg(std::move(msg));
}

void NetManager::NetStateChangeResponse(NetState, const std::string&) {}

void NetManager::Update() {}

} // namespace baselib
