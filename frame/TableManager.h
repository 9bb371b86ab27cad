#pragma once
// Loads the app's JSON tables. Table text format: UTF-8 lines split at line feeds; the first and the
// last line are skipped whatever they hold; every other line is one row, a JSON object optionally
// followed by a comma (nothing after the object's closing brace is read). A file with fewer than three
// lines holds no rows. Failures throw TableError naming the file and the line: a missing resource, a
// line that is not an object, a field of the wrong kind, a duplicate key in a keyed load. Rows before
// the failing line stay loaded.
#include "frame/JsonBase.h"
#include "frame/OrderedMap.h"
#include "frame/SingleTon.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TableManager : public SingleTon<TableManager> {
public:
    // `path` is a resource path without extension ("Table/deploy_dressup"). Rows are added to what the
    // container already holds.
    template <class T> void LoadTable(const std::string& path, std::vector<T>& addTable) {
        ForEachRow(path, LoadResource(path), [&](const JsonFields& f, int) {
            T row;
            row.ReadFields(f);
            addTable.push_back(std::move(row));
        });
    }
    template <class T> void LoadTable(const std::string& path, OrderedMap<int, T>& addTable) {
        ForEachRow(path, LoadResource(path), [&](const JsonFields& f, int line) {
            T row;
            row.ReadFields(f);
            const int key = row.ID;
            if (!addTable.Add(key, std::move(row))) Fail(path, line, "duplicate ID " + std::to_string(key));
        });
    }
    template <class T> void LoadTable(const std::string& path, OrderedMap<std::string, T>& addTable) {
        ForEachRow(path, LoadResource(path), [&](const JsonFields& f, int line) {
            T row;
            row.ReadFields(f);
            const std::string key = row.stringID;
            if (!addTable.Add(key, std::move(row))) Fail(path, line, "duplicate stringID \"" + key + "\"");
        });
    }

    // Splits `text` in the table format and calls `row` for each row line with its (1-based) line number.
    static void ForEachRow(const std::string& path, const std::string& text,
                           const std::function<void(const JsonFields&, int line)>& row);

private:
    static std::string LoadResource(const std::string& path);
    [[noreturn]] static void Fail(const std::string& path, int line, const std::string& what);
};
