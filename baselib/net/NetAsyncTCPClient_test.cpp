/*
 * Drives a TCP client and its manager over real loopback connections, with a peer object as the
 * other end. Sends and incoming messages finish on their own schedule, so the tests poll a
 * condition with a time limit or wait on recorded state notifications instead of sleeping for a
 * fixed time. Most tests connect first, exchange length-prefixed frames, and then check three
 * things together: the messages delivered, the client's current state, and the exact list of
 * notifications. Expected frames are built by hand from raw bytes where the framing itself is
 * under test, so they do not depend on the stream class.
 */
#include "baselib/net/NetAsyncTCPClient.h"

#include "baselib/CErrCode.h"
#include "baselib/net/NetManager.h"
#include "baselib/net/TestLoopbackPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using baselib::CErrCode;
using baselib::NetAsyncTCPClient;
using baselib::NetBitStream;
using baselib::NetManager;
using baselib::NetState;
using baselib::testing::LoopbackPeer;
using MsgPtr = NetAsyncTCPClient::MsgPtr;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Upper bound for one wait. A passing test ends its waits as soon as the condition holds, so a
// large value costs time only on failure.
constexpr auto kPatience = std::chrono::seconds(10);

// Polls about once a millisecond and stops at the first true result. The condition may therefore
// have a side effect, such as taking a message from a queue: it is not called again after it has
// succeeded. It is tested at least once before the deadline is looked at.
bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Records the state notifications of a client, from whatever thread they arrive on.
class StateLog {
public:
    // Registers a callback that holds `this`, so the log has to stay at its address while the
    // client can still notify. Create it before connecting, or the first notification is missed.
    explicit StateLog(NetAsyncTCPClient& client) {
        client.AddNetStateChange([this](NetState state, const std::string& message) {
            std::lock_guard lock(m_mutex);
            m_entries.emplace_back(state, message);
            m_changed.notify_all();
        });
    }

    // Looks through the whole history on each wakeup, so a state that arrived before the call
    // counts too. For the same reason it cannot be used to wait for a second occurrence of a
    // state.
    bool WaitFor(NetState state) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, [&] {
            for (const auto& e : m_entries)
                if (e.first == state) return true;
            return false;
        });
    }

    // The text of the first notification of `state`.
    std::string MessageOf(NetState state) {
        std::lock_guard lock(m_mutex);
        for (const auto& e : m_entries)
            if (e.first == state) return e.second;
        // Differs from the empty text, so a test expecting "" fails when no notification came at
        // all.
        return "(not notified)";
    }

    // Returns a copy made under the lock, because further notifications may arrive while the
    // caller compares it.
    std::vector<NetState> States() {
        std::lock_guard lock(m_mutex);
        std::vector<NetState> states;
        for (const auto& e : m_entries)
            states.push_back(e.first);
        return states;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<NetState, std::string>> m_entries;
};

// A timeout shows only in the returned pointer, so callers check it before use.
MsgPtr NextMsg(NetAsyncTCPClient& client) {
    MsgPtr msg;
    WaitUntil([&] { return client.GetOneMsg(msg) == 0; });
    return msg;
}

