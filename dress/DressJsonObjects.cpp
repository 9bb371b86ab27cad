/*
 * Fills the catalogue's row records from JSON: each ReadFields lets JsonBase read its fields
 * first, then reads its own by key.
 */
#include "dress/DressJsonObjects.h"

namespace {
// Goes through int because the tables store numbers: 2 in isPictureName becomes
// DressModel::Delete. A number that matches no enumerator is kept as it is.
template <class E> void ReadEnum(const JsonFields& f, const char* key, E& out) {
    int v = static_cast<int>(out);
    f.Read(key, v);
    out = static_cast<E>(v);
}
} // namespace

void DressUpJsonObject::ReadFields(const JsonFields& f) {
    JsonBase::ReadFields(f);
    // Only a present key sets groupID, so an empty list and an absent one remain distinguishable.
    if (f.Has("groupID")) {
        std::vector<std::string> layers;
        f.Read("groupID", layers);
        groupID = std::move(layers);
    }
    ReadEnum(f, "typeID", typeID);
    f.Read("typeName", typeName);
    f.Read("layerIndex", layerIndex);
    ReadEnum(f, "isPictureName", isPictureName);
    f.Read("colorType", colorType);
    f.Read("unlockType", unlockType);
    f.Read("isActive", isActive);
    f.Read("isNew", isNew);
}

void FilePathJsonObject::ReadFields(const JsonFields& f) {
    JsonBase::ReadFields(f);
    f.Read("path", path);
    ReadEnum(f, "typeID", typeID);
}

void ColorJsonObject::ReadFields(const JsonFields& f) {
    JsonBase::ReadFields(f);
    f.Read("rowId", rowId);
    f.Read("type", type);
    f.Read("colorLabel", colorLabel);
}

void GlobalJsonObject::ReadFields(const JsonFields& f) {
    JsonBase::ReadFields(f);
    f.Read("desc", desc);
    f.Read("param", param);
}
