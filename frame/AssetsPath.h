#pragma once
// Resource paths of the framework's own resources.
namespace AssetsPath {
inline constexpr const char* LoadingPanel = "Prefabs/Public/LoadingPanel";
inline constexpr const char* Toast = "Windows/Toast";
inline constexpr const char* ToastTip = "Prefabs/Common/ToastTip";
inline constexpr const char* ResumePay = "Table/resume_pay";
inline constexpr const char* Language = "Table/default_language";
} // namespace AssetsPath
