/*
 * Edits one line of text at a caret and keeps the text component and the placeholder in step with
 * it. A tap takes the focus and places the caret, and a keyboard event carries either typed text
 * or a key. Typing, deleting and pasting all meet in Replace, which changes the text, moves the
 * caret, redraws and then notifies. The caret counts characters while the string is indexed in
 * bytes, so positions are converted before an edit.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/reflect/Reflect.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

REFLECT(InputField, Selectable, text, textComponent, placeholder)

namespace {

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        TakeCharacter(text);
    }
    return count;
}

// A count past the end stops there and gives text.size().
std::size_t ByteOffset(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) {
        TakeCharacter(rest);
    }
    return text.size() - rest.size();
}

} // namespace

void InputField::text(std::string_view value) {
    if (_text != value) {
        _text = value;
        _caret = CountCharacters(_text);
        Show();
        onValueChanged.Notify(std::string(_text));
    }
}

void InputField::textComponent(const Ref<Text>& value) {
    _textComponent = value;
    Show();
}

void InputField::placeholder(const Ref<Graphic>& value) {
    _placeholder = value;
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!isUsable()) {
        return;
    }
    EventSystem::focus(sceneObject());
    const auto local =
        _textComponent ? _textComponent->rectTransform().ScreenToLocalPoint(event.position) : std::nullopt;
    // The first tap goes to the end, which may have been out of sight.
    _caret = _isFocused && local ? _textComponent->CaretAt(*local) : CountCharacters(_text);
    // Set after the caret is chosen, since that choice depends on whether the field already had
    // the focus.
    _isFocused = true;
    Screen::SetTextInput(true);
    Show();
}

void InputField::OnKeyboard(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) {
        Replace(_caret, _caret, event.text);
    } else {
        Press(event.key);
    }
}

void InputField::OnFocusLost() {
    // Clearing the flag first lets a second call, such as the direct one in OnDisable, pass
    // without ending the edit twice.
    if (std::exchange(_isFocused, false)) {
        Screen::SetTextInput(false);
        Show();
        onEndEdit.Notify(std::string(_text));
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (_isFocused) {
        EventSystem::focus(nullptr);
        OnFocusLost();
    }
}

void InputField::Press(Key key) {
    const std::size_t length = CountCharacters(_text);
    // At caret 0 this is 0 as well, so Backspace becomes an empty replacement and changes nothing.
    // Delete at the end works the same way through the limit on the next line.
    const std::size_t before = std::max<std::size_t>(_caret, 1) - 1;
    const std::size_t after = std::min(_caret + 1, length);
    switch (key) {
    case Key::Backspace: Replace(before, _caret, ""); break;
    case Key::Delete: Replace(_caret, after, ""); break;
    case Key::Paste: Replace(_caret, _caret, Screen::clipboard()); break;
    case Key::Left: _caret = before; break;
    case Key::Right: _caret = after; break;
    case Key::Home: _caret = 0; break;
    case Key::End: _caret = length; break;
    case Key::Submit: EventSystem::focus(nullptr); break;
    }
    Show();
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view typed) {
    std::string printable(typed);
    // Drops control bytes, so pasted line breaks and tabs vanish. The byte must be unsigned: as
    // negative signed values, the bytes of non-ASCII characters would be dropped too.
    std::erase_if(printable, [](unsigned char byte) { return byte < ' '; });
    if (from == to && printable.empty()) {
        return;
    }
    // With "abcd", from 1, to 2 and "xy" typed, the text becomes "axycd" and the caret 3.
    const std::size_t start = ByteOffset(_text, from);
    _text.replace(start, ByteOffset(_text, to) - start, printable);
    _caret = from + CountCharacters(printable);
    Show();
    onValueChanged.Notify(std::string(_text));
}

void InputField::Show() const {
    if (_textComponent) {
        _textComponent->text(_text);
        _textComponent->caret(_isFocused ? std::optional(_caret) : std::nullopt);
    }
    if (_placeholder) {
        _placeholder->concealed(!_text.empty());
    }
}

} // namespace Engine
