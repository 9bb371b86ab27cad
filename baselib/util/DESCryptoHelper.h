#pragma once

#include "baselib/SingletonBase.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// OpenSSL types, kept out of this header.
struct ossl_lib_ctx_st;
struct ossl_provider_st;
struct evp_cipher_st;

namespace baselib {

// DES-CBC lives in OpenSSL 3's legacy provider. It is loaded into a library context of its own, beside
// the default provider, so that the process-wide default context is left alone.
class DesProvider {
public:
    // modulesDir overrides where OpenSSL looks for provider modules (nullptr: its usual place).
    explicit DesProvider(const char* modulesDir = nullptr);
    ~DesProvider();
    DesProvider(const DesProvider&) = delete;
    DesProvider& operator=(const DesProvider&) = delete;

    // False when the legacy provider could not be loaded.
    bool Available() const { return m_cipher != nullptr; }
    // DES-CBC with PKCS#7 padding; key and IV are both `key`. Returns ERR_BASE_DES_PARAMETER_ERROR
    // when the provider is missing. Throws std::invalid_argument for a key that is not 8 bytes and
    // std::runtime_error for a cipher text that does not decrypt (wrong length or padding).
    int Transform(const std::string& key, const std::vector<uint8_t>& input, std::vector<uint8_t>& output,
                  bool encrypt) const;

private:
    ::ossl_lib_ctx_st* m_ctx = nullptr;
    ::ossl_provider_st* m_legacy = nullptr;
    ::ossl_provider_st* m_default = nullptr;
    ::evp_cipher_st* m_cipher = nullptr;
};

// Symmetric encryption of bytes with DES. The key text (8 single-byte characters, used as key and IV)
// is shared by every caller in the process; it starts as the crypto settings' DES key and is never logged.
class DESCryptoHelper : public SingletonBase<DESCryptoHelper> {
    friend class SingletonBase<DESCryptoHelper>;

public:
    static std::string KeyValue();
    static void SetKeyValue(const std::string& key);

    // An empty key gives ERR_BASE_DES_PARAMETER_ERROR and empty output; cipher errors throw (see
    // DesProvider::Transform).
    int Encrypt(const std::vector<uint8_t>& ToEncrypt, std::vector<uint8_t>& encrypted);
    int Decrypt(const std::vector<uint8_t>& ToDecrypt, std::vector<uint8_t>& decrypted);
    // A new random key; bytes above 0x7F become "?".
    int GenerateKey();

private:
    DESCryptoHelper();
    int Run(const std::vector<uint8_t>& input, std::vector<uint8_t>& output, bool encrypt);

    std::unique_ptr<DesProvider> m_provider;
    // The key (m_key) is made from the settings on first use and guarded by a lock.
    struct Keys;
    static Keys& KeyStore();
};

} // namespace baselib
