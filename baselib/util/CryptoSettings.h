#pragma once

#include <string>

namespace baselib {

// The keys the crypto helpers start with. The built-in defaults are compiled in from
// baselib/util/resources/; a settings file overrides any of them:
//
//   <BaseLibCrypto>
//     <DesKey>8 ASCII characters</DesKey>
//     <PrivateKey><RSAKeyValue>...</RSAKeyValue></PrivateKey>
//     <PublicKey><RSAKeyValue>...</RSAKeyValue></PublicKey>
//   </BaseLibCrypto>
//
// The file is the one named by the environment variable ZD_BASELIB_CRYPTO_SETTINGS, else
// $XDG_CONFIG_HOME/zandoro/baselib-crypto.xml (~/.config when XDG_CONFIG_HOME is unset); a missing file
// leaves the defaults. Keys are secrets: nothing here logs or prints them.
struct CryptoSettings {
    std::string desKey;
    std::string rsaPrivateKey;
    std::string rsaPublicKey;

    static CryptoSettings Defaults();
    // The defaults overlaid with the settings file; read once per process, on first use.
    static const CryptoSettings& Current();
    // Overlays the settings in the XML text on `base`. False, with `base` unchanged, for text that is
    // not a settings document.
    static bool Overlay(const std::string& xmlText, CryptoSettings& base);
    static std::string SettingsPath();
};

} // namespace baselib
