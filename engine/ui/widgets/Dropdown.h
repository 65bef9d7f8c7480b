#pragma once

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

/// Picks one of a few texts from a list that opens at it, in the look of its own image and caption.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    Signal<int> onValueChanged; ///< On a real change, also when code sets the value.

    const std::vector<std::string>& options() const { return _options; }
    void options(std::vector<std::string> value);
    int value() const { return _value; }
    void value(int value); ///< Limited to the options there are.
    Ref<Text> captionText() const { return _captionText; }
    void captionText(const Ref<Text>& value);

    void Show();
    void Hide();
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void AddOption(int index, float y);
    void ShowCaption() const;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<SceneObject> _list;

    REFLECTED
};

} // namespace Engine
