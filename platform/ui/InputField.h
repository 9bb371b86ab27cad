#pragma once
// An editable single- or multi-line text. A click (or ActivateInputField) focuses it: the event system
// then sends it typed text and keys, and the platform's text input (the IME, the on-screen keyboard) is
// started through the text input hook. The caret counts characters (code points), never bytes, so
// editing never splits a UTF-8 sequence. onValueChanged runs on every edit, onEndEdit when the field
// loses focus (Return on a single line, a press elsewhere, DeactivateInputField, disabling it).
// Caret blink runs on the frame clock's unscaled delta (Time::unscaledDeltaTime()).
#include "platform/scene/Event.h"
#include "platform/ui/Key.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
    enum class LineType { SingleLine, MultiLineNewline };

    ZD_COMPONENT_CLONE(InputField)

    Handle<Text> textComponent;
    // Shown (enabled) only while the text is empty.
    Handle<Graphic> placeholder;
    // In characters; 0 means no limit. Text set by code is cut to the limit as well.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    float caretBlinkRate = 0.85f;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view value) { Set(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Set(value, false); }

    int caretPosition() const { return caret_; }
    void SetCaretPosition(int pos);
    bool isFocused() const;
    // Whether the caret is drawn this frame (focused, and in the visible half of the blink).
    bool caretVisible() const;

    void ActivateInputField();
    void DeactivateInputField();
    // The field that has the keyboard, if any.
    static InputField* Focused();

    // Called by the event system for the focused field. Invalid UTF-8 is dropped, not inserted.
    void ProcessTextInput(std::string_view utf8);
    void ProcessKey(Key key);

    // Turns the platform text input on (with the field's screen rectangle) or off. SDL installs one;
    // tests install a recorder. nullptr removes it.
    using TextInputHook = std::function<void(bool active, Rect screenRect)>;
    static void SetTextInputHook(TextInputHook hook);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Set(std::string_view value, bool notify);
    void Changed(bool notify);
    std::string Filter(std::string_view utf8) const;
    std::string text_;
    int caret_ = 0;
    float blink_ = 0;
};
