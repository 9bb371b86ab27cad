/*
 * Checks the DES, RSA, settings and MD5 helpers against fixed vectors, round trips and error
 * cases. The DES and RSA helpers keep their keys in process-wide state, so tests that replace a
 * key hold a KeyGuard to keep later tests independent of them. Tests of the default keys read that
 * same state and therefore need it unmodified. Failure cases often preload the output with a
 * value, so that an empty result proves the call cleared it.
 */
#include "baselib/CErrCode.h"
#include "baselib/util/CryptoSettings.h"
#include "baselib/util/DESCryptoHelper.h"
#include "baselib/util/MD5Helper.h"
#include "baselib/util/RSACryptoHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace baselib;

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> out;
    // Takes two digits at a time, so "0aff" gives 0x0A, 0xFF; an odd last digit is dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Restores the process-wide keys a test changes.
struct KeyGuard {
    // The initializers take the snapshot when the guard is constructed, so it must be declared
    // before the test's first key change.
    std::string des = DESCryptoHelper::KeyValue();
    std::string priv = RSACryptoHelper::PrivateKey();
    std::string pub = RSACryptoHelper::PublicKey();
    // Runs on scope exit, which includes the early return of a failed ASSERT.
    ~KeyGuard() {
        DESCryptoHelper::SetKeyValue(des);
        RSACryptoHelper::SetPrivateKey(priv);
        RSACryptoHelper::SetPublicKey(pub);
    }
};

} // namespace

// Cipher texts computed once with `openssl enc -des-cbc -K 6d34235471265a32 -iv 6d34235471265a32`.
TEST(DESCryptoHelper, MatchesOpensslWithTheDefaultKey) {
    ASSERT_EQ(DESCryptoHelper::KeyValue(), "m4#Tq&Z2");
    auto& des = DESCryptoHelper::GetInstance();
    // Padding always adds 1 to 8 bytes: 0 bytes of text become 8, 15 become 16, and 8 become 16
    // because a full block still gets a padding block.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0a8179d169c34183"},
        {"Hello, Zandoro!", "25ad7a87bce13ff65453452c6afa68c6"},
        {"12345678", "1094bb178828c8027f7eabf444eecab3"},
    };
    for (auto [plain, cipher] : cases) {
        std::vector<uint8_t> out, back;
        ASSERT_EQ(des.Encrypt(Bytes(plain), out), 0);
        EXPECT_EQ(out, FromHex(cipher)) << plain;
        ASSERT_EQ(des.Decrypt(out, back), 0);
        EXPECT_EQ(back, Bytes(plain));
    }
}

TEST(DESCryptoHelper, KeysAndErrors) {
    KeyGuard guard;
    auto& des = DESCryptoHelper::GetInstance();
    // The leftover byte shows that the empty-key path clears the output too.
    std::vector<uint8_t> out = {1};
    DESCryptoHelper::SetKeyValue("");
    EXPECT_EQ(des.Encrypt(Bytes("x"), out), CErrCode::ERR_BASE_DES_PARAMETER_ERROR);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(des.Decrypt(Bytes("x"), out), CErrCode::ERR_BASE_DES_PARAMETER_ERROR);
    // Not empty, so it passes the helper's own check and is refused by the length check in
    // DesProvider::Transform, which throws instead of returning a code.
    DESCryptoHelper::SetKeyValue("short");
    EXPECT_THROW(des.Encrypt(Bytes("x"), out), std::invalid_argument);

    DESCryptoHelper::SetKeyValue("m4#Tq&Z2");
    EXPECT_THROW(des.Decrypt(Bytes("1234567"), out), std::runtime_error); // not a whole block
    // One whole block, so the length is accepted and the failure comes from the padding check
    // after decryption.
    EXPECT_THROW(des.Decrypt(FromHex("0000000000000000"), out), std::runtime_error);

    // The new key goes straight into the shared store, which is why the calls below use it without
    // being handed a key.
    EXPECT_EQ(des.GenerateKey(), 0);
    const std::string key = DESCryptoHelper::KeyValue();
    EXPECT_EQ(key.size(), 8u);
    for (char c : key)
        EXPECT_LE(static_cast<unsigned char>(c), 0x7Fu);
    std::vector<uint8_t> back;
    ASSERT_EQ(des.Encrypt(Bytes("round trip"), out), 0);
    ASSERT_EQ(des.Decrypt(out, back), 0);
    EXPECT_EQ(back, Bytes("round trip"));
}