// Builds the wire form by hand: the payload {1, 'a'} becomes 2, 0, 0, 0, 1, 'a'.
Bytes FrameOf(const Bytes& payload) {
    const auto n = static_cast<std::uint32_t>(payload.size());
    Bytes frame{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// Valid for received messages, whose DataSize() counts the header: a frame of 3 payload bytes has
// size 7 and yields bytes 4 to 6. For a stream being built, DataSize() is the payload capacity and
// this range would be wrong.
Bytes Payload(const NetBitStream& msg) {
    auto b = msg.Buffers();
    return {b.begin() + NetBitStream::HEAD_LENGTH, b.begin() + msg.DataSize()};
}

class NetClientTest : public ::testing::Test {
protected:
    // Takes the client as a parameter so that a test can connect its own clients, one after
    // another, to the same peer. A zero from BeginConnect means only that the attempt has started,
    // hence the accept and the polling that follow.
    void Connect(NetAsyncTCPClient& c) {
        ASSERT_EQ(c.BeginConnect("127.0.0.1", peer.Port()), 0);
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(WaitUntil([&] { return c.IsConnected(); }));
        EXPECT_EQ(c.GetNetState(), NetState::State_Connected);
    }

    LoopbackPeer peer;
    NetAsyncTCPClient client;
    // Needs `client`, so it must be declared after it. Being a member, it is registered before any
    // test body connects.
    StateLog log{client};
};

} // namespace

TEST_F(NetClientTest, EchoesTheExampleMessageAndBooleans) {
    Connect(client);
    peer.StartEcho();

    // The client's own send stream is refilled for the second message right after the first
    // SendMsg. Both messages must still come back intact, so a queued send may not depend on the
    // stream's later contents.
    NetBitStream& out = client.GetSendMsg();
    out.BeginSerialMsg(7);
    out.SerialInt32(1);
    out.SerialString("ab");
    out.EndSerialMsg();
    ASSERT_EQ(client.SendMsg(out), 0);
    out.BeginSerialMsg(8);
    out.SerialBoolean(true);
    out.SerialBoolean(false);
    out.EndSerialMsg();
    ASSERT_EQ(client.SendMsg(out), 0);

    MsgPtr msg = NextMsg(client);
    ASSERT_TRUE(msg);
    // 4 header bytes, 1 id, 4 for the integer, 4 for the string count and 2 for the text.
    EXPECT_EQ(msg->DataSize(), 15);
    EXPECT_EQ(msg->Pos(), 0);
    std::uint8_t id = 0;
    std::int32_t i = 0;
    std::string s;
    msg->DeserialByte(id);
    msg->DeserialInt32(i);
    msg->DeserialString(s);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(s, "ab");
    EXPECT_EQ(client.ReturnRecvMsg(std::move(msg)), 0);

    MsgPtr flags = NextMsg(client);
    ASSERT_TRUE(flags);
    // Booleans travel as the characters '1' and '0', after the id 8.
    EXPECT_EQ(Payload(*flags), (Bytes{8, 0x31, 0x30}));
    EXPECT_EQ(client.ReturnRecvMsg(std::move(flags)), 0);
    // `msg` was moved from when it was returned, so it is null here and must stay null when the
    // queue is empty.
    EXPECT_EQ(client.GetOneMsg(msg), CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL);
    EXPECT_FALSE(msg);
    EXPECT_EQ(log.States(), std::vector<NetState>{NetState::State_Initialized}); // success is silent
}

TEST_F(NetClientTest, ManyLargeMessagesQueuedBackToBackArriveWholeAndInOrder) {
    // 30000-byte payloads exceed the 10240-byte receive buffer, and a window of 40 of them is more
    // than one socket write takes: sends queue behind each other and partial writes are continued.
    Connect(client);
    peer.StartEcho();
    // 5 windows of 40 give 200 messages, so the numbers 0 to 199 each fit in one byte and identify
    // their message without wrapping. Draining each window before the next keeps unread messages
    // well below the queue's limit of 399.
    constexpr int kWindows = 5, kWindow = 40, kSize = 30000;
    NetBitStream out(kSize);
    int next = 0;
    for (int w = 0; w < kWindows; ++w) {
        for (int k = 0; k < kWindow; ++k) {
            out.BeginSerialMsg(static_cast<std::uint8_t>(next + k));
            // Fills the payload with the message number until the stream reports that it is full,
            // which makes it exactly 30000 bytes with the id.
            while (out.SerialByte(static_cast<std::uint8_t>(next + k)))
                ;
            out.EndSerialMsg();
            ASSERT_EQ(client.SendMsg(out), 0);
        }
        // `next` advances only here, while receiving. During the sending loop it stays at the
        // first number of the window, which is why that loop adds `k`.
        for (int k = 0; k < kWindow; ++k, ++next) {
            MsgPtr msg = NextMsg(client);
            ASSERT_TRUE(msg) << "message " << next;
            ASSERT_EQ(msg->DataSize(), 4 + kSize);
            const Bytes payload = Payload(*msg);
            // Checking the first and last byte catches a message that is shifted or joined with
            // its neighbour, since neighbours carry different values.
            ASSERT_EQ(payload.front(), static_cast<std::uint8_t>(next));
            ASSERT_EQ(payload.back(), static_cast<std::uint8_t>(next));
            client.ReturnRecvMsg(std::move(msg));
        }
    }
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(NetClientTest, FramesAreCutOutOfAnyArrivalPattern) {
    Connect(client);
    // Two frames in one burst, then a zero-length frame, then a frame one byte at a time.
    Bytes burst = FrameOf({1, 'a'});
    const Bytes second = FrameOf({2, 'b', 'c'});
    burst.insert(burst.end(), second.begin(), second.end());
    // Four zero bytes. The frame ends with its header, yet it is delivered as a message with an
    // empty payload.
    const Bytes zero = FrameOf({});
    burst.insert(burst.end(), zero.begin(), zero.end());
    peer.Write(burst);
    // Splits the header as well as the payload, so the length has to be assembled across reads.
    peer.WriteByteByByte(FrameOf({3, 0x10, 0x20, 0x30, 0x40, 0x50}));

    const std::vector<Bytes> expected{{1, 'a'}, {2, 'b', 'c'}, {}, {3, 0x10, 0x20, 0x30, 0x40, 0x50}};
    for (const Bytes& payload : expected) {
        MsgPtr msg = NextMsg(client);
        ASSERT_TRUE(msg);
        EXPECT_EQ(Payload(*msg), payload);
        client.ReturnRecvMsg(std::move(msg));
    }
    EXPECT_TRUE(client.IsConnected());
}

// Only the four header bytes are sent, so the client has to decide on the announced length alone,
// without waiting for a payload.
TEST_F(NetClientTest, HostileLengthHeadersDropTheConnection) {
    struct Case {
        Bytes header;
        int maxMessageSize;
    } cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF}, NetAsyncTCPClient::MAX_MESSAGE_SIZE_DEFAULT}, // -1
        {{0x01, 0x00, 0x00, 0x01}, NetAsyncTCPClient::MAX_MESSAGE_SIZE_DEFAULT}, // 16 MiB + 1
        {{0xFF, 0xFF, 0xFF, 0x7F}, NetAsyncTCPClient::MAX_MESSAGE_SIZE_DEFAULT}, // 2 GiB - 1
        {{0xE9, 0x03, 0x00, 0x00}, 1000},                                        // 1001 over a lower limit
    };
    for (const auto& c : cases) {
        NetAsyncTCPClient hostile;
        // Set before connecting, so the limit is in force when the first header arrives.
        hostile.SetMaxMessageSize(c.maxMessageSize);
        StateLog states(hostile);
        Connect(hostile);
        peer.Write(c.header);
        // Waiting for the notification first makes the next check meaningful: the text read there
        // is that of a real notification and not the placeholder for a missing one.
        EXPECT_TRUE(states.WaitFor(NetState::State_DisconRecvErr));
        EXPECT_NE(states.MessageOf(NetState::State_DisconRecvErr), ""); // says what was wrong
        EXPECT_TRUE(WaitUntil([&] { return !hostile.IsConnected(); }));
        EXPECT_EQ(hostile.GetNetState(), NetState::NS_Null);
        EXPECT_TRUE(peer.SeesClose());
    }
    // A frame at the limit is still taken.
    client.SetMaxMessageSize(3);
    Connect(client);
    peer.Write(FrameOf({1, 2, 3}));
    MsgPtr msg = NextMsg(client);
    ASSERT_TRUE(msg);
    EXPECT_EQ(Payload(*msg), (Bytes{1, 2, 3}));
}

