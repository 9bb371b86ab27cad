#pragma once
// Row lookup with the app's fallback: a missing key is logged and answered with the table's first row
// (the first loaded), or nullptr for an empty table. A lookup miss is never an error for the caller.
#include "frame/OrderedMap.h"
#include "frame/SingleTon.h"
#include "frame/TypeName.h"

#include <string>

class TableTools : public SingleTon<TableTools> {
public:
    template <class T> const T* getDataByID(int ID, const OrderedMap<int, T>& dic) const {
        return Lookup<T>(ID, dic);
    }
    template <class T>
    const T* getDataByID(const std::string& stringID, const OrderedMap<std::string, T>& dic) const {
        return Lookup<T>(stringID, dic);
    }

private:
    template <class T, class K> static const T* Lookup(const K& key, const OrderedMap<K, T>& dic) {
        if (const T* row = dic.Find(key)) return row;
        LogMiss(TypeNameOf<T>());
        return dic.empty() ? nullptr : &dic.front().second;
    }
    static void LogMiss(const std::string& rowClass);
};