TEST(DESCryptoHelper, MissingLegacyProviderIsAnErrorCode) {
    // A provider built directly, apart from the singleton, with a search path where the legacy
    // module cannot be found.
    const DesProvider missing("/nonexistent-zandoro-modules");
    EXPECT_FALSE(missing.Available());
    std::vector<uint8_t> out = {1};
    // The key is valid, so the error code can only come from the unavailable cipher.
    EXPECT_EQ(missing.Transform("m4#Tq&Z2", Bytes("x"), out, true), CErrCode::ERR_BASE_DES_PARAMETER_ERROR);
    EXPECT_TRUE(out.empty());
}

TEST(RSACryptoHelper, DefaultKeysDecryptOpensslCipherText) {
    const std::string priv = RSACryptoHelper::PrivateKey(), pub = RSACryptoHelper::PublicKey();
    // The sizes follow from a 1024-bit modulus in base64. Public: 172 characters of modulus, 4 of
    // exponent and 67 of tags make 243. Private: that plus five 88-character values, a
    // 172-character D and 60 characters of tags make 915.
    EXPECT_EQ(priv.size(), 915u);
    EXPECT_EQ(pub.size(), 243u);
    // `openssl pkeyutl -encrypt -pkeyopt rsa_padding_mode:pkcs1` with the default public key.
    const auto cipher = FromHex("764775d547d7f277d888cb383b260ab63b4b7d33057219af9cb42e0ebb704fc2890f0867feda"
                                "6b949fc8046f23ea0716ee3533292"
                                "68d0bc2050da183f7d3ada1ee27b32c4f1378d49166a15690c4757427ac8f5cd6d033810925c"
                                "48939df4fbfda43673d43520b66c06a"
                                "d05db0745c055311651067cca9bea70886a813b70aa8");
    auto& rsa = RSACryptoHelper::GetInstance();
    std::vector<uint8_t> plain;
    ASSERT_EQ(rsa.Decrypt(cipher, plain), 0);
    EXPECT_EQ(plain, Bytes("secret message"));
    // PKCS#1 encryption padding is random, so the cipher text differs from run to run; only its
    // size, equal to the modulus, and the round trip can be checked.
    std::vector<uint8_t> out, back;
    ASSERT_EQ(rsa.Encrypt(Bytes("hello"), out), 0);
    EXPECT_EQ(out.size(), 128u);
    ASSERT_EQ(rsa.Decrypt(out, back), 0);
    EXPECT_EQ(back, Bytes("hello"));
}

TEST(RSACryptoHelper, GeneratedKeysRoundTripAndErrors) {
    KeyGuard guard;
    auto& rsa = RSACryptoHelper::GetInstance();
    ASSERT_EQ(rsa.GenerateKey(), 0);
    // Fixed sizes hold for random keys only if numbers with leading zero bytes are written at full
    // width.
    EXPECT_EQ(RSACryptoHelper::PrivateKey().size(), 915u);
    EXPECT_EQ(RSACryptoHelper::PublicKey().size(), 243u);
    EXPECT_EQ(RSACryptoHelper::PublicKey().rfind("<RSAKeyValue><Modulus>", 0), 0u);
    // 117 is the longest message: 128 modulus bytes less the 11 that PKCS#1 padding needs at
    // minimum.
    for (size_t len : {size_t{0}, size_t{1}, size_t{117}}) {
        std::vector<uint8_t> data(len), out, back;
        // The pattern starts with a zero byte, which must survive the round trip, and wraps at
        // 256: index 37 gives 259, stored as 3.
        for (size_t i = 0; i < len; ++i)
            data[i] = static_cast<uint8_t>(i * 7);
        ASSERT_EQ(rsa.Encrypt(data, out), 0) << len;
        ASSERT_EQ(rsa.Decrypt(out, back), 0) << len;
        EXPECT_EQ(back, data);
    }
    std::vector<uint8_t> out = {1};
    // One byte over the limit.
    EXPECT_EQ(rsa.Encrypt(std::vector<uint8_t>(118), out), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);
    EXPECT_TRUE(out.empty());

    // Three kinds of unusable public key follow: XML with invalid base64, text that is not XML,
    // and an empty string. They share one error code.
    RSACryptoHelper::SetPublicKey("<RSAKeyValue><Modulus>!!</Modulus></RSAKeyValue>");
    EXPECT_EQ(rsa.Encrypt(Bytes("x"), out), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);
    RSACryptoHelper::SetPublicKey("not xml <");
    EXPECT_EQ(rsa.Encrypt(Bytes("x"), out), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);
    RSACryptoHelper::SetPublicKey("");
    EXPECT_EQ(rsa.Encrypt(Bytes("x"), out), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);
    // An empty private key has an error code of its own, unlike an unusable one below.
    RSACryptoHelper::SetPrivateKey("");
    EXPECT_EQ(rsa.Decrypt(Bytes("x"), out), CErrCode::ERR_BASE_BIT_PARAMETER_ERROR);
    // A public key where a private one is needed.
    RSACryptoHelper::SetPrivateKey(guard.pub);
    EXPECT_EQ(rsa.Decrypt(std::vector<uint8_t>(128, 1), out), CErrCode::ERR_BASE_RSA_PARAMETER_ERROR);
}

