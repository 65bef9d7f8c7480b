/*
 * Lists the stored keys as toggles and shows the value of the selected one, with input fields to
 * change it. Update polls the toggle group, takes the full key from the active row's title, and
 * ChangeValueData loads that entry into the fields and the view. sSelectedKey holds the full key
 * with its prefix, while sKeyToStore holds the form that the storage calls take. Storing and
 * removing both end in UpdateStorageDataNodes, which drops the selection and builds the list
 * again.
 */
#include "framework/debugpanel/pages/DebugPageStoredSettings.h"

#include "engine/reflect/Reflect.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/debugpanel/pages/PageParts.h"
#include "framework/debugpanel/pages/StoredText.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/storage/LocalStorageCommon.h"
#include "framework/kernel/util/EngineExtension.h"

namespace QV::DebugPanel {

using namespace Parts;

REFLECT(DebugPageStoredSettings, DebugSubPageBase, sKeyToStore, sValueToStore, sSelectedKey, toggleGroup,
        toggle_selected, text_valueData, text_key, text_Value)

namespace {

constexpr float kCopyButtonHeight = 40;
// Both paths start below the page's root. Find takes them as they are, while GetStyles puts the
// page's name in front.
constexpr const char* kKeyList = "Layout_StorageContent/Layout_Left/scroller_keys/Viewport/Content";
constexpr const char* kValueViewport = "Layout_StorageContent/Layout_Right/scroller_values/Viewport";

LocalStorageCommon& Storage() { return ModuleEntry::GetModuleInternal<LocalStorageCommon>(); }

/// The key as the storage module takes it.
std::string WithoutPrefix(const std::string& fullKey) {
    // Cuts by length and does not compare the text, so the key is expected to carry the prefix.
    // With a prefix of 4 characters "app_gold" becomes "gold". The min keeps substr from throwing
    // when a key is shorter than the prefix; such a key becomes empty.
    return fullKey.substr(std::min(Storage().prefix().size(), fullKey.size()));
}

EleNode Scroller(std::string name, std::vector<EleNode> content) {
    // The last string of these nodes is a style name. Both scrollers share those styles, and
    // AddValueViewStyles adds entries by path for the value side.
    const EleNode viewport{"Viewport", {{"Content", std::move(content), "Content"}}, "Viewport"};
    return {std::move(name), {viewport, ScrollbarNode("Scrollbar Vertical")}, "ScrollView"};
}

Styles ScrollerStyles() {
    Styles styles;
    styles["ScrollView"] = EleStyle::Fill().Scrolling(false, true).With<ScrollRect>([](ScrollRect& scroll) {
        scroll.verticalScrollbarVisibility = ScrollbarVisibility::AutoHideAndExpandViewport;
    });
    styles["Viewport"] = EleStyle::Fill().Clipping();
    styles["Content"] = EleStyle::Fill().FitHeight().With<VerticalLayoutGroup>([](LayoutGroup& group) {
        // Children keep their own height here, such as the 60 of a key row.
        group.childForceExpandHeight(false);
        group.childControlHeight(false);
        group.spacing(5);
    });
    AddScrollbarStyles(styles);
    return styles;
}

void AddValueViewStyles(Styles& styles, const std::string& viewport) {
    // showMaskGraphic keeps the tint visible, which the mask would otherwise hide while still
    // clipping.
    styles[viewport] =
        EleStyle::Fill().Tinted({0.8f, 0.8f, 0.8f, 0.2f}).With<Mask>([](Mask& mask) { mask.showMaskGraphic = true; });
    styles[viewport + "/Content"].With<VerticalLayoutGroup>([](LayoutGroup& group) {
        // Unlike the key rows, the value text gets its height from the layout, so a long value can
        // grow and be scrolled. The top padding equals the copy button's height and keeps the
        // first lines clear of it.
        group.childControlHeight(true);
        group.padding({.left = 4, .top = kCopyButtonHeight});
    });
    styles[viewport + "/Content/text_valueData"] =
        EleStyle::Fill().Labelled("", kWhite, TextAnchor::UpperLeft, kFontSize);
}

} // namespace

EleNode DebugPageStoredSettings::GetNode() {
    using Page = DebugPageStoredSettings;
    const EleNode copy{"BtnCopy", {Push("拷贝", {this, &Page::OnBtnCopy}, "btn_copy")}};
    // The key list starts empty; GenerateKeyItem adds its rows at run time.
    const EleNode keys{"Layout_Left", {Scroller("scroller_keys", {})}};
    const EleNode value{"Layout_Right", {Scroller("scroller_values", {EleNode("text_valueData")}), copy}};
    return {
        sName(),
        {
            TitleBar("LineLayout", "缓存", {this, &Page::OnBtnClose}),
            Line({EleStyle::InputFieldLayout("Key: ", "", {this, &Page::OnKeyEdited}, "InputFieldLayoutKey"),
                  EleStyle::InputFieldLayout("Value: ", "", {this, &Page::OnValueEdited}, "InputFieldLayoutValue")}),
            Line({Push("清空当前", {this, &Page::OnBtnRemoveSelected}), Push("清空全部", {this, &Page::OnBtnRemoveAll}),
                  Push("确定修改", {this, &Page::OnBtnStore})}),
            {"Layout_StorageContent", {keys, value}},
        }};
}

Styles DebugPageStoredSettings::GetStyles() {
    const std::string root = sName() + "/";
    const std::string body = root + "Layout_StorageContent";
    Styles styles = ScrollerStyles();
    styles[sName()] = Overlay(kBlack, true);
    styles[root + "LineLayout"] = Row(30).MinHeight(30);
    styles[root + "LineLayout/btn_close"] = Corner(100, 30);
    styles[body].FlexibleHeight(999).With<HorizontalLayoutGroup>(
        [](LayoutGroup& group) { group.childForceExpandWidth(false); });
    styles[body + "/Layout_Left"].FlexibleWidth(1);
    styles[body + "/Layout_Right"].FlexibleWidth(2);
    styles[body + "/Layout_Right/BtnCopy"] = Corner(100, kCopyButtonHeight);
    styles[body + "/Layout_Right/BtnCopy/btn_copy"] = EleStyle::Fill();
    // The group sits on the node that holds the rows, so ExOperation's toggleGroup serves both as
    // the group and as the parent of new rows.
    styles[root + kKeyList].With<ToggleGroup>();
    AddValueViewStyles(styles, root + kValueViewport);
    return styles;
}

void DebugPageStoredSettings::ExOperation() {
    toggleGroup = Find<ToggleGroup>(kKeyList);
    text_valueData = Find<Text>(std::string(kValueViewport) + "/Content/text_valueData");
    text_key = Find<InputField>("LineLayout/InputFieldLayoutKey/InputField");
    text_Value = Find<InputField>("LineLayout/InputFieldLayoutValue/InputField");
}

void DebugPageStoredSettings::Update() {
    const Ref<Toggle> active = EngineExtension::GetActiveTogglesByZero(*toggleGroup);
    // Acts on a change of row alone, so text typed into the fields is not overwritten while the
    // same row stays active.
    if (active && active != toggle_selected) {
        toggle_selected = active;
        // The row's title serves as the key, so GenerateKeyItem must show the full key unaltered.
        sSelectedKey = Utils::Find<Text>(*active, "text_title").text();
        ChangeValueData();
    }
}

void DebugPageStoredSettings::UpdateStorageDataNodes() {
    ClearStorageDataNodes();
    for (const std::string& fullKey : Storage().lLocalStorageKeys) {
        GenerateKeyItem(fullKey);
    }
}

void DebugPageStoredSettings::ClearStorageDataNodes() {
    // The key is emptied first, which makes ChangeValueData blank the view instead of loading an
    // entry.
    sSelectedKey.clear();
    ChangeValueData();
    ClearLayoutNodes(*toggleGroup);
}

void DebugPageStoredSettings::GenerateKeyItem(const std::string& fullKey) const {
    // No callback is passed, because Update finds the active row by polling the group.
    EleNode row = EleStyle::ToggleLayout(fullKey, false, true, nullptr, toggleGroup, "ToggleLayout", kFontSize);
    Utils::GenerateNodes({&row, 1}, {{"ToggleLayout", EleStyle().Size(0, 60)}}, toggleGroup->transform(), "");
}

void DebugPageStoredSettings::ChangeValueData() {
    if (sSelectedKey.empty()) {
        // Returns with the input fields, sKeyToStore and sValueToStore untouched, so the last
        // loaded entry can still be stored after the list is rebuilt.
        text_valueData->text("");
        return;
    }
    sKeyToStore = WithoutPrefix(sSelectedKey);
    sValueToStore = Storage().GetObject<std::string>(sKeyToStore);
    // Keeps the stored form next to the readable one, as the base from which OnValueEdited works
    // out an edit.
    _selectedValue = sValueToStore;
    const std::string readable = ReadableText(sValueToStore);
    text_key->text(sKeyToStore);
    text_Value->text(readable);
    text_valueData->text(readable);
    // Read back from the field and not copied from readable, so that OnValueEdited compares with
    // what the field really holds. It must follow the line that sets the field.
    _shownValue = text_Value->text();
}

void DebugPageStoredSettings::OnValueEdited(const std::string& text) {
    // The field shows a selected value without its escapes, so neither leaving it nor editing it commits that form.
    if (text != _shownValue) {
        // With a loaded value, EditedText combines its stored form with the typed text. Before a
        // value has been loaded, the typed text is taken as it is.
        sValueToStore = _selectedValue ? EditedText(*_selectedValue, text) : text;
        // Remembered so that leaving the field again with the same text does not convert it a
        // second time.
        _shownValue = text;
    }
}

void DebugPageStoredSettings::OnBtnRemoveSelected() {
    // Without a selection nothing is removed, but the list is still read again.
    if (!sSelectedKey.empty()) {
        Storage().Remove(WithoutPrefix(sSelectedKey));
    }
    UpdateStorageDataNodes();
}

void DebugPageStoredSettings::OnBtnRemoveAll() {
    Storage().RemoveAll();
    UpdateStorageDataNodes();
}

void DebugPageStoredSettings::OnBtnStore() {
    // An empty key is not written. The list is rebuilt either way, which also clears the
    // selection.
    if (!sKeyToStore.empty()) {
        Storage().SetObject(sKeyToStore, sValueToStore);
    }
    UpdateStorageDataNodes();
}

// Copies what the input field holds: the readable form, with edits that may not be stored yet.
void DebugPageStoredSettings::OnBtnCopy() const { Screen::clipboard(text_Value->text()); }

} // namespace QV::DebugPanel
