#include "baselib/net/NetAsyncTCPClient.h"

#include "baselib/CErrCode.h"
#include "baselib/net/NetFrameReader.h"
#include "baselib/net/SafeQueue.h"

#include <asio.hpp>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace baselib {

namespace {

// Memory for the one send wake-up that can be outstanding at a time, so that queueing a frame from
// the caller's thread allocates nothing. Larger or concurrent requests fall back to the heap.
class KickArena {
public:
    void* Allocate(std::size_t n) {
        if (n <= sizeof(m_slot) && !m_inUse.exchange(true, std::memory_order_acquire)) return m_slot;
        return ::operator new(n);
    }
    void Deallocate(void* p) {
        if (p == m_slot)
            m_inUse.store(false, std::memory_order_release);
        else
            ::operator delete(p);
    }

private:
    alignas(std::max_align_t) unsigned char m_slot[256];
    std::atomic<bool> m_inUse{false};
};

template <typename T> class KickAllocator {
public:
    using value_type = T;
    explicit KickAllocator(KickArena* arena) : m_arena(arena) {}
    template <typename U> KickAllocator(const KickAllocator<U>& other) : m_arena(other.m_arena) {}
    T* allocate(std::size_t n) { return static_cast<T*>(m_arena->Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) { m_arena->Deallocate(p); }
    bool operator==(const KickAllocator& other) const { return m_arena == other.m_arena; }
    bool operator!=(const KickAllocator& other) const { return m_arena != other.m_arena; }
    KickArena* m_arena;
};

} // namespace

struct NetAsyncTCPClient::Impl {
    explicit Impl(int recvBufferSize)
        : _Frames(static_cast<std::size_t>(recvBufferSize <= 0 ? RECEIVE_BUFFER_SIZE : recvBufferSize)),
          _RecvQueue(QUEUE_SIZE), _TmpRecvQueue(QUEUE_SIZE), m_work(asio::make_work_guard(m_io)),
          m_thread([this] { m_io.run(); }) {}

    ~Impl() {
        RunOnIo([this] {
            std::string ignored;
            CloseSocket(ignored);
        });
        m_work.reset();
        m_io.stop();
        m_thread.join();
    }

    bool OnIoThread() { return m_io.get_executor().running_in_this_thread(); }

    // Runs `fn` on the completion thread and waits for it, so it never overlaps a completion.
    template <typename Fn> void RunOnIo(Fn&& fn) {
        if (OnIoThread()) {
            fn();
            return;
        }
        std::promise<void> done;
        asio::post(m_io, [&] {
            fn();
            done.set_value();
        });
        done.get_future().wait();
    }

    // --- listeners ---

    void Notify(NetState state, const std::string& message) {
        std::vector<std::pair<int, NetStateChangeDelegate>> snapshot;
        {
            std::lock_guard lock(m_listenerMutex);
            if (NetStateChange.empty()) return;
            snapshot = NetStateChange;
        }
        for (auto& [id, listener] : snapshot)
            listener(state, message);
    }

    // --- connection (completion thread) ---

    void StartConnect(const asio::ip::tcp::endpoint& endpoint) {
        std::string ignored;
        CloseSocket(ignored);
        _Frames.Reset();
        const std::uint64_t gen = ++m_gen;
        asio::error_code ec;
        _Socket.open(asio::ip::tcp::v4(), ec);
        if (ec) {
            Fail(gen, NetState::State_ConnectFailed, ec.message());
            return;
        }
        _Socket.async_connect(endpoint,
                              [this, gen](const asio::error_code& error) { OnConnected(gen, error); });
    }

    void OnConnected(std::uint64_t gen, const asio::error_code& ec) {
        if (gen != m_gen) return;
        // Failures reported by a completion carry no text; only a failure to start an operation, or
        // a frame this client refuses, says what went wrong.
        if (ec) {
            Fail(gen, NetState::State_ConnectFailed, "");
            return;
        }
        auto expected = NetState::State_Initialized;
        if (!_NetState.compare_exchange_strong(expected, NetState::State_Connected)) return;
        asio::error_code ignored;
        // Frames are already batched in user space, so small frames need not wait for Nagle.
        _Socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        m_connected.store(true, std::memory_order_release);
        BeginReceiveMsg(gen);
    }