TEST_F(NetClientTest, PeerCloseIsReportedAndKeepsWhatAlreadyArrived) {
    Connect(client);
    peer.Write(FrameOf({5, 'b', 'y', 'e'}));
    peer.Close();
    EXPECT_TRUE(log.WaitFor(NetState::State_DisconRecvErr));
    // A socket that fails or closes under way is reported without a text.
    EXPECT_EQ(log.MessageOf(NetState::State_DisconRecvErr), "");
    EXPECT_TRUE(WaitUntil([&] { return client.GetNetState() == NetState::NS_Null; }));
    EXPECT_FALSE(client.IsConnected());
    MsgPtr msg;
    // No waiting is needed: the frame was sent before the close, and the close has already been
    // reported. The queue outlives the connection.
    ASSERT_EQ(client.GetOneMsg(msg), 0);
    EXPECT_EQ(Payload(*msg), (Bytes{5, 'b', 'y', 'e'}));
    EXPECT_EQ(client.SendMsg(*msg), CErrCode::ERR_BASE_NET_SOCKET_DISCONNECT);
}

TEST_F(NetClientTest, ANewConnectionStartsWithFreshFraming) {
    Connect(client);
    // Half a frame: a header announcing 10 bytes and 3 of them, then the peer goes away.
    peer.Write({10, 0, 0, 0, 1, 2, 3});
    peer.Close();
    ASSERT_TRUE(log.WaitFor(NetState::State_DisconRecvErr));
    ASSERT_TRUE(WaitUntil([&] { return client.GetNetState() == NetState::NS_Null; }));

    // Reuses the same client object, since a fresh one would have no old framing state to carry
    // over.
    Connect(client);
    peer.Write(FrameOf({9, 'o', 'k'}));
    MsgPtr msg = NextMsg(client);
    ASSERT_TRUE(msg);
    EXPECT_EQ(Payload(*msg), (Bytes{9, 'o', 'k'}));
}

