#pragma once
// The privacy-policy address every policy button opens: the preference "PrivacyPolicyAddress" when
// set, else our default. Opened through Tools::OpenURL, which takes http(s) addresses only and starts
// the browser with the address as its one argument (no shell).
#include <string>

namespace PrivacyPolicy {
inline constexpr const char* DefaultAddress = "https://zandoro.app/privacy";
std::string Address();
// False when the address is refused or the browser could not be started (logged).
bool Open();
} // namespace PrivacyPolicy
