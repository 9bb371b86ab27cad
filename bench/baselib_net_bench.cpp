// Echo of 64-byte messages over loopback, pipelined, through NetAsyncTCPClient and, side by side,
// through a plain blocking-socket client; both talk to the same Asio echo server. The allocs_per_msg
// counter counts every heap allocation in the process during the timed loop.

#include "baselib/net/NetAsyncTCPClient.h"

#include <asio.hpp>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Sends the same windowed load through two clients to one in-process echo server, which runs on
// its own thread and starts on first use. Each round sends 4096 messages with at most 256
// unanswered and ends when the last echo is back. The replaced global operators new and delete
// feed this counter from all threads, and the asynchronous client's benchmark reads it before and
// after its timed loop.
std::atomic<long long> g_allocations{0};

} // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for running out of memory, so a zero size
    // asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// Memory now comes from malloc, so each replaced form of delete has to hand it to free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kPayload = 64;
constexpr int kWindow = 256; // messages in flight
constexpr int kRound = 4096; // messages per benchmark iteration

// No list of sessions is kept: the pending handler holds the shared_ptr, and the session is
// destroyed once a handler returns without starting another operation, as on an error or a closed
// connection.
class EchoSession : public std::enable_shared_from_this<EchoSession> {
public:
    explicit EchoSession(asio::ip::tcp::socket socket) : m_socket(std::move(socket)) {
        asio::error_code ec;
        m_socket.set_option(asio::ip::tcp::no_delay(true), ec);
    }
    void Read() {
        // Reads and writes strictly alternate. The next read starts only after the write has
        // completed, so m_buf is not overwritten while it is being sent, and the bytes go back in
        // order without regard to message borders.
        m_socket.async_read_some(asio::buffer(m_buf),
                                 [self = shared_from_this()](asio::error_code ec, std::size_t n) {
                                     if (ec) return;
                                     asio::async_write(self->m_socket, asio::buffer(self->m_buf.data(), n),
                                                       [self](asio::error_code error, std::size_t) {
                                                           if (!error) self->Read();
                                                       });
                                 });
    }

private:
    asio::ip::tcp::socket m_socket;
    std::array<std::uint8_t, 65536> m_buf{};
};

class EchoServer {
public:
    // Port 0 lets the system choose a free port, which Port() then reports. The first accept must
    // be queued before the thread starts, because run() returns at once when it has no work.
    EchoServer() : m_acceptor(m_io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
        Accept();
        m_thread = std::thread([this] { m_io.run(); });
    }
    // stop() makes run() return; destroying the thread while still joinable would terminate the
    // process.
    ~EchoServer() {
        m_io.stop();
        m_thread.join();
    }
    int Port() const { return m_acceptor.local_endpoint().port(); }

private:
    void Accept() {
        m_acceptor.async_accept([this](asio::error_code ec, asio::ip::tcp::socket socket) {
            if (!ec) std::make_shared<EchoSession>(std::move(socket))->Read();
            // Accepting again after success or error keeps work pending, so run() goes on until
            // the destructor stops it.
            Accept();
        });
    }

    // Declared before the acceptor, which uses it and so must be destroyed first.
    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    std::thread m_thread;
};

EchoServer& Server() {
    static EchoServer server;
    return server;
}

// Sends kRound messages keeping kWindow in flight and takes every echo back.
void EchoRound(baselib::NetAsyncTCPClient& client, std::uint8_t id) {
    int sent = 0, received = 0;
    baselib::NetAsyncTCPClient::MsgPtr msg;
    while (received < kRound) {
        // The window counts unanswered messages: with 300 sent and 44 received it is full, and
        // sending resumes after the next echo.
        while (sent < kRound && sent - received < kWindow) {
            baselib::NetBitStream& out = client.GetSendMsg();
            out.BeginSerialMsg(id);
            while (out.Pos() < kPayload)
                out.SerialByte(static_cast<std::uint8_t>(sent));
            out.EndSerialMsg();
            client.SendMsg(out);
            ++sent;
        }
        if (client.GetOneMsg(msg) == 0) {
            benchmark::DoNotOptimize(msg->Buffers().data());
            // Handing the stream back lets the client use it again for a later message; msg must
            // not be read after the move.
            client.ReturnRecvMsg(std::move(msg));
            ++received;
        } else {
            std::this_thread::yield();
        }
    }
}

