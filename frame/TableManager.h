#pragma once
// Loads the app's JSON tables. Table text format: UTF-8 lines split at line feeds; the first and the
// last line are skipped whatever they hold; every other line is one row, a JSON object optionally
// followed by a comma (nothing after the object's closing brace is read). A file with fewer than three
// lines holds no rows. Failures throw TableError naming the table, its file and the line: a missing
// resource, an empty table name ("Table/"), a line that is not an object (or nests deeper than the JSON
// guard allows), a field of the wrong kind, a duplicate key in a keyed load. Rows before the failing line
// stay loaded. A file that holds no rows, or whose last line is not the closing "]" (a file cut short,
// whose last rows are lost), is logged as a warning naming the file, and its rows are kept.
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
        const Source source = LoadResource(path);
        ForEachRow(source.label, source.text, [&](const JsonFields& f, int) {
            T row;
            row.ReadFields(f);
            addTable.push_back(std::move(row));
        });
    }
    template <class T> void LoadTable(const std::string& path, OrderedMap<int, T>& addTable) {
        const Source source = LoadResource(path);
        ForEachRow(source.label, source.text, [&](const JsonFields& f, int line) {
            T row;
            row.ReadFields(f);
            const int key = row.ID;
            if (!addTable.Add(key, std::move(row)))
                Fail(source.label, line, "duplicate ID " + std::to_string(key));
        });
    }
    template <class T> void LoadTable(const std::string& path, OrderedMap<std::string, T>& addTable) {
        const Source source = LoadResource(path);
        ForEachRow(source.label, source.text, [&](const JsonFields& f, int line) {
            T row;
            row.ReadFields(f);
            const std::string key = row.stringID;
            if (!addTable.Add(key, std::move(row)))
                Fail(source.label, line, "duplicate stringID \"" + key + "\"");
        });
    }

    // Splits `text` in the table format and calls `row` for each row line with its (1-based) line number.
    // `label` names the table in messages: the resource path and its file, "Table/x (<root>/.../x.txt)".
    static void ForEachRow(const std::string& label, const std::string& text,
                           const std::function<void(const JsonFields&, int line)>& row);

private:
    struct Source {
        std::string text;
        std::string label;
    };
    static Source LoadResource(const std::string& path);
    [[noreturn]] static void Fail(const std::string& label, int line, const std::string& what);
};
