#pragma once

namespace baselib {

// Connection states of NetAsyncTCPClient, distinct powers of two. State_DisconTimeout and
// State_Disonnected are part of the vocabulary but never entered or reported.
enum class NetState : int {
    NS_Null = 0,
    State_Initialized = 1,
    State_Connected = 2,
    State_ConnectFailed = 4,
    State_DisconTimeout = 8,
    State_DisconRecvErr = 16,
    State_DisconSendErr = 32,
    State_ClientClose = 64,
    State_Disonnected = 128,
};

} // namespace baselib
