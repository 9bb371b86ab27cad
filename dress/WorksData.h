#pragma once
// Numbers the saved works and names their files: work n is the record file "VantorAvatarData/AvatarData_n"
// (with the save files' extension) under the key "AvatarDressData". The counter of the last number given
// is the global data key "SaveRoleID" (0 before the first save).
//
// A number is never given twice, even after the process ended abruptly: the raised counter is written
// to storage before the record file, and a new number is one more than the larger of the counter and
// the highest number already in the works folder (a counter lost with the global data, or a record
// written by a build that did not store the counter first, still cannot be overwritten). Main thread only.
#include "dress/AvatarDressData.h"
#include "frame/SingleTon.h"

#include <string>
#include <vector>

class WorksData : public SingleTon<WorksData> {
public:
    // The cached value of the stored counter, as last read or written.
    int dressSaveRoleID = 0;

    // Reads the stored counter (0 when absent) and caches it.
    int DressSaveRoleID();
    // Caches and stores the counter, and writes the global data to storage at once; false (logged) when
    // that write failed.
    bool SetDressSaveRoleID(int value);

    // The number the next new work gets (nothing is stored).
    int NextRoleID();
    // Raises the stored counter to NextRoleID() (written at once) and returns it.
    int TakeNewRoleID();

    // Writes the record to the file of the stored counter's number; false (logged) when the write failed.
    bool SaveAvatarDressData(const AvatarDressData& data);
    // Writes the record to the file of work `avatarID`, replacing it.
    bool SaveAvatarDressData(int avatarID, const AvatarDressData& data);

    // The record file of work n, relative to the private data folder, without extension.
    static std::string WorkPath(int avatarID);
    // The numbers of the works in the folder, ascending (files of other names are ignored).
    static std::vector<int> WorkNumbers();
};
