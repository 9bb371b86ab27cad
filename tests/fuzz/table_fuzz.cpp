// Table files: the text of one table, split into rows and read as row types with every kind of field.
#include "frame/JsonBase.h"
#include "frame/TableManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// A row with a field of every kind a table can hold.
struct AllKinds : JsonBase {
    int number = 0;
    float real = 0;
    bool flag = false;
    std::string text;
    std::vector<int> ints;
    std::vector<float> reals;
    std::vector<std::string> texts;
    void ReadFields(const JsonFields& f) override {
        JsonBase::ReadFields(f);
        f.Read("number", number);
        f.Read("real", real);
        f.Read("flag", flag);
        f.Read("text", text);
        f.Read("ints", ints);
        f.Read("reals", reals);
        f.Read("texts", texts);
        static_cast<void>(f.Has("extra"));
    }
};

template <class Row> void ReadRows(const std::string& text) {
    try {
        TableManager::ForEachRow("Table/fuzz", text, [](const JsonFields& f, int) {
            Row row;
            row.ReadFields(f);
        });
    } catch (const TableError&) {
        // A refused row names the file and the line: the expected outcome. Anything else escapes.
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string text = fuzz::Text(data, size);
    ReadRows<AllKinds>(text);
    ReadRows<LanguageJsonObject>(text);
    return 0;
}