    // A failure of the current connection: close it, then tell the listeners, so a listener that
    // reconnects finds the client idle.
    void Fail(std::uint64_t gen, NetState state, const std::string& message) {
        if (gen != m_gen) return;
        std::string ignored;
        CloseSocket(ignored);
        _NetState.store(NetState::NS_Null);
        Notify(state, message);
    }

    bool CloseSocket(std::string& error) {
        ++m_gen;
        const bool wasConnected = m_connected.exchange(false, std::memory_order_acq_rel);
        bool ok = true;
        if (_Socket.is_open()) {
            asio::error_code ec;
            if (wasConnected) _Socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
            _Socket.close(ec);
            if (ec) {
                error = ec.message();
                ok = false;
            }
        }
        {
            std::lock_guard lock(m_sendMutex);
            m_sendPending.clear();
        }
        m_sendIdle.notify_all();
        return ok;
    }

    // --- receive (completion thread) ---

    void BeginReceiveMsg(std::uint64_t gen) {
        if (!_Socket.is_open() || _NetState.load() != NetState::State_Connected) return;
        const std::span<std::uint8_t> room = _Frames.Room();
        _Socket.async_read_some(
            asio::buffer(room.data(), room.size()),
            [this, gen](const asio::error_code& ec, std::size_t n) { OnRecvCompleted(gen, ec, n); });
    }

    void OnRecvCompleted(std::uint64_t gen, const asio::error_code& ec, std::size_t bytes) {
        if (gen != m_gen) return;
        if (ec || bytes == 0) {
            Fail(gen, NetState::State_DisconRecvErr, "");
            return;
        }
        std::string error;
        if (!RecvCallback(bytes, error)) {
            Fail(gen, NetState::State_DisconRecvErr, error);
            return;
        }
        BeginReceiveMsg(gen);
    }

    // Takes every complete frame out of the receive buffer. False on a length the client does not accept.
    bool RecvCallback(std::size_t bytesRead, std::string& error) {
        return _Frames.Commit(bytesRead, m_maxMessageSize.load(std::memory_order_relaxed),
                              [this](std::span<const std::uint8_t> frame) { Deliver(frame); }, error);
    }

    void Deliver(std::span<const std::uint8_t> frame) {
        MsgPtr msg = GetRecvMsg();
        msg->LoadBytes(frame, 0, static_cast<int>(frame.size()));
        // A full queue (the caller is not taking messages) drops the new message.
        if (!_RecvQueue.Push(std::move(msg))) ReturnToPool(std::move(msg));
    }

    MsgPtr GetRecvMsg() {
        MsgPtr msg;
        {
            std::lock_guard lock(m_poolPopMutex);
            _TmpRecvQueue.Pop(msg);
        }
        if (msg) {
            msg->Reset();
            return msg;
        }
        return std::make_unique<NetBitStream>();
    }

    void ReturnToPool(MsgPtr msg) {
        std::lock_guard lock(m_poolPushMutex);
        _TmpRecvQueue.Push(std::move(msg));
    }

    // --- send ---

    int SendMsg(const NetBitStream& msg) {
        if (!m_connected.load(std::memory_order_acquire)) return CErrCode::ERR_BASE_NET_SOCKET_DISCONNECT;
        const auto bytes = msg.Buffers().first(static_cast<std::size_t>(msg.Length()));
        bool kick = false;
        {
            std::lock_guard lock(m_sendMutex);
            m_sendPending.insert(m_sendPending.end(), bytes.begin(), bytes.end());
            if (!m_sendBusy) {
                m_sendBusy = true;
                kick = true;
            }
        }
        if (kick)
            asio::post(m_io,
                       asio::bind_allocator(KickAllocator<void>(&m_kickArena), [this] { FlushSend(); }));
        return 0;
    }

