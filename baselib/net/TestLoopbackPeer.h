#pragma once

// Test-only: the far end of a loopback TCP connection, driven by the test. Include from tests only.

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include <sys/socket.h>

namespace baselib::testing {

class LoopbackPeer {
public:
    LoopbackPeer() : m_acceptor(m_io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {}

    ~LoopbackPeer() {
        StopEcho();
        asio::error_code ec;
        m_socket.close(ec);
    }

    int Port() const { return m_acceptor.local_endpoint().port(); }

    // Waits up to 10 s for the client's connection, replacing the current one.
    bool Accept() {
        StopEcho();
        asio::error_code ec;
        m_socket.close(ec);
        bool accepted = false;
        m_acceptor.async_accept(m_socket, [&](const asio::error_code& error) { accepted = !error; });
        Run();
        if (accepted) m_socket.set_option(asio::ip::tcp::no_delay(true), ec);
        return accepted;
    }

    void Write(const std::vector<std::uint8_t>& bytes) { asio::write(m_socket, asio::buffer(bytes)); }

    // Each byte goes out in its own segment, so the client sees them arrive one by one.
    void WriteByteByByte(const std::vector<std::uint8_t>& bytes) {
        for (std::uint8_t b : bytes) {
            asio::write(m_socket, asio::buffer(&b, 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Up to 10 s for `n` bytes; nothing when they do not come.
    std::optional<std::vector<std::uint8_t>> ReadExactly(std::size_t n) {
        std::vector<std::uint8_t> bytes(n);
        bool ok = false;
        asio::async_read(m_socket, asio::buffer(bytes),
                         [&](const asio::error_code& error, std::size_t) { ok = !error; });
        Run();
        if (!ok) return std::nullopt;
        return bytes;
    }

    // True when the client closed its end (the next read sees the end of the stream) within 10 s.
    bool SeesClose() {
        std::uint8_t byte = 0;
        bool closed = false;
        m_socket.async_read_some(asio::buffer(&byte, 1), [&](const asio::error_code& error, std::size_t) {
            closed = error == asio::error::eof || error == asio::error::connection_reset;
        });
        Run();
        return closed;
    }

    void Close() {
        asio::error_code ec;
        m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
        m_socket.close(ec);
    }

    // Echoes everything back on a thread of its own until the client closes.
    void StartEcho() {
        m_echo = std::thread([this] {
            std::vector<std::uint8_t> buf(65536);
            asio::error_code ec;
            for (;;) {
                const std::size_t n = m_socket.read_some(asio::buffer(buf), ec);
                if (ec) return;
                asio::write(m_socket, asio::buffer(buf.data(), n), ec);
                if (ec) return;
            }
        });
    }

private:
    void Run() {
        m_io.restart();
        m_io.run_for(std::chrono::seconds(10));
        if (!m_io.stopped()) {
            asio::error_code ec;
            m_socket.cancel(ec);
            m_acceptor.cancel(ec);
            m_io.restart();
            m_io.run();
        }
    }

    void StopEcho() {
        if (!m_echo.joinable()) return;
        // Wakes the echo thread's blocking read without touching the socket object it is using.
        ::shutdown(m_socket.native_handle(), SHUT_RDWR);
        m_echo.join();
    }

    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    asio::ip::tcp::socket m_socket{m_io};
    std::thread m_echo;
};

} // namespace baselib::testing