void BM_NetAsyncTCPClientEcho(benchmark::State& state) {
    baselib::NetAsyncTCPClient client(baselib::NetBitStream::MSG_DEFAULT_LENGTH);
    if (client.BeginConnect("127.0.0.1", Server().Port()) != 0) {
        state.SkipWithError("connect failed");
        return;
    }
    // BeginConnect returns before the connection is up, so wait here before sending.
    while (!client.IsConnected())
        std::this_thread::yield();
    // Warm-up: primes the stream pool with one stream per message that can be in flight (a caller
    // that knows its peak can do the same) and grows every buffer to its working size.
    for (int i = 0; i < kWindow + 2; ++i)
        client.ReturnRecvMsg(std::make_unique<baselib::NetBitStream>());
    for (int i = 0; i < 8; ++i)
        EchoRound(client, 1);

    const long long before = g_allocations.load();
    for (auto _ : state)
        EchoRound(client, 2);
    // The difference includes what the server thread allocated during the loop, not only the
    // client.
    const long long allocations = g_allocations.load() - before;
    const auto messages = static_cast<double>(state.iterations()) * kRound;
    state.SetItemsProcessed(static_cast<std::int64_t>(messages));
    state.counters["allocs_per_msg"] = static_cast<double>(allocations) / messages;
    client.DisConnect(0);
}

// The baseline: one blocking socket, one send() per frame, frames cut out of large recv() reads.
void BM_BlockingSocketEcho(benchmark::State& state) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(Server().Port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        state.SkipWithError("connect failed");
        return;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Four header bytes, one id byte and 64 payload bytes: 69 in all.
    constexpr int kFrame = 4 + kPayload + 1;
    std::vector<std::uint8_t> frame(kFrame, 0x5A);
    frame[0] = kPayload + 1; // little-endian length; the other header bytes stay 0
    frame[1] = frame[2] = frame[3] = 0;
    // At most 256 * 69 = 17664 bytes can be unanswered, so the buffer never fills and recv() is
    // never given a length of zero.
    std::vector<std::uint8_t> in(65536);
    // Bytes of an incomplete frame left over from the previous recv().
    std::size_t have = 0;

    auto round = [&] {
        int sent = 0, received = 0;
        while (received < kRound) {
            while (sent < kRound && sent - received < kWindow) {
                if (::send(fd, frame.data(), frame.size(), 0) != kFrame) return false;
                ++sent;
            }
            const ssize_t n = ::recv(fd, in.data() + have, in.size() - have, 0);
            // Zero means the server closed the connection, a negative value an error.
            if (n <= 0) return false;
            have += static_cast<std::size_t>(n);
            std::size_t offset = 0;
            while (have - offset >= 4) {
                const std::size_t len = in[offset] | in[offset + 1] << 8 | in[offset + 2] << 16;
                // The rest of this frame has not arrived yet. With 150 bytes held, two frames use
                // 138 and the remaining 12 wait for the next read.
                if (have - offset < 4 + len) break;
                benchmark::DoNotOptimize(in[offset + 4]);
                offset += 4 + len;
                ++received;
            }
            // Source and destination can overlap, which memmove allows and memcpy does not.
            std::memmove(in.data(), in.data() + offset, have - offset);
            have -= offset;
        }
        return true;
    };
    for (int i = 0; i < 4; ++i)
        round();
    for (auto _ : state)
        if (!round()) {
            state.SkipWithError("echo failed");
            break;
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kRound);
    ::close(fd);
}

} // namespace

// Wall time is used because much of the work happens on other threads, which the CPU time of the
// benchmark thread would miss.
BENCHMARK(BM_NetAsyncTCPClientEcho)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockingSocketEcho)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
