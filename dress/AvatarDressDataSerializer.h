#pragma once
// How a saved work is written to and read from the save files. A record is an object with the
// properties "roleID", "roleName", "Text", "ColorDataDic", "BodyVecDic", "BodyDataDic" and "SaveNameID",
// written in this order (BodyDataDic only when the record has a parts map); reading takes them by name
// in any order, skips every other name, and leaves a missing one as a fresh record has it. A value of
// the wrong shape fails the whole read with SaveFormatError (the store then gives the caller's default).
// AvatarVec2 is an object with "x" and "y". See docs/dress-records.md for the stored text.
#include "dress/AvatarDressData.h"

class SaveReader;
class SaveWriter;

class AvatarVec2Serializer {
public:
    // Writes and reads the inside of the object (the properties); the store opens and closes it.
    static void Write(SaveWriter& writer, const AvatarVec2& value);
    static void ReadInto(SaveReader& reader, AvatarVec2& value);
};

class AvatarDressDataSerializer {
public:
    static void Write(SaveWriter& writer, const AvatarDressData& record);
    static void ReadInto(SaveReader& reader, AvatarDressData& record);
    // A fresh record with what the stored object holds.
    static AvatarDressData Read(SaveReader& reader);

    // Makes both the save files' writer and reader of their types (under the names "AvatarDressData" and
    // "AvatarVec2"). Repeated calls are harmless.
    static void Register();
};
