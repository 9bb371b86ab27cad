#include "baselib/net/NetManager.h"

#include "baselib/CErrCode.h"

namespace baselib {

NetManager::~NetManager() {
    if (client) Disconnect(0);
}

int NetManager::Connect(const std::string& server, int port) {
    if (client) Disconnect(0);
    client = std::make_unique<NetAsyncTCPClient>();
    m_listenerId = client->AddNetStateChange(
        [this](NetState state, const std::string& message) { NetStateChangeResponse(state, message); });
    return client->BeginConnect(server, port);
}

void NetManager::Disconnect(int timeout) {
    if (!client) return;
    client->RemoveNetStateChange(m_listenerId);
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
