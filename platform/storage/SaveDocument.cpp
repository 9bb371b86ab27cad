/*
 * Keeps typed entries as members of one JSON object and converts that object to and from text.
 * Text coming in passes a shape check before it becomes the content, and entries saved from code
 * are built in the same shape, so lookups index an entry without checking it again. The check and
 * the text format are free functions that SaveStore calls too, which keeps both on one format.
 */
#include "platform/storage/SaveDocument.h"

#include "platform/core/JsonGuard.h"
#include "platform/storage/SaveValueJson.h"

using Json = nlohmann::ordered_json;

namespace {
constexpr const char* kTypeKey = "__type";
constexpr const char* kValueKey = "value";
} // namespace

std::string SaveFileShapeProblem(const Json& doc) {
    if (!doc.is_object()) return "the top level is not an object";
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const Json& e = it.value();
        // The order matters: a const lookup of a missing member is undefined, so contains comes
        // before the index. A null value passes, because only its presence is tested.
        if (!e.is_object() || !e.contains(kTypeKey) || !e[kTypeKey].is_string() || !e.contains(kValueKey))
            return "key \"" + it.key() + "\" is not a {\"__type\", \"value\"} entry";
    }
    return {};
}

std::string SaveFileText(const Json& doc) {
    // Bytes that are not UTF-8 become U+FFFD; the default handler would throw instead.
    return doc.dump(2, ' ', false, Json::error_handler_t::replace);
}

struct SaveDocument::Impl {
    Json data = Json::object();
};

SaveDocument::SaveDocument() : impl_(std::make_unique<Impl>()) {}
SaveDocument::~SaveDocument() = default;
SaveDocument::SaveDocument(SaveDocument&&) noexcept = default;
SaveDocument& SaveDocument::operator=(SaveDocument&&) noexcept = default;

bool SaveDocument::Parse(std::string_view text, std::string* error) {
    impl_->data = Json::object();
    Json doc;
    std::string problem;
    if (JsonGuard::Parse(text, doc, &problem)) problem = SaveFileShapeProblem(doc);
    if (!problem.empty()) {
        if (error) *error = problem;
        return false;
    }
    impl_->data = std::move(doc);
    return true;
}

std::string SaveDocument::Text() const {
    return SaveFileText(impl_->data);
}

void SaveDocument::Put(std::string_view key, std::string typeName, SaveWriter value) {
    Json entry = Json::object();
    entry[kTypeKey] = std::move(typeName);
    entry[kValueKey] = std::move(value.impl().root);
    // An existing key keeps its position; a new one goes to the end.
    impl_->data[std::string(key)] = std::move(entry);
}

std::unique_ptr<SaveReader> SaveDocument::Open(std::string_view key, std::string* error) const {
    auto it = impl_->data.find(std::string(key));
    if (it == impl_->data.end()) {
        if (error) *error = "there is no \"" + std::string(key) + "\" in it";
        return nullptr;
    }
    // The reader points into data, so it must be finished before the document is changed or
    // destroyed.
    return std::make_unique<SaveReader>(&(*it)[kValueKey], "key \"" + std::string(key) + "\"");
}

std::string SaveDocument::TypeOf(std::string_view key) const {
    auto it = impl_->data.find(std::string(key));
    return it == impl_->data.end() ? std::string() : (*it)[kTypeKey].get<std::string>();
}

std::vector<std::string> SaveDocument::Keys() const {
    std::vector<std::string> keys;
    for (auto it = impl_->data.begin(); it != impl_->data.end(); ++it)
        keys.push_back(it.key());
    return keys;
}