TEST(CryptoSettings, SettingsFileOverridesDefaults) {
    const CryptoSettings defaults = CryptoSettings::Defaults();
    EXPECT_EQ(defaults.desKey, "m4#Tq&Z2");
    // The XML sets two of the three keys and has line breaks around RSAKeyValue, to show that
    // layout is not carried into the stored key.
    CryptoSettings s = defaults;
    EXPECT_TRUE(CryptoSettings::Overlay(
        "<BaseLibCrypto><DesKey>abcdefgh</DesKey>\n  <PublicKey>\n    <RSAKeyValue><Modulus>AQ==</Modulus>"
        "<Exponent>AQAB</Exponent></RSAKeyValue>\n  </PublicKey></BaseLibCrypto>",
        s));
    EXPECT_EQ(s.desKey, "abcdefgh");
    EXPECT_EQ(s.rsaPublicKey, "<RSAKeyValue><Modulus>AQ==</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>");
    EXPECT_EQ(s.rsaPrivateKey, defaults.rsaPrivateKey);
    // The first text fails to parse because its elements are not closed; the second parses but has
    // the wrong root. Both must leave the target as it was.
    CryptoSettings untouched = defaults;
    EXPECT_FALSE(CryptoSettings::Overlay("<BaseLibCrypto><DesKey>x", untouched));
    EXPECT_FALSE(CryptoSettings::Overlay("<Other/>", untouched));
    EXPECT_EQ(untouched.desKey, defaults.desKey);
}

TEST(MD5Helper, DigestsOfDataFilesAndFolders) {
    // Each byte gives two lowercase digits, so 0x0A keeps its leading zero.
    EXPECT_EQ(MD5Helper::FormatMD5({0x0A, 0xFF}), "0aff");
    EXPECT_EQ(MD5Helper::FormatMD5(MD5Helper::CreateMD5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5Helper::FormatMD5(MD5Helper::CreateMD5(Bytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");

    const std::string fixture = ZD_SOURCE_DIR "/baselib/util/testdata/md5dir";
    std::string digest = "x";
    EXPECT_EQ(MD5Helper::BuildFileMd5(fixture + "/a.txt", digest), 0);
    EXPECT_EQ(digest, "9f9f90dbe3e5ee1218c86b8839db1995");
    // The digest still holds the previous result here, so the empty string expected next shows
    // that a failure clears it.
    EXPECT_EQ(MD5Helper::BuildFileMd5(fixture + "/none", digest), CErrCode::ERR_ASSET_FILE_NOT_FOUND);
    EXPECT_EQ(digest, "");
    EXPECT_EQ(MD5Helper::BuildFileMd5("", digest), CErrCode::ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR);
    // One file per folder keeps the listing order fixed: a.txt, then sub/b.bin.
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5(fixture, digest), 0);
    EXPECT_EQ(digest, "84e60cead727bad1cc218801fa8ee38b");
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5("", digest), CErrCode::ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR);
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5(fixture + "/missing", digest),
              CErrCode::ERR_ASSET_FOLDER_NOTEXIST);

    namespace fs = std::filesystem;
    // A random suffix keeps concurrent runs out of each other's folder.
    std::random_device rd;
    const fs::path tmp = fs::temp_directory_path() / ("zd-md5-" + std::to_string(rd()));
    // A tree with a folder but no files must hash like empty input, so folder names add nothing to
    // the digest.
    fs::create_directories(tmp / "empty");
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5(tmp.string(), digest), 0);
    EXPECT_EQ(digest, "d41d8cd98f00b204e9800998ecf8427e");
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the digest is taken.
    std::ofstream(tmp / "empty" / "f.txt") << "one";
    std::string before, after;
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5(tmp.string(), before), 0);
    // Only the name changes, and the digest must stay equal: file names are not hashed.
    fs::rename(tmp / "empty" / "f.txt", tmp / "empty" / "g.txt");
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5(tmp.string(), after), 0);
    EXPECT_EQ(before, after);
    // Opening truncates the file, and the new text has the same length as the old, so the
    // difference must come from the content.
    std::ofstream(tmp / "empty" / "g.txt") << "two";
    EXPECT_EQ(MD5Helper::BuildDirectoryMd5(tmp.string(), after), 0);
    EXPECT_NE(before, after);
    // Failed EXPECTs do not end the test, so the folder is still removed after one.
    fs::remove_all(tmp);
}
