#pragma once

// Forward declarations of the network client's types, for headers that only pass them around.

namespace baselib {

class NetBitStream;
class NetAsyncTCPClient;
class NetManager;
class NetHttpClient;
struct HTTPCode;
enum class NetState : int;
template <typename T> class SafeQueue;

} // namespace baselib
