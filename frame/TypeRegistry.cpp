/*
 * Holds the single entry list behind the header's templates and finds or adds entries by name.
 */
#include "frame/TypeRegistry.h"

#include <algorithm>

std::vector<TypeRegistry::Entry>& TypeRegistry::Entries() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::vector<Entry> entries;
    return entries;
}

TypeRegistry::Entry& TypeRegistry::Find(const std::string& name) {
    auto& all = Entries();
    for (auto& e : all)
        if (e.name == name) return e;
    // Adding an entry may move the others, so references from earlier Find calls must not be kept.
    all.push_back({name, {}});
    return all.back();
}

void TypeRegistry::Unregister(const std::string& name) {
    std::erase_if(Entries(), [&](const Entry& e) { return e.name == name; });
}
