#pragma once
// Names of the stored keys and folders of the dress-up model, in one place so that a reader and its
// writer cannot disagree.
class ConstClass {
public:
    static constexpr const char* LanguageName = "LanguageName";
    static constexpr const char* MyDressData = "MyDressData";
    static constexpr const char* UnLockDressData = "UnLockDressData";
    static constexpr const char* UnLockDressTypeData = "UnLockDressTypeData";
    static constexpr const char* MyAvatarDressData = "VantorAvatarData";
    static constexpr const char* SaveRoleID = "SaveRoleID";
    static constexpr const char* IsRewardSave = "IsRewardSave";
    static constexpr const char* IsMusic = "IsMusic";
    static constexpr const char* ShopItemData = "ShopItemData";
    static constexpr const char* AvatarSave = "/AvatarData_";
    static constexpr const char* AvatarMaxDress = "AvatarMaxDress";
    static constexpr const char* RandomDressNum = "RandomDressNum";
    static constexpr const char* ChooseAge = "ChooseAge";
    static constexpr const char* ABTest = "ABTest";
    static constexpr const char* LoginYear = "LoginYear";
    static constexpr const char* LoginMouth = "LoginMouth";
    static constexpr const char* LoginDay = "LoginDay";
    static constexpr const char* SignInIDList = "SignInIDList";
};
