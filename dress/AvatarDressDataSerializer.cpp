/*
 * Turns dress records and bubble positions into named properties of a save object and back.
 * Writing and reading meet only through the property names, so a name changed in a Write has to
 * change in the matching ReadInto too. Both ReadInto loops assign just the fields they come
 * across, which leaves the rest of the passed value as it was. Register hands the Write and
 * ReadInto pairs to SaveTypes.
 */
#include "dress/AvatarDressDataSerializer.h"

#include "platform/storage/SaveCodec.h"

void AvatarVec2Serializer::Write(SaveWriter& writer, const AvatarVec2& value) {
    writer.WriteProperty("x", value.x);
    writer.WriteProperty("y", value.y);
}

void AvatarVec2Serializer::ReadInto(SaveReader& reader, AvatarVec2& value) {
    for (std::string name; reader.NextProperty(name);) {
        if (name == "x")
            value.x = reader.Read<float>();
        else if (name == "y")
            value.y = reader.Read<float>();
    }
}

void AvatarDressDataSerializer::Write(SaveWriter& writer, const AvatarDressData& record) {
    writer.WriteProperty("roleID", record.roleID);
    writer.WriteProperty("roleName", record.roleName);
    writer.WriteProperty("Text", record.Text);
    writer.WriteProperty("ColorDataDic", record.ColorDataDic);
    writer.WriteProperty("BodyVecDic", record.BodyVecDic);
    // Leaving the property out lets a null map come back null; an empty map written here would be
    // read back as non-null.
    if (record.BodyDataDic) writer.WriteProperty("BodyDataDic", *record.BodyDataDic);
    writer.WriteProperty("SaveNameID", record.SaveNameID);
}

// A stored parts map goes into a newly made map, so copies that shared the record's earlier map
// keep that one unchanged.
void AvatarDressDataSerializer::ReadInto(SaveReader& reader, AvatarDressData& record) {
    for (std::string name; reader.NextProperty(name);) {
        if (name == "roleID")
            record.roleID = reader.Read<int>();
        else if (name == "roleName")
            record.roleName = reader.Read<std::string>();
        else if (name == "Text")
            record.Text = reader.Read<std::string>();
        else if (name == "ColorDataDic")
            record.ColorDataDic = reader.Read<AvatarDressData::ColorMap>();
        else if (name == "BodyVecDic")
            record.BodyVecDic = reader.Read<std::map<BigEquipType, AvatarVec2>>();
        else if (name == "BodyDataDic")
            record.BodyDataDic =
                std::make_shared<AvatarDressData::BodyMap>(reader.Read<AvatarDressData::BodyMap>());
        else if (name == "SaveNameID")
            record.SaveNameID = reader.Read<int>();
    }
}

AvatarDressData AvatarDressDataSerializer::Read(SaveReader& reader) {
    AvatarDressData record;
    reader.BeginObject();
    ReadInto(reader, record);
    reader.EndObject();
    return record;
}

void AvatarDressDataSerializer::Register() {
    SaveTypes::Register<AvatarVec2>("AvatarVec2", &AvatarVec2Serializer::Write,
                                    &AvatarVec2Serializer::ReadInto);
    // ReadInto is registered instead of Read because Read opens and closes the object itself,
    // which the store already does.
    SaveTypes::Register<AvatarDressData>("AvatarDressData", &AvatarDressDataSerializer::Write,
                                         &AvatarDressDataSerializer::ReadInto);
}
