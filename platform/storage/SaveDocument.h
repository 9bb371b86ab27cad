#pragma once
// One save file held in memory only: the same self-describing JSON as a file of SaveStore, read from and
// written to a text instead of the disk (for files that travel inside other files, such as a work
// inside an exported picture). Text() is byte for byte what the store writes for the same values.
#include "platform/storage/SaveCodec.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SaveDocument {
public:
    SaveDocument();
    ~SaveDocument();
    SaveDocument(SaveDocument&&) noexcept;
    SaveDocument& operator=(SaveDocument&&) noexcept;

    // Replaces the content by the parsed text. False (content left empty) with a one-line reason when
    // the text is not a save file: not JSON, nested too deep, or not an object of typed entries.
    bool Parse(std::string_view text, std::string* error = nullptr);
    // The text of the file, as the store writes it.
    std::string Text() const;

    template <class T> void Save(std::string_view key, const T& value) {
        SaveWriter w;
        w.Write(value);
        Put(key, SaveTypeName<T>(), std::move(w));
    }
    // Reads the value under key into `value` (fields absent from the stored value keep theirs). False,
    // `value` unchanged, when the key is absent or its value has another shape (the reason in `error`).
    template <class T> bool LoadInto(std::string_view key, T& value, std::string* error = nullptr) {
        auto r = Open(key, error);
        if (!r) return false;
        T copy = value;
        try {
            r->ReadInto(copy);
        } catch (const SaveFormatError& e) {
            if (error) *error = e.what();
            return false;
        }
        value = std::move(copy);
        return true;
    }
    // The stored type name of key, empty when absent.
    std::string TypeOf(std::string_view key) const;
    std::vector<std::string> Keys() const;

private:
    void Put(std::string_view key, std::string typeName, SaveWriter value);
    std::unique_ptr<SaveReader> Open(std::string_view key, std::string* error) const;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
