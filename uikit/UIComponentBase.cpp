/*
 * Turns a template's buttons and texts into C++ declarations and matching lookups.
 * Editor_InitComponent() clears the old results, collects the elements and calls CreateProperty()
 * for each component it finds. CreateProperty() builds the path, settles a unique field name and
 * appends the lookup, while its caller appends the declaration it returns. The names used so far
 * live in taken_, so the result of one call depends on the calls before it.
 */
#include "uikit/UIComponentBase.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <cstdio>

namespace {
bool IsAsciiAlnum(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Every element below `node`, an element before its children.
void Collect(GameObject* node, std::vector<GameObject*>& out) {
    // The starting node is pushed too; Editor_InitComponent() drops the root again by its name
    // check.
    out.push_back(node);
    for (auto& child : node->Children())
        Collect(child.get(), out);
}
} // namespace

const char* UIComponentBase::TypeName(PeopertyType type) {
    switch (type) {
    case PeopertyType::Button:
        return "Button";
    case PeopertyType::Text:
        return "Text";
    case PeopertyType::Image:
        return "Image";
    case PeopertyType::RectTransform:
        return "RectTransform";
    }
    return "RectTransform";
}

std::string UIComponentBase::Identifier(const std::string& text) {
    std::string out;
    bool gap = false;
    // The text is read byte by byte, so the bytes of a multi-byte UTF-8 letter form one run and
    // give a single underscore.
    for (unsigned char c : text) {
        if (IsAsciiAlnum(c)) {
            // A gap is written only when a valid character follows, and a leading one is dropped:
            // "--a b" gives "a_b".
            if (gap && !out.empty()) out += '_';
            gap = false;
            out += static_cast<char>(c);
        } else {
            gap = true;
        }
    }
    // A trailing gap is still open here: "a-" becomes "a_" and "---" becomes "_". An empty text
    // gets its underscore from the next line.
    if (gap) out += '_';
    if (out.empty() || (out[0] >= '0' && out[0] <= '9')) out.insert(out.begin(), '_');
    return out;
}

std::string UIComponentBase::Quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            // Three octal digits always end the escape, whatever follows.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            // Bytes from 0x80 up also land here, so UTF-8 names pass through unchanged.
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

void UIComponentBase::Editor_InitComponent() {
    scriptContent.clear();
    loadScriptContent.clear();
    notes.clear();
    // Without this, a second run would find its own earlier names taken and number every field.
    taken_.clear();
    root_ = gameObject();
    if (!root_) return;
    currentPrefabName = root_->name;

    std::vector<GameObject*> elements;
    Collect(root_, elements);
    for (GameObject* element : elements) {
        // Only the element itself is skipped; its children are entries of their own in the list.
        if (element->name == currentPrefabName) continue;
        if (element->GetComponent<Button>())
            scriptContent += CreateProperty(PeopertyType::Button, element->name, element, "Btn");
        if (element->GetComponent<Text>() && element->parent()) {
            const std::string prefix = element->parent() == root_ ? "Txt" : "Txt_" + element->parent()->name;
            scriptContent += CreateProperty(PeopertyType::Text, element->name, element, prefix);
        }
    }
}

std::string UIComponentBase::CreateProperty(PeopertyType peopertyType, const std::string& name,
                                            GameObject* tr, const std::string& parentName) {
    const std::string path = RecurveNamePath(tr, name);
    const std::string wanted = Identifier(parentName.empty() ? name : parentName + "_" + name);
    std::string field = wanted;
    // Takes the first free number from 2 on: with Btn_Close and Btn_Close_2 taken, the next is
    // Btn_Close_3.
    for (int n = 2; taken_.count(field); ++n)
        field = wanted + "_" + std::to_string(n);
    if (field != wanted)
        notes.push_back("field " + wanted + " of " + Quoted(path) + " is taken (by " +
                        Quoted(taken_[wanted]) + "): named " + field);
    taken_[field] = path;
    if (root_ && tr && root_->Find(path) != tr)
        notes.push_back("path " + Quoted(path) + " of " + field +
                        " finds an earlier element of the same name: rename one of them");

    const char* type = TypeName(peopertyType);
    loadScriptContent += field + " = Find<" + type + ">(" + Quoted(path) + ");\n";
    return std::string(type) + "* " + field + " = nullptr;\n";
}

std::string UIComponentBase::RecurveNamePath(GameObject* tr, std::string namePath) const {
    GameObject* root = root_ ? root_ : gameObject();
    // Compares pointers, not names. For Label the path grows to SaveWindows/Label, then to
    // Top/SaveWindows/Label, and stops when the parent is the root.
    while (tr && tr->parent() && tr->parent() != root) {
        namePath = tr->parent()->name + "/" + namePath;
        tr = tr->parent();
    }
    return namePath;
}

void UIComponentBase::Editor_LoadComponentData() {
    Log::Info("load  data....");
}