TEST_F(NetClientTest, TheReceiveQueueHolds399UnreadMessages) {
    Connect(client);
    Bytes all;
    for (int i = 0; i < 400; ++i) {
        // The message number as two bytes, low byte first: 300 becomes 0x2C, 0x01. One byte could
        // not tell 400 messages apart.
        const Bytes f = FrameOf({static_cast<std::uint8_t>(i & 0xFF), static_cast<std::uint8_t>(i >> 8)});
        all.insert(all.end(), f.begin(), f.end());
    }
    peer.Write(all);
    peer.Close(); // everything before the close has been taken in once the close is reported
    ASSERT_TRUE(log.WaitFor(NetState::State_DisconRecvErr));
    // One of the 400 is not kept. The loop below finds numbers 0 to 398 in order, so it is the
    // newest that is left out, not the oldest.
    EXPECT_EQ(client.RecvCount(), 399);
    MsgPtr msg;
    for (int i = 0; i < 399; ++i) {
        ASSERT_EQ(client.GetOneMsg(msg), 0);
        ASSERT_EQ(Payload(*msg),
                  (Bytes{static_cast<std::uint8_t>(i & 0xFF), static_cast<std::uint8_t>(i >> 8)}));
        client.ReturnRecvMsg(std::move(msg));
    }
    EXPECT_EQ(client.GetOneMsg(msg), CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL);
}

TEST_F(NetClientTest, ConnectIsRefusedWhilePendingOrConnected) {
    ASSERT_EQ(client.BeginConnect("127.0.0.1", peer.Port()), 0);
    // A loopback connect may already have completed: refused as pending or as connected.
    const int again = client.BeginConnect("127.0.0.1", peer.Port());
    EXPECT_TRUE(again == CErrCode::ERR_BASE_NET_SOCKET_NETSTATEERR ||
                again == CErrCode::ERR_BASE_NET_SOCKET_ISCONNECTED)
        << again;
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(WaitUntil([&] { return client.IsConnected(); }));
    EXPECT_EQ(client.BeginConnect("127.0.0.1", peer.Port()), CErrCode::ERR_BASE_NET_SOCKET_ISCONNECTED);
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(client.GetNetState(), NetState::State_Connected);
    // The refused attempts leave no trace in the notifications; only the first connect is
    // recorded.
    EXPECT_EQ(log.States(), std::vector<NetState>{NetState::State_Initialized});
}

