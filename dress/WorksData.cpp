/*
 * Hands out work numbers and reads and writes work records through LocalDataManager. A new number
 * comes from two sources, the stored counter and the file names in the works folder, and the
 * larger one wins. Taking a number stores the counter before the caller writes any record, and
 * saving without an explicit number writes to whatever the counter holds then. The counter is read
 * from the store again on each query, so the cached field is not relied on here.
 */
#include "dress/WorksData.h"

#include "dress/AvatarDressDataSerializer.h"
#include "dress/ConstClass.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>

namespace {
// Must match the file names WorkPath builds; otherwise WorkNumbers finds no works and numbering
// rests on the counter alone.
constexpr std::string_view kFilePrefix = "AvatarData_";
}

int WorksData::DressSaveRoleID() {
    dressSaveRoleID = LocalDataManager::Instance().ReadGlobleData<int>(ConstClass::SaveRoleID, 0);
    return dressSaveRoleID;
}

bool WorksData::SetDressSaveRoleID(int value) {
    dressSaveRoleID = value;
    auto& m = LocalDataManager::Instance();
    m.SaveGlobleData<int>(ConstClass::SaveRoleID, value);
    if (m.SyncGlobleData()) return true;
    Log::Error("WorksData: the work counter " + std::to_string(value) + " could not be stored");
    return false;
}

int WorksData::NextRoleID() {
    int highest = DressSaveRoleID();
    const std::vector<int> numbers = WorkNumbers();
    // WorkNumbers sorts ascending, so the last entry is the highest: counter 4 with files 1 and 5
    // gives 6.
    if (!numbers.empty()) highest = std::max(highest, numbers.back());
    return highest + 1;
}

int WorksData::TakeNewRoleID() {
    const int n = NextRoleID();
    SetDressSaveRoleID(n);
    return n;
}

bool WorksData::SaveAvatarDressData(const AvatarDressData& data) {
    return SaveAvatarDressData(DressSaveRoleID(), data);
}

bool WorksData::SaveAvatarDressData(int avatarID, const AvatarDressData& data) {
    AvatarDressDataSerializer::Register();
    try {
        if (LocalDataManager::Instance().saveDataToFile(data, WorkPath(avatarID), "AvatarDressData"))
            return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("WorksData: ") + e.what());
    }
    // Reached both when the write returns false and after an exception, which has then already
    // logged its own cause.
    Log::Error("WorksData: work " + std::to_string(avatarID) + " could not be written");
    return false;
}

std::string WorksData::WorkPath(int avatarID) {
    return std::string(ConstClass::MyAvatarDressData) + ConstClass::AvatarSave + std::to_string(avatarID);
}

std::vector<int> WorksData::WorkNumbers() {
    std::vector<int> out;
    for (const std::string& file :
         LocalDataManager::Instance().Store().GetFiles(ConstClass::MyAvatarDressData)) {
        std::string_view name(file);
        if (name.substr(0, kFilePrefix.size()) != kFilePrefix) continue;
        name.remove_prefix(kFilePrefix.size());
        int n = 0;
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
        if (ec != std::errc() || end == name.data()) continue;
        const std::string_view rest(end, static_cast<std::size_t>(name.data() + name.size() - end));
        // Only the bare number or the number plus the save extension counts, so "AvatarData_7b" is
        // skipped rather than read as work 7.
        if (!rest.empty() && rest != SaveStore::Extension()) continue;
        out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
}
