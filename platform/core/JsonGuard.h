#pragma once
// Parsing of JSON that comes from outside the program: files in the data, config and asset folders, and
// texts handed over by callers. Such text may nest arrays and objects without bound, and the JSON
// library copies, compares and writes values by recursion, so a document nested deeper than kMaxDepth
// levels is refused before it is parsed. The depth check is one pass over the bytes without recursion,
// safe on any input. Every reader of outside JSON goes through Parse, so all of them share one limit.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

class JsonGuard {
public:
    // Stored records nest a few levels; anything deeper than this is damaged or hostile.
    static constexpr int kMaxDepth = 256;

    // True when the arrays and objects of `text` (brackets outside strings) nest deeper than kMaxDepth.
    // Text that is not JSON is scanned all the same; Parse reports it.
    static bool NestedTooDeep(std::string_view text);

    // Parses `text` into `out`; false when it nests too deep or is not valid JSON. `out` is then left
    // discarded and `*problem` (when given) says why in a few words that fit after the file name:
    // "nested deeper than 256 levels" or "not valid JSON".
    static bool Parse(std::string_view text, nlohmann::json& out, std::string* problem = nullptr);
    static bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string* problem = nullptr);
};
