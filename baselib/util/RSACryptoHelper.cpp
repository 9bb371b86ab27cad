/*
 * Encrypts and decrypts with RSA keys held as XML text, and generates new key pairs in the same
 * format. One process-wide Keys object, guarded by its mutex, holds both texts; Encrypt and
 * Decrypt copy the key they need and hand it to Crypt, which has LoadKey parse it anew on each
 * call. GenerateKey writes with ParamBase64 the elements that LoadKey reads back through
 * FromBase64. OpenSSL objects sit in unique_ptr wrappers, so early returns release them.
 */
#include "baselib/util/RSACryptoHelper.h"

#include "baselib/CErrCode.h"
#include "baselib/util/CryptoSettings.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include <memory>
#include <optional>

namespace baselib {

namespace {

using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using PKeyCtx = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;
using Bn = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

// Drops blanks and line breaks first, because key text in XML may be wrapped or indented. Empty
// text or a length that is not a multiple of 4 yields nullopt, so a missing XML element ends up
// here as a failure.
std::optional<std::vector<unsigned char>> FromBase64(std::string_view text) {
    std::string clean;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') clean.push_back(c);
    if (clean.empty() || clean.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out(clean.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes, so its result is a multiple of 3. "AQ=="
    // returns 3 and both '=' signs take one off, leaving the single byte 0x01.
    size_t len = static_cast<size_t>(n);
    if (clean.back() == '=') --len;
    if (clean[clean.size() - 2] == '=') --len;
    out.resize(len);
    return out;
}

std::string ToBase64(const std::vector<unsigned char>& bytes) {
    // Four characters for each started group of three bytes: 128 bytes give 43 groups and 172
    // characters. The terminating zero that EVP_EncodeBlock adds falls on the string's own
    // terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// Reads the key XML into an EVP_PKEY; private parts are used when `wantPrivate`.
PKey LoadKey(const std::string& xml, bool wantPrivate) {
    PKey none(nullptr, EVP_PKEY_free);
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) return none;
    const pugi::xml_node root = doc.child("RSAKeyValue");
    if (!root) return none;

    // Pairs an XML element name with the OpenSSL parameter that it fills.
    struct Part {
        const char* element;
        const char* param;
    };
    static constexpr Part publicParts[] = {{"Modulus", OSSL_PKEY_PARAM_RSA_N},
                                           {"Exponent", OSSL_PKEY_PARAM_RSA_E}};
    static constexpr Part privateParts[] = {
        {"D", OSSL_PKEY_PARAM_RSA_D},          {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
        {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
        {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2}, {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
    };
    std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> bld(OSSL_PARAM_BLD_new(),
                                                                        OSSL_PARAM_BLD_free);
    if (!bld) return none;
    // The builder keeps only pointers to pushed numbers, so they must stay alive until
    // OSSL_PARAM_BLD_to_param has run. Freeing each one at the end of add would leave dangling
    // pointers.
    std::vector<Bn> numbers;
    auto add = [&](const Part& part) {
        const auto bytes = FromBase64(root.child(part.element).text().get());
        if (!bytes) return false;
        Bn bn(BN_bin2bn(bytes->data(), static_cast<int>(bytes->size()), nullptr), BN_free);
        // A zero is refused, as no part of a usable RSA key is zero.
        if (!bn || BN_is_zero(bn.get()) || OSSL_PARAM_BLD_push_BN(bld.get(), part.param, bn.get()) != 1)
            return false;
        numbers.push_back(std::move(bn));
        return true;
    };
    for (const auto& part : publicParts)
        if (!add(part)) return none;
    // All six private parts are required; a public key text passed for decryption therefore fails
    // here. For encryption a full key text also works, since its private elements are not read.
    if (wantPrivate)
        for (const auto& part : privateParts)
            if (!add(part)) return none;

    std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(OSSL_PARAM_BLD_to_param(bld.get()),
                                                                   OSSL_PARAM_free);
    PKeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1) return none;
    // EVP_PKEY_fromdata allocates the key, and the returned PKey takes ownership of it.
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_fromdata(ctx.get(), &key, wantPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY,
                          params.get()) != 1)
        return none;
    return PKey(key, EVP_PKEY_free);
}

// One number of a key as Base64, left-padded with zeros to `size` bytes (0: its own length).
std::optional<std::string> ParamBase64(const EVP_PKEY* key, const char* name, size_t size) {
    // Starting from null makes OpenSSL allocate the number, which Bn then owns.
    BIGNUM* raw = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &raw) != 1) return std::nullopt;
    Bn bn(raw, BN_free);
    // BN_num_bytes leaves out leading zero bytes. A 64-byte field whose value fits in 63 bytes
    // would come out short, so the larger of the two lengths is used and BN_bn2binpad fills the
    // front with zeros.
    const size_t own = static_cast<size_t>(BN_num_bytes(bn.get()));
    std::vector<unsigned char> bytes(size > own ? size : own);
    if (BN_bn2binpad(bn.get(), bytes.data(), static_cast<int>(bytes.size())) < 0) return std::nullopt;
    return ToBase64(bytes);
}

// Does the work for both directions: usePrivate selects decryption with the private key, otherwise
// the public key encrypts. output is replaced only after success.
int Crypt(const std::string& keyText, bool usePrivate, const std::vector<uint8_t>& input,
          std::vector<uint8_t>& output) {
    const PKey key = LoadKey(keyText, usePrivate);
    if (!key) return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    PKeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr), EVP_PKEY_CTX_free);
    if (!ctx) return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    const int init = usePrivate ? EVP_PKEY_decrypt_init(ctx.get()) : EVP_PKEY_encrypt_init(ctx.get());
    // Padding can be set only after the init call has fixed the operation. PKCS#1 v1.5 padding
    // takes at least 11 bytes, so a 1024-bit key encrypts at most 117 bytes per call; longer input
    // ends in the parameter error.
    if (init != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
        return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    auto run = [&](unsigned char* out, size_t* outLen) {
        return usePrivate ? EVP_PKEY_decrypt(ctx.get(), out, outLen, input.data(), input.size())
                          : EVP_PKEY_encrypt(ctx.get(), out, outLen, input.data(), input.size());
    };
    // The first run has no buffer and only asks for the maximum output length. The second run
    // stores the actual length, which is usually smaller when decrypting, hence the resize.
    size_t length = 0;
    if (run(nullptr, &length) != 1) return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    std::vector<uint8_t> buffer(length);
    if (run(buffer.data(), &length) != 1) return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    buffer.resize(length);
    output = std::move(buffer);
    return CErrCode::ERR_CommonSuccess;
}

} // namespace

// Both texts start from the current CryptoSettings when the object is built; settings changed
// afterwards do not reach it.
struct RSACryptoHelper::Keys {
    std::mutex lock;
    std::string m_privateKey = CryptoSettings::Current().rsaPrivateKey;
    std::string m_publicKey = CryptoSettings::Current().rsaPublicKey;
};

RSACryptoHelper::Keys& RSACryptoHelper::KeyStore() {
    // Built on the first call. C++ guarantees that concurrent first calls construct it once.
    static Keys keys;
    return keys;
}

// Returns a copy made under the lock, so a key set later does not alter the text a caller is
// already using.
std::string RSACryptoHelper::PrivateKey() {
    Keys& keys = KeyStore();
    std::lock_guard<std::mutex> lock(keys.lock);
    return keys.m_privateKey;
}

void RSACryptoHelper::SetPrivateKey(const std::string& key) {
    Keys& keys = KeyStore();
    std::lock_guard<std::mutex> lock(keys.lock);
    keys.m_privateKey = key;
}

std::string RSACryptoHelper::PublicKey() {
    Keys& keys = KeyStore();
    std::lock_guard<std::mutex> lock(keys.lock);
    return keys.m_publicKey;
}

void RSACryptoHelper::SetPublicKey(const std::string& key) {
    Keys& keys = KeyStore();
    std::lock_guard<std::mutex> lock(keys.lock);
    keys.m_publicKey = key;
}

int RSACryptoHelper::Encrypt(const std::vector<uint8_t>& ToEncrypt, std::vector<uint8_t>& encrypted) {
    // The output is cleared before the input is read, so the two arguments must be different
    // vectors. Decrypt has the same rule.
    encrypted.clear();
    const std::string key = PublicKey();
    if (key.empty()) return CErrCode::ERR_BASE_RSA_PARAMETER_ERROR;
    return Crypt(key, false, ToEncrypt, encrypted);
}

int RSACryptoHelper::Decrypt(const std::vector<uint8_t>& ToDecrypt, std::vector<uint8_t>& decrypted) {
    decrypted.clear();
    // Works on a copy, so the mutex is not held during the slow RSA operation.
    const std::string key = PrivateKey();
    if (key.empty()) return CErrCode::ERR_BASE_BIT_PARAMETER_ERROR;
    return Crypt(key, true, ToDecrypt, decrypted);
}

int RSACryptoHelper::GenerateKey() {
    // Drops the old pair first. If generation or encoding fails, both keys stay empty, and Encrypt
    // and Decrypt return an error instead of continuing with the previous pair.
    SetPrivateKey({});
    SetPublicKey({});
    // The key size is read from a variable argument list as size_t, so the cast is required; a
    // plain int would be passed with the wrong type.
    PKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(1024)), EVP_PKEY_free);
    if (!key) return CErrCode::ERR_BASE_RSA_GENERATEKEY_ERROR;
    struct Field {
        const char* element;
        const char* param;
        size_t size;
    };
    // Sizes follow from 1024 bits: 128 bytes for the modulus and D, 64 for the primes and the
    // values reduced by them. The exponent keeps its own length. The two public fields must stay
    // first, because the loop below picks them by index.
    static constexpr Field fields[] = {
        {"Modulus", OSSL_PKEY_PARAM_RSA_N, 128},
        {"Exponent", OSSL_PKEY_PARAM_RSA_E, 0},
        {"P", OSSL_PKEY_PARAM_RSA_FACTOR1, 64},
        {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, 64},
        {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, 64},
        {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, 64},
        {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 64},
        {"D", OSSL_PKEY_PARAM_RSA_D, 128},
    };
    std::string priv = "<RSAKeyValue>", pub = "<RSAKeyValue>";
    for (size_t i = 0; i < std::size(fields); ++i) {
        const auto value = ParamBase64(key.get(), fields[i].param, fields[i].size);
        if (!value) return CErrCode::ERR_BASE_RSA_GENERATEKEY_ERROR;
        const std::string element =
            std::string("<") + fields[i].element + ">" + *value + "</" + fields[i].element + ">";
        priv += element;
        // Only Modulus and Exponent go into the public text; the private text receives every
        // field.
        if (i < 2) pub += element;
    }
    SetPrivateKey(priv + "</RSAKeyValue>");
    SetPublicKey(pub + "</RSAKeyValue>");
    return CErrCode::ERR_CommonSuccess;
}

} // namespace baselib