    // Writes everything queued so far as one batch; what is queued meanwhile follows in the next.
    void FlushSend() {
        {
            std::lock_guard lock(m_sendMutex);
            if (m_sendPending.empty() || !m_connected.load(std::memory_order_acquire)) {
                m_sendPending.clear();
                m_sendBusy = false;
                m_sendIdle.notify_all();
                return;
            }
            std::swap(m_sendPending, m_sendWriting);
        }
        const std::uint64_t gen = m_gen;
        // async_write continues partial writes until the whole batch is out.
        asio::async_write(_Socket, asio::buffer(m_sendWriting),
                          [this, gen](const asio::error_code& ec, std::size_t) { OnSendCompleted(gen, ec); });
    }

    void OnSendCompleted(std::uint64_t gen, const asio::error_code& ec) {
        m_sendWriting.clear();
        if (ec && gen == m_gen) Fail(gen, NetState::State_DisconSendErr, "");
        FlushSend();
    }

    bool WaitSendIdle(int timeoutMs) {
        std::unique_lock lock(m_sendMutex);
        return m_sendIdle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [this] { return !m_sendBusy && m_sendPending.empty(); });
    }

    // Moves the messages not yet taken into the pool.
    void DrainRecvQueue() {
        std::lock_guard popLock(m_recvPopMutex);
        MsgPtr msg;
        while (_RecvQueue.Pop(msg))
            ReturnToPool(std::move(msg));
    }

    // Receive framing; completion thread only.
    NetFrameReader _Frames;

    std::string _Host;
    int _Port = 0;
    std::atomic<NetState> _NetState{NetState::NS_Null};
    std::atomic<int> m_maxMessageSize{MAX_MESSAGE_SIZE_DEFAULT};

    // _RecvQueue: produced by the receive loop, consumed under m_recvPopMutex. _TmpRecvQueue: filled
    // under m_poolPushMutex, emptied under m_poolPopMutex. The mutexes are uncontended in normal use
    // and keep each side of the queues single-threaded even when callers stray across threads.
    SafeQueue<MsgPtr> _RecvQueue;
    SafeQueue<MsgPtr> _TmpRecvQueue;
    std::mutex m_recvPopMutex;
    std::mutex m_poolPushMutex;
    std::mutex m_poolPopMutex;

    NetBitStream _SendTmpStream;
    std::mutex m_sendMutex;
    std::condition_variable m_sendIdle;
    std::vector<std::uint8_t> m_sendPending;
    std::vector<std::uint8_t> m_sendWriting;
    bool m_sendBusy = false;
    KickArena m_kickArena;

    std::mutex m_listenerMutex;
    std::vector<std::pair<int, NetStateChangeDelegate>> NetStateChange;
    int m_nextListenerId = 1;

    // Bumped whenever a connection starts or ends, so completions of an old socket are ignored.
    std::uint64_t m_gen = 0;
    std::atomic<bool> m_connected{false};

    asio::io_context m_io;
    asio::ip::tcp::socket _Socket{m_io};
    asio::executor_work_guard<asio::io_context::executor_type> m_work;
    std::thread m_thread;
};

NetAsyncTCPClient::NetAsyncTCPClient(int recvBufferSize) : m_impl(std::make_unique<Impl>(recvBufferSize)) {}

NetAsyncTCPClient::~NetAsyncTCPClient() = default;

int NetAsyncTCPClient::BeginConnect(const std::string& host, int port) {
    auto state = m_impl->_NetState.load();
    do {
        if (state == NetState::State_Initialized) return CErrCode::ERR_BASE_NET_SOCKET_NETSTATEERR;
        if (state == NetState::State_Connected) return CErrCode::ERR_BASE_NET_SOCKET_ISCONNECTED;
    } while (!m_impl->_NetState.compare_exchange_weak(state, NetState::State_Initialized));
    NotifyNetStateChange(NetState::State_Initialized, "");
    SetHostAndPort(host, port);

    std::string error;
    asio::error_code ec;
    const auto address = asio::ip::make_address_v4(host, ec);
    if (ec)
        error = "not a numeric IPv4 address: " + host;
    else if (port <= 0 || port > 65535)
        error = "port out of range: " + std::to_string(port);
    if (!error.empty()) {
        NotifyNetStateChange(NetState::State_ConnectFailed, error);
        DisConnect(0);
        return CErrCode::ERR_BASE_NET_SOCKET_CONNEXCEPTION;
    }
    const asio::ip::tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    asio::post(m_impl->m_io, [impl = m_impl.get(), endpoint] { impl->StartConnect(endpoint); });
    return 0;
}

