/*
 * Encrypts and decrypts byte vectors with DES-CBC through a private OpenSSL library context.
 * Encrypt and Decrypt both go through Run, which copies the shared key under its lock and hands it
 * to DesProvider::Transform. The key is the only state that changes after construction; each
 * Transform call makes its own cipher context.
 */
#include "baselib/util/DESCryptoHelper.h"

#include "baselib/CErrCode.h"
#include "baselib/util/CryptoSettings.h"

#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

namespace baselib {

DesProvider::DesProvider(const char* modulesDir) {
    m_ctx = OSSL_LIB_CTX_new();
    if (m_ctx == nullptr) return;
    // The search path must be set before the first load, which uses it.
    if (modulesDir != nullptr) OSSL_PROVIDER_set_default_search_path(m_ctx, modulesDir);
    m_legacy = OSSL_PROVIDER_load(m_ctx, "legacy");
    // Loading any provider explicitly turns off OpenSSL's automatic loading of the default one, so
    // it is loaded by name as well.
    m_default = OSSL_PROVIDER_load(m_ctx, "default");
    if (m_legacy != nullptr && m_default != nullptr) m_cipher = EVP_CIPHER_fetch(m_ctx, "DES-CBC", nullptr);
}

DesProvider::~DesProvider() {
    // Release runs in reverse: the cipher came from a provider and the providers live in the
    // context. The free calls accept null after a partly failed construction.
    EVP_CIPHER_free(m_cipher);
    if (m_legacy != nullptr) OSSL_PROVIDER_unload(m_legacy);
    if (m_default != nullptr) OSSL_PROVIDER_unload(m_default);
    OSSL_LIB_CTX_free(m_ctx);
}

int DesProvider::Transform(const std::string& key, const std::vector<uint8_t>& input,
                           std::vector<uint8_t>& output, bool encrypt) const {
    // Cleared before any check, so each failure leaves it empty; input must therefore be a
    // different vector.
    output.clear();
    if (!Available()) return CErrCode::ERR_BASE_DES_PARAMETER_ERROR;
    if (key.size() != 8) throw std::invalid_argument("DES key must be 8 bytes");
    const auto* bytes = reinterpret_cast<const unsigned char*>(key.data());
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), m_cipher, bytes, bytes, encrypt ? 1 : 0, nullptr) != 1)
        throw std::runtime_error("DES cipher could not start");
    // Leaves room for the padding, at most 8 bytes.
    std::vector<uint8_t> buffer(input.size() + 16);
    // The cipher takes int lengths: inputs beyond 2 GB go through in pieces.
    constexpr size_t kPiece = size_t{1} << 30;
    size_t done = 0, produced = 0;
    bool ok = true;
    // Empty input skips the loop. When encrypting, the final call then writes a block of padding
    // alone; when decrypting, it fails.
    while (ok && done < input.size()) {
        const size_t piece = std::min(kPiece, input.size() - done);
        int written = 0;
        ok = EVP_CipherUpdate(ctx.get(), buffer.data() + produced, &written, input.data() + done,
                              static_cast<int>(piece)) == 1;
        done += piece;
        produced += static_cast<size_t>(written);
    }
    int last = 0;
    if (!ok || EVP_CipherFinal_ex(ctx.get(), buffer.data() + produced, &last) != 1)
        throw std::runtime_error(encrypt ? "DES encryption failed"
                                         : "DES decryption failed: bad length or padding");
    // For 15 bytes of plain text, the update writes 8 and the final call 8, so 31 bytes of buffer
    // shrink to 16.
    buffer.resize(produced + static_cast<size_t>(last));
    output = std::move(buffer);
    return CErrCode::ERR_CommonSuccess;
}

struct DESCryptoHelper::Keys {
    std::mutex lock;
    std::string m_key = CryptoSettings::Current().desKey;
};

DESCryptoHelper::Keys& DESCryptoHelper::KeyStore() {
    // Built on first call, so the settings are read only when a key is first needed.
    static Keys keys;
    return keys;
}

DESCryptoHelper::DESCryptoHelper() : m_provider(std::make_unique<DesProvider>()) {}

std::string DESCryptoHelper::KeyValue() {
    Keys& keys = KeyStore();
    std::lock_guard<std::mutex> lock(keys.lock);
    return keys.m_key;
}

void DESCryptoHelper::SetKeyValue(const std::string& key) {
    Keys& keys = KeyStore();
    std::lock_guard<std::mutex> lock(keys.lock);
    keys.m_key = key;
}

int DESCryptoHelper::Run(const std::vector<uint8_t>& input, std::vector<uint8_t>& output, bool encrypt) {
    output.clear();
    // Works on a copy, so a key change by another thread affects later calls only and the lock is
    // not held while the cipher runs.
    const std::string key = KeyValue();
    if (key.empty()) return CErrCode::ERR_BASE_DES_PARAMETER_ERROR;
    return m_provider->Transform(key, input, output, encrypt);
}

int DESCryptoHelper::Encrypt(const std::vector<uint8_t>& ToEncrypt, std::vector<uint8_t>& encrypted) {
    return Run(ToEncrypt, encrypted, true);
}

int DESCryptoHelper::Decrypt(const std::vector<uint8_t>& ToDecrypt, std::vector<uint8_t>& decrypted) {
    return Run(ToDecrypt, decrypted, false);
}

int DESCryptoHelper::GenerateKey() {
    unsigned char bytes[8];
    // Throws before the store is touched, so the old key stays in use.
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a DES key");
    std::string key;
    // One character per byte keeps the length at 8: 0x41 stays "A", 0xC3 becomes "?".
    for (unsigned char b : bytes)
        key.push_back(b > 0x7F ? '?' : static_cast<char>(b));
    SetKeyValue(key);
    return CErrCode::ERR_CommonSuccess;
}

} // namespace baselib
