/*
 * Gathers the strings that code passes to the loaders, so that a path is spelled in one place.
 * Prefab and table entries are full resource paths without an extension, while the picture groups
 * are bare names that the loader completes.
 */
#pragma once
// Resource paths of the app: UI templates under "Prefabs/", tables under "Table/", and the names of
// the thumbnail picture groups.
namespace AssetPath {
// AssetsPath::LoadingPanel holds the same path, so moving the template means changing both.
inline constexpr const char* LoadingPanel = "Prefabs/Public/LoadingPanel";
inline constexpr const char* StartPanel = "Prefabs/StartPanel";
inline constexpr const char* Main = "Prefabs/Main";
inline constexpr const char* DressPanel = "Prefabs/DressPanel";
inline constexpr const char* HintPanel = "Prefabs/Public/HintPanel";
inline constexpr const char* WorksPanel = "Prefabs/Works/WorksPanel";
inline constexpr const char* SaveWindows = "Prefabs/Public/SaveWindows";
inline constexpr const char* EditWindows = "Prefabs/Public/EditWindows";
inline constexpr const char* RewardPanel = "Prefabs/Reward/RewardPanel";
inline constexpr const char* PraiseRewardPanel = "Prefabs/Public/PraiseRewardPanel";
inline constexpr const char* CommunityWindows = "Prefabs/Public/CommunityWindows";
inline constexpr const char* AgeWindows = "Prefabs/Public/AgeWindows";
inline constexpr const char* BodyItem = "Prefabs/Dress/BodyItem";
inline constexpr const char* BodyImage = "Prefabs/Dress/BodyImage";
inline constexpr const char* WorksItem = "Prefabs/Works/WorksItem";
inline constexpr const char* TypeItem = "Prefabs/Dress/TypeItem";
inline constexpr const char* DressItemScroll = "Prefabs/Dress/DressItemScroll";
inline constexpr const char* DressItem = "Prefabs/Dress/DressItem";
inline constexpr const char* ColorItem = "Prefabs/Dress/ColorItem";
inline constexpr const char* RewardItem = "Prefabs/Reward/RewardItem";
inline constexpr const char* FilterItem = "Prefabs/Public/Item/FilterItem";
inline constexpr const char* ColorPanel = "Prefabs/Dress/ColorPanel";
inline constexpr const char* DressUp = "Table/deploy_dressup";
inline constexpr const char* Filepath = "Table/filepath";
// Shares its name with the Color pixel type; keep it qualified, since a using-directive for this
// namespace would make plain Color ambiguous.
inline constexpr const char* Color = "Table/total_color";
inline constexpr const char* Global = "Table/global";
inline constexpr const char* Attendance = "Table/attendance";
inline constexpr const char* Shop = "Table/deploy_shop";
// From here on the names carry no folder: AssetBundleLoader::GetGroupAssetsFromAB puts "thumb/" in
// front and GetAB lower-cases the file name, so "DressUI" opens "thumb/dressui.bytes".
inline constexpr const char* DressType = "DressType";
inline constexpr const char* DressUI = "DressUI";
inline constexpr const char* ShopUI = "ShopUI";
inline constexpr const char* MainUI = "MainUI";
inline constexpr const char* SignUI = "SignUI";
// The group is named "Public", without the UI ending of the constant, so its file is
// "thumb/public.bytes".
inline constexpr const char* PublicUI = "Public";
} // namespace AssetPath