TEST_F(NetClientTest, UnusableAddressesFailAtOnce) {
    // Names are not resolved, and an empty host, an IPv6 address and a port above 65535 are
    // refused as well.
    for (const auto& [host, port] : std::vector<std::pair<std::string, int>>{
             {"localhost", peer.Port()}, {"", peer.Port()}, {"::1", peer.Port()}, {"127.0.0.1", 70000}}) {
        NetAsyncTCPClient c;
        StateLog states(c);
        EXPECT_EQ(c.BeginConnect(host, port), CErrCode::ERR_BASE_NET_SOCKET_CONNEXCEPTION) << host;
        // Read without waiting: the failure has been notified by the time BeginConnect returns.
        EXPECT_EQ(states.States(),
                  (std::vector<NetState>{NetState::State_Initialized, NetState::State_ConnectFailed}));
        EXPECT_NE(states.MessageOf(NetState::State_ConnectFailed), "") << host;
        EXPECT_EQ(c.GetNetState(), NetState::NS_Null);
    }
}

TEST_F(NetClientTest, ConnectToAClosedPortIsReported) {
    int closedPort = 0;
    {
        // Takes a port and releases it at the end of the block, which leaves a port number with no
        // listener behind it.
        LoopbackPeer gone;
        closedPort = gone.Port();
    }
    // The address is usable, so the attempt starts successfully and the refusal arrives later as a
    // notification. Unlike an unusable address, it carries no text.
    ASSERT_EQ(client.BeginConnect("127.0.0.1", closedPort), 0);
    EXPECT_TRUE(log.WaitFor(NetState::State_ConnectFailed));
    EXPECT_EQ(log.MessageOf(NetState::State_ConnectFailed), "");
    EXPECT_TRUE(WaitUntil([&] { return client.GetNetState() == NetState::NS_Null; }));
    EXPECT_FALSE(client.IsConnected());
    // The client is usable again afterwards.
    Connect(client);
}

TEST_F(NetClientTest, DisConnectDropsUnreadMessagesButFlushesQueuedSends) {
    Connect(client);
    peer.Write(FrameOf({1}));
    // The message must be in the queue before DisConnect, otherwise the later check that unread
    // messages are dropped would prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return client.RecvCount() == 1; }));

    NetBitStream big(200000);
    big.BeginSerialMsg(4);
    // Stops at position 199997: the id and 49999 integers fit, and another integer would need
    // 200001 of the 200000 bytes. The frame is then 200001 bytes long.
    while (big.SerialInt32(0x01020304))
        ;
    big.EndSerialMsg();
    ASSERT_EQ(client.SendMsg(big), 0);
    std::optional<Bytes> received;
    // Reads on a second thread while DisConnect runs, so that flushing does not depend on the
    // socket buffers holding the whole frame. Joining the thread comes before `received` is looked
    // at.
    std::thread reader([&] { received = peer.ReadExactly(static_cast<std::size_t>(big.Length())); });
    EXPECT_TRUE(client.DisConnect(5000));
    reader.join();
    ASSERT_TRUE(received);
    EXPECT_EQ(*received, Bytes(big.Buffers().begin(), big.Buffers().begin() + big.Length()));
    EXPECT_TRUE(peer.SeesClose());

    EXPECT_EQ(client.GetNetState(), NetState::NS_Null);
    MsgPtr msg;
    EXPECT_EQ(client.GetOneMsg(msg), CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL);
    EXPECT_EQ(client.SendMsg(big), CErrCode::ERR_BASE_NET_SOCKET_DISCONNECT);
    // Nothing but the connect announcement: closing on request is not a failure.
    EXPECT_EQ(log.States(), std::vector<NetState>{NetState::State_Initialized});
}

TEST_F(NetClientTest, ARemovedListenerIsNotCalled) {
    int calls = 0;
    const int id = client.AddNetStateChange([&](NetState, const std::string&) { ++calls; });
    client.RemoveNetStateChange(id);
    // This address fails within the call, so any listener still registered would have run before
    // the count is checked.
    ASSERT_EQ(client.BeginConnect("localhost", 1), CErrCode::ERR_BASE_NET_SOCKET_CONNEXCEPTION);
    EXPECT_EQ(calls, 0);
}

