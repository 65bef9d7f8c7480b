#pragma once

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

/// One line of text that the user types or pastes.
class InputField final : public Selectable, public IFocusHandler {
public:
    Signal<const std::string&> onValueChanged; ///< On every real change, also when code sets the text.
    Signal<const std::string&> onEndEdit;      ///< On submit or loss of focus.

    const std::string& text() const { return _text; }
    void text(std::string_view value);
    Ref<Text> textComponent() const { return _textComponent; }
    void textComponent(const Ref<Text>& value);
    Ref<Graphic> placeholder() const { return _placeholder; } ///< Shown while the field is empty.
    void placeholder(const Ref<Graphic>& value);

    bool isFocused() const { return _isFocused; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnKeyboard(const InputEvent& event) override;
    void OnFocusLost() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Press(Key key);
    void Replace(std::size_t from, std::size_t to, std::string_view typed);
    void Show() const;

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    std::size_t _caret = 0; // In characters.
    bool _isFocused = false;

    REFLECTED
};

} // namespace Engine
