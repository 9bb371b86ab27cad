#pragma once
// Reads one stored value back. Objects are walked property by property in stored order, so a custom
// reader takes the names it knows and skips the rest:
//     r.BeginObject();
//     for (std::string name; r.NextProperty(name);)
//         if (name == "x") v.x = r.Read<float>();   // a property not read is skipped
//     r.EndObject();
// A value of the wrong kind throws SaveFormatError naming where in the value it was found.
#include <cstdint>
#include <memory>
#include <string>

class SaveReader {
public:
    // value: the nlohmann::ordered_json to read, owned by the caller and kept alive while reading.
    // context: names the value in error messages ("<file>: key <key>").
    SaveReader(const void* value, std::string context);
    ~SaveReader();
    SaveReader(SaveReader&&) noexcept;
    SaveReader& operator=(SaveReader&&) noexcept;

    std::int64_t ReadInt();
    std::uint64_t ReadUInt();
    double ReadFloat();
    bool ReadBool();
    std::string ReadString();
    bool IsNull() const;

    void BeginObject();
    // Moves to the next property; false after the last one.
    bool NextProperty(std::string& name);
    void EndObject();
    void BeginArray();
    // Moves to the next element; false after the last one.
    bool NextElement();
    void EndArray();

    template <class T> T Read();
    template <class T> void ReadInto(T& value);

    // Throws SaveFormatError with the current position and this message.
    [[noreturn]] void Fail(const std::string& message) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
