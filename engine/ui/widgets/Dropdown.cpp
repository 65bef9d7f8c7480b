/*
 * Keeps a chosen index within the options and shows its text in the caption. Show builds the list
 * as a child of the dropdown with its own canvas: a clear blocker button that closes it, and a row
 * per option. Clicking a row closes the list and sets the value, which updates the caption and
 * then notifies. The list is destroyed on closing and built anew on each opening, so a look or
 * options changed while it is open appear the next time.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/reflect/Reflect.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"

namespace Engine {

REFLECT(Dropdown, Selectable, options, value, captionText)

namespace {

constexpr int kListSortingOrder = 40000; // Over every window.
constexpr float kBlockerSize = 20000;
constexpr Color kChosenTint{0.8f, 0.86f, 1};

RectTransform& AddStretched(std::string name, Transform& parent) {
    RectTransform& rect = RectTransform::Of(*SceneObject::Create(std::move(name), parent));
    rect.stretch(Vec4(0));
    return rect;
}

} // namespace

void Dropdown::options(std::vector<std::string> value) {
    _options = std::move(value);
    // Shortening the options can move the value, and this does not notify onValueChanged. Without
    // options the value rests at 0.
    _value = std::clamp(_value, 0, std::max(int(_options.size()) - 1, 0));
    ShowCaption();
}

void Dropdown::value(int value) {
    value = std::clamp(value, 0, std::max(int(_options.size()) - 1, 0));
    if (std::exchange(_value, value) != value) {
        ShowCaption();
        onValueChanged.Notify(value);
    }
}

void Dropdown::captionText(const Ref<Text>& value) {
    _captionText = value;
    ShowCaption();
}

void Dropdown::Show() {
    // A list that is already open stays as it is, and outside a canvas nothing opens.
    if (_list || !GetComponentInParent<Canvas>()) {
        return;
    }
    _list = AddStretched("Dropdown List", transform()).sceneObject();
    const Ref<Canvas> canvas = _list->AddComponent<Canvas>();
    canvas->overrideSorting(true);
    canvas->sortingOrder(kListSortingOrder);

    RectTransform& blocker = AddStretched("Blocker", _list->transform());
    blocker.sizeDelta(Vec2(kBlockerSize));
    blocker.sceneObject().AddComponent<Image>()->color(kClear);
    blocker.sceneObject().AddComponent<Button>()->onClick.Add({this, &Dropdown::Hide});

    const Rect onScreen = rectTransform().screenRect();
    const int count = int(_options.size());
    // Opens upward when the room below on the screen is less than the rows need. With 3 options,
    // the rows then sit at 3, 2 and 1 heights above the dropdown, otherwise at 1, 2 and 3 below,
    // so the first option is on top either way.
    const int firstRow = onScreen.min.y < onScreen.height() * float(count) ? count : -1;
    for (int i = 0; i < count; ++i) {
        AddOption(i, float(firstRow - i) * rectTransform().rect().height());
    }
}

void Dropdown::Hide() {
    // The reference is cleared before the object is destroyed, so a second Hide does nothing and
    // Show can open a new list.
    if (const Ref<SceneObject> list = std::exchange(_list, nullptr)) {
        list->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (isUsable()) {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::AddOption(int index, float y) {
    RectTransform& row = AddStretched("Option", _list->transform());
    row.anchoredPosition({0, y});
    const Ref<Image> back = row.sceneObject().AddComponent<Image>();
    if (const Ref<Image> look = GetComponent<Image>()) {
        back->sprite(look->sprite());
        back->borderScale = look->borderScale;
        back->color(look->color());
    }
    back->color(back->color() * (index == _value ? kChosenTint : kWhite));
    // Closes first, so listeners to onValueChanged find the list already gone. The index is
    // captured by value because each row needs its own.
    row.sceneObject().AddComponent<Button>()->onClick.Add({this, [this, index] {
                                                               Hide();
                                                               value(index);
                                                           }});
    // Cloning the caption carries its font settings over to the row; without a caption, a plain
    // black text is made.
    const Ref<Text> label = _captionText
                                ? SceneObject::Instantiate(_captionText->sceneObject(), row)->GetComponent<Text>()
                                : AddStretched("Label", row).sceneObject().AddComponent<Text>();
    label->color(_captionText ? _captionText->color() : kBlack);
    label->text(_options[std::size_t(index)]);
}

void Dropdown::ShowCaption() const {
    if (_captionText) {
        // With no options the value is still 0, but there is no element to read.
        _captionText->text(_options.empty() ? "" : _options[std::size_t(_value)]);
    }
}

} // namespace Engine