namespace {

class RecordingManager : public NetManager {
public:
    // Disconnects while the override, the mutex and the list still exist. Once this destructor has
    // finished, a virtual call would no longer reach this class.
    ~RecordingManager() override { Disconnect(0); }
    void NetStateChangeResponse(NetState state, const std::string&) override {
        // Notifications may come from another thread than the test's, so both this and States()
        // take the lock.
        std::lock_guard lock(mutex);
        states.push_back(state);
    }
    std::vector<NetState> States() {
        std::lock_guard lock(mutex);
        return states;
    }
    std::mutex mutex;
    std::vector<NetState> states;
};

} // namespace

TEST(NetManager, ForwardsToItsClientOrReportsThatThereIsNone) {
    RecordingManager manager;
    MsgPtr msg;
    NetBitStream stream;
    // No Connect has been made yet, so there is no client to forward to.
    EXPECT_EQ(manager.GetRevMsg(msg), CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT);
    EXPECT_EQ(manager.SendMsg(stream), CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT);
    EXPECT_EQ(manager.ReturnRecvMsg(std::make_unique<NetBitStream>()),
              CErrCode::ERR_BASE_NET_SOCKET_NOCREATECLIENT);

    LoopbackPeer peer;
    ASSERT_EQ(manager.Connect("127.0.0.1", peer.Port()), 0);
    ASSERT_TRUE(peer.Accept());
    peer.StartEcho();
    ASSERT_TRUE(WaitUntil([&] { return manager.GetClient()->IsConnected(); }));
    stream.BeginSerialMsg(42);
    stream.EndSerialMsg();
    ASSERT_EQ(manager.SendMsg(stream), 0);
    ASSERT_TRUE(WaitUntil([&] { return manager.GetRevMsg(msg) == 0; }));
    // The message consists of its id alone, so the payload is a single byte.
    EXPECT_EQ(Payload(*msg), Bytes{42});
    EXPECT_EQ(manager.ReturnRecvMsg(std::move(msg)), 0);

    // A second Connect closes the first connection.
    EXPECT_EQ(manager.Connect("localhost", peer.Port()), CErrCode::ERR_BASE_NET_SOCKET_CONNEXCEPTION);
    // Each Connect announces its own initialization. The first connection is closed on request, so
    // it adds no entry between the two.
    EXPECT_EQ(manager.States(),
              (std::vector<NetState>{NetState::State_Initialized, NetState::State_Initialized,
                                     NetState::State_ConnectFailed}));
    manager.Disconnect(0);
    // Disconnecting on request adds no notification either.
    EXPECT_EQ(manager.States().size(), 3u);
}

namespace {

// Reconnects once from its state response, on the client's completion thread.
class ReconnectingManager : public NetManager {
public:
    explicit ReconnectingManager(int port) : m_port(port) {}
    ~ReconnectingManager() override { Disconnect(0); }
    void NetStateChangeResponse(NetState state, const std::string&) override {
        // exchange() sets the flag and returns its old value, so only the first receive failure
        // reconnects. The state is compared first, so other states do not use up that one attempt.
        if (state == NetState::State_DisconRecvErr && !m_reconnected.exchange(true))
            m_result = Connect("127.0.0.1", m_port);
    }
    std::atomic<bool> m_reconnected{false};
    // Starts at a value other than 0, so the test's check fails if the reconnect was never tried.
    std::atomic<int> m_result{1};

private:
    int m_port;
};

} // namespace

TEST(NetManager, CanReconnectFromItsStateResponse) {
    LoopbackPeer peer;
    // Declared after `peer`, so it is destroyed, and disconnects, before the peer goes away.
    ReconnectingManager manager(peer.Port());
    ASSERT_EQ(manager.Connect("127.0.0.1", peer.Port()), 0);
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(WaitUntil([&] { return manager.GetClient()->IsConnected(); }));
    peer.Close();
    // A second connection can only come from the state response, as the test itself does not
    // connect again.
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(WaitUntil([&] { return manager.GetClient()->IsConnected(); }));
    EXPECT_EQ(manager.m_result.load(), 0);
    peer.Write(FrameOf({6}));
    MsgPtr msg;
    ASSERT_TRUE(WaitUntil([&] { return manager.GetRevMsg(msg) == 0; }));
    EXPECT_EQ(Payload(*msg), Bytes{6});
}
