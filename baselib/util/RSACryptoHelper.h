#pragma once

#include "baselib/SingletonBase.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace baselib {

// Asymmetric encryption with RSA and PKCS#1 v1.5 padding. Keys are XML texts
// (<RSAKeyValue><Modulus>..</Modulus><Exponent>..</Exponent> and, for a private key, P, Q, DP, DQ,
// InverseQ and D; each a big-endian number in Base64), shared by every caller in the process. They
// start as the crypto settings' key pair and are never logged.
class RSACryptoHelper : public SingletonBase<RSACryptoHelper> {
    friend class SingletonBase<RSACryptoHelper>;

public:
    static std::string PrivateKey();
    static void SetPrivateKey(const std::string& key);
    static std::string PublicKey();
    static void SetPublicKey(const std::string& key);

    // One block with the public key: at most 117 bytes with a 1024-bit key. Any failure gives
    // ERR_BASE_RSA_PARAMETER_ERROR.
    int Encrypt(const std::vector<uint8_t>& ToEncrypt, std::vector<uint8_t>& encrypted);
    // An empty private key gives ERR_BASE_BIT_PARAMETER_ERROR; any other failure
    // ERR_BASE_RSA_PARAMETER_ERROR.
    int Decrypt(const std::vector<uint8_t>& ToDecrypt, std::vector<uint8_t>& decrypted);
    // Replaces both keys with a new 1024-bit pair; on failure both are left empty and
    // ERR_BASE_RSA_GENERATEKEY_ERROR is returned.
    int GenerateKey();

private:
    RSACryptoHelper() = default;

    // The keys (m_privateKey, m_publicKey) are made from the settings on first use and guarded by a lock.
    struct Keys;
    static Keys& KeyStore();
};

} // namespace baselib
