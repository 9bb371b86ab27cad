/*
 * Edits UTF-8 text in whichever field holds the one shared focus handle. Typed text and assigned
 * values are filtered and cut to the character limit before they reach text_, and Changed then
 * passes the result to the label, the placeholder and, if asked, the listeners. The caret counts
 * characters while text_ is indexed in bytes, so edits convert through Utf8::Offset first. Typing
 * and keys do nothing unless the field is focused.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace {
Handle<InputField> g_focused;
InputField::TextInputHook g_hook;

// Judges one character against the text accepted so far, with `at` as its byte position there. A
// second point is refused, so "1.2.3" assigned to a DecimalNumber field becomes "1.23".
bool Allowed(InputField::ContentType type, char32_t cp, const std::string& soFar, std::size_t at) {
    switch (type) {
    case InputField::ContentType::Standard:
        return true;
    case InputField::ContentType::Alphanumeric:
        return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    case InputField::ContentType::IntegerNumber:
        return (cp >= '0' && cp <= '9') || (cp == '-' && at == 0 && soFar.find('-') == std::string::npos);
    case InputField::ContentType::DecimalNumber:
        if (cp >= '0' && cp <= '9') return true;
        if (cp == '-') return at == 0 && soFar.find('-') == std::string::npos;
        if (cp == '.') return soFar.find('.') == std::string::npos;
        return false;
    }
    return true;
}
} // namespace

void InputField::SetTextInputHook(TextInputHook hook) {
    g_hook = std::move(hook);
}

InputField* InputField::Focused() {
    return g_focused.Get();
}

bool InputField::isFocused() const {
    return g_focused.Get() == this;
}

bool InputField::caretVisible() const {
    if (!isFocused()) return false;
    if (caretBlinkRate <= 0) return true;
    float period = 1.0f / caretBlinkRate;
    // Visible for the first half of each period: at a rate of 2 the period is 0.5 s and the caret
    // shows for 0.25 s. Setting blink_ to 0 therefore shows it at once.
    return std::fmod(blink_, period) < period * 0.5f;
}

void InputField::SetCaretPosition(int pos) {
    caret_ = std::clamp(pos, 0, Utf8::Length(text_));
    blink_ = 0;
}

std::string InputField::Filter(std::string_view input) const {
    bool dropped = false;
    std::string clean = Utf8::Sanitize(input, &dropped);
    if (dropped) Log::Warning("InputField '" + name() + "': invalid UTF-8 in the text was dropped");
    std::string out;
    for (std::size_t i = 0; i < clean.size();) {
        char32_t cp;
        std::size_t start = i;
        Utf8::Next(clean, i, cp);
        if (lineType == LineType::SingleLine && (cp == '\n' || cp == '\r' || cp == '\t')) continue;
        // Dropped for every line type, so a CR LF pair leaves just the LF in a multi-line field.
        if (cp == '\r') continue;
        if (!Allowed(contentType, cp, out, out.size())) continue;
        out.append(clean, start, i - start);
    }
    return out;
}

void InputField::Set(std::string_view value, bool notify) {
    std::string v = Filter(value);
    // Cuts at the byte offset of a character boundary, so a multi-byte character is never split.
    if (characterLimit > 0 && Utf8::Length(v) > characterLimit) v.resize(Utf8::Offset(v, characterLimit));
    // Compared after filtering and cutting, so a listener that writes the same text back ends here
    // instead of notifying again.
    if (v == text_) return;
    text_ = std::move(v);
    caret_ = std::min(caret_, Utf8::Length(text_));
    Changed(notify);
}

void InputField::Changed(bool notify) {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ProcessTextInput(std::string_view utf8) {
    if (readOnly || !isFocused()) return;
    // Filter against the text before the caret so sign and point rules see what precedes the insert.
    std::size_t at = Utf8::Offset(text_, caret_);
    std::string ins;
    {
        bool dropped = false;
        std::string clean = Utf8::Sanitize(utf8, &dropped);
        if (dropped) Log::Warning("InputField '" + name() + "': invalid UTF-8 in typed text was dropped");
        // Holds the text as it would be after each accepted character, so one insert can't break
        // the rules by itself: with "12", the caret at 1 and "..5" typed into a DecimalNumber
        // field, the second point is refused and the result is "1.52".
        std::string probe = text_;
        std::size_t pos = at;
        for (std::size_t i = 0; i < clean.size();) {
            char32_t cp;
            std::size_t start = i;
            Utf8::Next(clean, i, cp);
            bool newline = cp == '\n';
            if (cp == '\r' || (lineType == LineType::SingleLine && (newline || cp == '\t'))) continue;
            if (!Allowed(contentType, cp, probe, pos)) continue;
            probe.insert(pos, clean, start, i - start);
            ins.append(clean, start, i - start);
            pos += i - start;
        }
    }
    if (characterLimit > 0) {
        // The existing text is kept and the insert gives way: with a limit of 5 and 3 characters
        // present, the first 2 new ones go in.
        int room = characterLimit - Utf8::Length(text_);
        if (room <= 0) return;
        if (Utf8::Length(ins) > room) ins.resize(Utf8::Offset(ins, room));
    }
    if (ins.empty()) return;
    text_.insert(at, ins);
    caret_ += Utf8::Length(ins);
    blink_ = 0;
    Changed(true);
}

void InputField::ProcessKey(Key key) {
    if (!isFocused()) return;
    blink_ = 0;
    const int len = Utf8::Length(text_);
    switch (key) {
    case Key::Backspace:
        if (readOnly || caret_ == 0) return;
        {
            // Erases from one character offset to the next, so a two-byte character goes in one
            // press.
            std::size_t from = Utf8::Offset(text_, caret_ - 1), to = Utf8::Offset(text_, caret_);
            text_.erase(from, to - from);
            --caret_;
            Changed(true);
        }
        return;
    case Key::Delete:
        if (readOnly || caret_ >= len) return;
        {
            std::size_t from = Utf8::Offset(text_, caret_), to = Utf8::Offset(text_, caret_ + 1);
            text_.erase(from, to - from);
            Changed(true);
        }
        return;
    case Key::Left:
        caret_ = std::max(0, caret_ - 1);
        return;
    case Key::Right:
        caret_ = std::min(len, caret_ + 1);
        return;
    case Key::Home:
        caret_ = 0;
        return;
    case Key::End:
        caret_ = len;
        return;
    case Key::Return:
        if (lineType == LineType::MultiLineNewline) {
            if (readOnly) return;
            // The newline goes straight into text_ without ProcessTextInput, so the limit has to
            // be tested here.
            if (characterLimit > 0 && len >= characterLimit) return;
            text_.insert(Utf8::Offset(text_, caret_), "\n");
            ++caret_;
            Changed(true);
        } else {
            DeactivateInputField();
        }
        return;
    case Key::Escape:
    case Key::Back:
        DeactivateInputField();
        return;
    default:
        return;
    }
}

void InputField::ActivateInputField() {
    if (isFocused()) return;
    if (!IsInteractable()) return;
    // Must come before g_focused changes: otherwise the other field would no longer count as
    // focused and would return without raising onEndEdit.
    if (InputField* other = g_focused.Get()) other->DeactivateInputField();
    g_focused = this;
    caret_ = Utf8::Length(text_);
    blink_ = 0;
    if (g_hook) g_hook(true, transform().WorldRect());
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared before the hook and the event run, so a listener that deactivates or disables this
    // field again returns early and onEndEdit is raised once.
    g_focused.Reset();
    if (g_hook) g_hook(false, {});
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Brings the label and placeholder in line with text_ without raising onValueChanged, as the
    // value itself has not changed.
    Changed(false);
}

void InputField::OnDisable() {
    // Disabling a focused field ends the edit, so onEndEdit fires and focus does not stay on a
    // disabled field.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (isFocused()) blink_ += Time::unscaledDeltaTime();
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    textComponent = map.Map(textComponent);
    placeholder = map.Map(placeholder);
}
