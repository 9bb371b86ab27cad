/*
 * Builds the key set the crypto helpers start from by laying an optional XML file over compiled-in
 * values. Current runs the whole chain once: defaults, path lookup, file read, then Overlay. A
 * path that is empty or cannot be opened ends the chain early with the defaults.
 */
#include "baselib/util/CryptoSettings.h"

#include "baselib/util/DefaultCryptoKeys.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace baselib {

CryptoSettings CryptoSettings::Defaults() {
    return {defaults::kDesKey, defaults::kRsaPrivateKey, defaults::kRsaPublicKey};
}

std::string CryptoSettings::SettingsPath() {
    // A variable set to an empty string counts as unset, so the search moves on to the next one.
    if (const char* path = std::getenv("ZD_BASELIB_CRYPTO_SETTINGS"); path != nullptr && *path != '\0')
        return path;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0')
        return std::string(xdg) + "/zandoro/baselib-crypto.xml";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.config/zandoro/baselib-crypto.xml";
    return {};
}

bool CryptoSettings::Overlay(const std::string& xmlText, CryptoSettings& base) {
    pugi::xml_document doc;
    if (!doc.load_string(xmlText.c_str())) return false;
    const pugi::xml_node root = doc.child("BaseLibCrypto");
    if (!root) return false;
    // Edits go to a copy that replaces base only at the end; an element absent from the XML keeps
    // its old value.
    CryptoSettings next = base;
    if (const auto des = root.child("DesKey")) next.desKey = des.text().get();
    auto keyText = [](const pugi::xml_node& holder) {
        std::ostringstream out;
        // Raw format drops the indentation between elements, so the key text does not depend on
        // the file's layout. Without an RSAKeyValue child the result is an empty string.
        holder.child("RSAKeyValue").print(out, "", pugi::format_raw);
        return out.str();
    };
    if (const auto priv = root.child("PrivateKey")) next.rsaPrivateKey = keyText(priv);
    if (const auto pub = root.child("PublicKey")) next.rsaPublicKey = keyText(pub);
    base = std::move(next);
    return true;
}

const CryptoSettings& CryptoSettings::Current() {
    // The static's initializer runs once even when threads race here; later changes to the file or
    // environment have no effect.
    static const CryptoSettings settings = [] {
        CryptoSettings s = Defaults();
        const std::string path = SettingsPath();
        if (path.empty()) return s;
        std::ifstream in(path, std::ios::binary);
        if (!in) return s;
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Only the path is reported, never the file's content.
        if (!Overlay(text, s))
            std::cerr << "baselib: ignoring malformed crypto settings file " << path << '\n';
        return s;
    }();
    return settings;
}

} // namespace baselib