int NetAsyncTCPClient::SendMsg(const NetBitStream& msg) {
    return m_impl->SendMsg(msg);
}

int NetAsyncTCPClient::GetOneMsg(MsgPtr& stream) {
    std::lock_guard lock(m_impl->m_recvPopMutex);
    stream.reset();
    if (!m_impl->_RecvQueue.Pop(stream)) return CErrCode::ERR_BASE_NET_SOCKET_RECVQUEUENULL;
    return 0;
}

int NetAsyncTCPClient::ReturnRecvMsg(MsgPtr msg) {
    if (!msg) return CErrCode::ERR_BASE_NET_SOCKET_PARAMETER_ERROR;
    m_impl->ReturnToPool(std::move(msg));
    return 0;
}

NetBitStream& NetAsyncTCPClient::GetSendMsg() {
    m_impl->_SendTmpStream.Reset();
    return m_impl->_SendTmpStream;
}

NetAsyncTCPClient::MsgPtr NetAsyncTCPClient::GetRecvMsg() {
    return m_impl->GetRecvMsg();
}

bool NetAsyncTCPClient::DisConnect(int timeout) {
    m_impl->_NetState.store(NetState::NS_Null);
    m_impl->DrainRecvQueue();
    if (timeout > 0 && !m_impl->OnIoThread() && m_impl->m_connected.load()) m_impl->WaitSendIdle(timeout);
    bool ok = true;
    std::string error;
    m_impl->RunOnIo([&] { ok = m_impl->CloseSocket(error); });
    if (!ok) NotifyNetStateChange(NetState::State_ClientClose, error);
    return ok;
}

bool NetAsyncTCPClient::Reset() {
    m_impl->_NetState.store(NetState::NS_Null);
    DisConnect(0);
    return true;
}

bool NetAsyncTCPClient::IsConnected() const {
    return m_impl->m_connected.load(std::memory_order_acquire);
}

void NetAsyncTCPClient::InitConnection() {
    m_impl->_NetState.store(NetState::State_Initialized);
}

void NetAsyncTCPClient::SetHostAndPort(const std::string& host, int port) {
    m_impl->_Host = host;
    m_impl->_Port = port;
}

void NetAsyncTCPClient::NotifyNetStateChange(NetState state, const std::string& message) {
    m_impl->Notify(state, message);
}

int NetAsyncTCPClient::AddNetStateChange(NetStateChangeDelegate listener) {
    std::lock_guard lock(m_impl->m_listenerMutex);
    const int id = m_impl->m_nextListenerId++;
    m_impl->NetStateChange.emplace_back(id, std::move(listener));
    return id;
}

void NetAsyncTCPClient::RemoveNetStateChange(int id) {
    std::lock_guard lock(m_impl->m_listenerMutex);
    std::erase_if(m_impl->NetStateChange, [id](const auto& entry) { return entry.first == id; });
}

NetState NetAsyncTCPClient::GetNetState() const {
    return m_impl->_NetState.load();
}
const std::string& NetAsyncTCPClient::GetHost() const {
    return m_impl->_Host;
}
int NetAsyncTCPClient::GetPort() const {
    return m_impl->_Port;
}
int NetAsyncTCPClient::RecvCount() const {
    return m_impl->_RecvQueue.Count();
}

void NetAsyncTCPClient::SetMaxMessageSize(int bytes) {
    m_impl->m_maxMessageSize.store(bytes < 0 ? 0 : bytes);
}
int NetAsyncTCPClient::GetMaxMessageSize() const {
    return m_impl->m_maxMessageSize.load();
}

} // namespace baselib
