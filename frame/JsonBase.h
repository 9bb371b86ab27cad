#pragma once
// Row records of the tables. A row fills its fields from one JSON object by field name (the keys are
// the field names, spelled exactly); a key that is absent leaves the field as it was, a key with a
// value of the wrong kind fails the row with JsonFieldError. Keys that no field reads are ignored.
#include <stdexcept>
#include <string>
#include <vector>

class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Read access to one JSON object, without exposing the JSON library to every header.
class JsonFields {
public:
    explicit JsonFields(const void* object) : object_(object) {}
    void Read(const char* key, int& out) const;
    void Read(const char* key, float& out) const;
    void Read(const char* key, bool& out) const;
    void Read(const char* key, std::string& out) const;
    void Read(const char* key, std::vector<int>& out) const;
    void Read(const char* key, std::vector<float>& out) const;
    void Read(const char* key, std::vector<std::string>& out) const;
    bool Has(const char* key) const;

private:
    const void* object_; // a const nlohmann::json* holding an object
};

class JsonBase {
public:
    virtual ~JsonBase() = default;
    int ID = 0;
    std::string stringID;

    // Derived rows call the base first, then read their own fields.
    virtual void ReadFields(const JsonFields& f) {
        f.Read("ID", ID);
        f.Read("stringID", stringID);
    }
};

// The language list row ("Table/default_language").
class LanguageInfoJsonObject : public JsonBase {
public:
    std::string jsonName;
    void ReadFields(const JsonFields& f) override {
        JsonBase::ReadFields(f);
        f.Read("jsonName", jsonName);
    }
};

// A row of a language's text table.
class LanguageJsonObject : public JsonBase {
public:
    std::string text;
    void ReadFields(const JsonFields& f) override {
        JsonBase::ReadFields(f);
        f.Read("text", text);
    }
};

// The framework's global-parameter row (no table ships for it).
namespace framework {
class GlobalJsonObject : public JsonBase {
public:
    std::string param1;
    void ReadFields(const JsonFields& f) override {
        JsonBase::ReadFields(f);
        f.Read("param1", param1);
    }
};
} // namespace framework

struct GroupItem {
    std::vector<int> suitId;
};
