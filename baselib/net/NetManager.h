#pragma once

#include "baselib/net/NetAsyncTCPClient.h"

#include <memory>
#include <string>

namespace baselib {

// Thin owner of one TCP client. A subclass reacts to connection states by overriding
// NetStateChangeResponse (called on the client's completion thread); such a subclass must call
// Disconnect in its own destructor so no response arrives while it is being destroyed.
class NetManager {
public:
    NetManager() = default;
    virtual ~NetManager();

    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    // Closes any connection of the client (created on first use) and starts connecting. May be
    // called from NetStateChangeResponse, for example to reconnect.
    int Connect(const std::string& server, int port);
    void Disconnect(int timeout);
    int GetRevMsg(NetAsyncTCPClient::MsgPtr& msg);
    int SendMsg(const NetBitStream& stream);
    int ReturnRecvMsg(NetAsyncTCPClient::MsgPtr msg);

    virtual void NetStateChangeResponse(NetState state, const std::string& message);
    virtual void Update();

    NetAsyncTCPClient* GetClient() const { return client.get(); }

protected:
    std::unique_ptr<NetAsyncTCPClient> client;

private:
    int m_listenerId = 0;
};

} // namespace baselib
