#pragma once
// Builds one stored value (a scalar, an array or an object of named properties) for a save file.
// Custom writers registered with SaveTypes receive a writer positioned inside the record's object and
// call WriteProperty for each field; properties keep the order in which they are written.
#include <cstdint>
#include <memory>
#include <string_view>

class SaveWriter {
public:
    SaveWriter();
    ~SaveWriter();
    SaveWriter(SaveWriter&&) noexcept;
    SaveWriter& operator=(SaveWriter&&) noexcept;

    void WriteInt(std::int64_t value);
    void WriteUInt(std::uint64_t value);
    // NaN and the infinities, which JSON cannot hold, are written as the strings "NaN", "Infinity" and
    // "-Infinity" and read back as such.
    void WriteFloat(double value);
    void WriteBool(bool value);
    void WriteString(std::string_view value);
    void WriteNull();
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The next value written goes under this property of the enclosing object.
    void WriteName(std::string_view name);

    template <class T> void Write(const T& value);
    template <class T> void WriteProperty(std::string_view name, const T& value) {
        WriteName(name);
        Write(value);
    }

    // The storage layer takes the finished value out of the writer (an nlohmann::ordered_json).
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};
