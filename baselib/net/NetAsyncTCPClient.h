#pragma once

#include "baselib/net/NetBitStream.h"
#include "baselib/net/NetState.h"

#include <functional>
#include <memory>
#include <string>

namespace baselib {

// Asynchronous TCP client for length-prefixed messages (a 4-byte little-endian payload length, then
// the payload). The socket work runs on the client's own completion thread; received messages reach
// the caller through a single-producer single-consumer queue, and spent streams come back through
// a pool so that the steady state allocates nothing.
//
// Threading: BeginConnect, GetOneMsg, ReturnRecvMsg, GetSendMsg, DisConnect and Reset are meant for
// one owner thread; SendMsg may be called from any thread. State listeners run on the completion
// thread, except for what BeginConnect and DisConnect report themselves (State_Initialized, the
// State_ConnectFailed of an unusable address, State_ClientClose), which arrives on their caller's
// thread. A listener may call BeginConnect, SendMsg and DisConnect, but must not destroy the client.
class NetAsyncTCPClient {
public:
    using NetStateChangeDelegate = std::function<void(NetState state, const std::string& message)>;
    using MsgPtr = std::unique_ptr<NetBitStream>;

    static constexpr int DEFAULT_TIMEOUT = 3000;
    static constexpr int QUEUE_SIZE = 400;
    static constexpr int RECEIVE_BUFFER_SIZE = 10240;
    // Largest payload a peer may announce; a bigger (or negative) length drops the connection
    // before anything is allocated for it.
    static constexpr int MAX_MESSAGE_SIZE_DEFAULT = 16 * 1024 * 1024;

    // `recvBufferSize` <= 0 means RECEIVE_BUFFER_SIZE. The buffer grows for larger messages.
    explicit NetAsyncTCPClient(int recvBufferSize = RECEIVE_BUFFER_SIZE);
    // Closes the connection and stops the completion thread.
    ~NetAsyncTCPClient();

    NetAsyncTCPClient(const NetAsyncTCPClient&) = delete;
    NetAsyncTCPClient& operator=(const NetAsyncTCPClient&) = delete;

    // Starts connecting to a numeric IPv4 address (host names are not resolved). 0 when started;
    // ERR_BASE_NET_SOCKET_NETSTATEERR while a connect is pending, ERR_BASE_NET_SOCKET_ISCONNECTED
    // while connected, ERR_BASE_NET_SOCKET_CONNEXCEPTION (after State_ConnectFailed) when the
    // address or port is not usable. The outcome of the attempt is reported through the state:
    // success sets State_Connected without a notification.
    int BeginConnect(const std::string& host, int port);
    // Queues the frame `msg` holds (header and payload written so far; call EndSerialMsg first).
    // Frames go out whole and in the order they were queued. ERR_BASE_NET_SOCKET_DISCONNECT when not
    // connected.
    int SendMsg(const NetBitStream& msg);
    // The oldest received message, or ERR_BASE_NET_SOCKET_RECVQUEUENULL (and null) when none waits.
    // Its position is 0, at the first payload byte. Messages that arrived before the connection
    // failed (peer close, receive or send error) stay readable until taken or DisConnect.
    int GetOneMsg(MsgPtr& stream);
    // Hands a spent message back for reuse by the receive loop.
    int ReturnRecvMsg(MsgPtr msg);
    // The one reusable outgoing stream, reset. For the owner thread only.
    NetBitStream& GetSendMsg();
    // A stream for an incoming message: a pooled one, reset, or a new one.
    MsgPtr GetRecvMsg();
    // Closes the connection; the state becomes NS_Null and messages not yet taken are dropped.
    // When called off the completion thread, waits up to `timeout` milliseconds for queued frames to
    // be handed to the socket first. False (after State_ClientClose) when closing fails.
    bool DisConnect(int timeout);
    // State NS_Null, then DisConnect(0); true.
    bool Reset();
    bool IsConnected() const;
    void InitConnection();
    void SetHostAndPort(const std::string& host, int port);
    void NotifyNetStateChange(NetState state, const std::string& message);

    // Listener registration is thread-safe. The id removes the listener again. A listener's text
    // says what went wrong when an operation could not be started or a frame was refused; a socket
    // that fails or is closed by the peer under way is reported with an empty text.
    int AddNetStateChange(NetStateChangeDelegate listener);
    void RemoveNetStateChange(int id);

    NetState GetNetState() const;
    const std::string& GetHost() const;
    int GetPort() const;
    // Messages waiting in the receive queue (a snapshot).
    int RecvCount() const;
    void SetMaxMessageSize(int bytes);
    int GetMaxMessageSize() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace baselib
