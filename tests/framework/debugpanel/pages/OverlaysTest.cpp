/*
 * Drives the debug panel's overlays for language, analytics and local storage by tapping their
 * labels, and checks both the texts shown and the module state behind them. The storage tests
 * share a fixture that seeds two keys before the overlay opens. The last two tests need no panel:
 * they call the text conversions directly, one from stored text to a readable form, the other from
 * an edit of that form back to stored text.
 */
#include "engine/runtime/Screen.h"
#include "engine/ui/widgets/Button.h"
#include "framework/debugpanel/pages/DebugPageLanguage.h"
#include "framework/debugpanel/pages/StoredText.h"
#include "framework/kernel/storage/LocalStorageCommon.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/sdk/analytics/IMobClickCpp.h"
#include "framework/sdk/bridge/IPackageCommon.h"
#include "tests/framework/debugpanel/pages/PagesTest.h"

namespace Testing {

namespace {

using Texts = std::vector<std::string>;

TEST_F(PagesTest, TheLanguageOverlayReplacesItselfAndUpdatesTheInfoPage) {
    const Ref<Button> opener = Shown("切换")->GetComponentInParent<Button>();
    opener->onClick.Invoke();
    // No frame passes between the two clicks, so the second opening meets a first one that has
    // just been made; the count of one shows that they don't stack.
    opener->onClick.Invoke();
    RunFrames(2);
    EXPECT_EQ(debug().mainCanGo->GetComponentsInChildren<DebugPanel::DebugPageLanguage>().size(), 1U);
    Tap("繁体 TW");
    EXPECT_EQ(qv::language().GetCustomLanguage(), "TW");
    EXPECT_TRUE(Shown("当前：TW") && Shown("当前语言:TW"));

    debug().onTogglePanel();
    RunFrames();
    Tap("越南 VN");
    EXPECT_TRUE(Shown("当前：VN")) << "it outlives the info page's layout";
    Tap("关闭");
    EXPECT_FALSE(Shown("多语言"));
}

TEST_F(PagesTest, TheAnalyticsOverlayFiltersIdsAndCountsLabels) {
    // The counts below are exact, so events recorded earlier must not be in the map.
    qv::mobClick().ResetSimulation();
    qv::mobClick().Event("Own", "", false, true);
    // Three events with two different labels: the id is listed with 2, the number of labels, and
    // the labels with their own counts, "a" 2 and "_b" 1.
    for (const char* label : {"a", "vantrelpc_b", "a"}) {
        qv::mobClick().Event("winvantrelios", label);
    }
    const std::string appEvent = qv::package().GetCurrentName() + "_win";
    Tap("查看统计");
    EXPECT_EQ(TextsOf("LeftLayout"), (Texts{"Own", "1"}));
    Tap("Own");
    // An empty label is shown as "-".
    EXPECT_EQ(TextsOf("RightLayout"), (Texts{"-", "1"}));

    Tap("插件事件");
    EXPECT_EQ(TextsOf("LogContainer"), (Texts{appEvent, "2"}));
    Tap(appEvent);
    // Tapping the same id again must rebuild its rows, not append a second set.
    Tap(appEvent);
    EXPECT_EQ(TextsOf("RightLayout"), (Texts{"a", "2", "_b", "1"}));
    // The same button switches the filter back, so the app's own id gives way to "Own".
    Tap("插件事件");
    EXPECT_EQ(TextsOf("LogContainer"), (Texts{"Own", "1"}));

    Tap("清理事件");
    EXPECT_EQ(TextsOf("LogContainer"), Texts{});
    EXPECT_TRUE(qv::mobClick().GetSimulationMap().empty());
}

class StoredSettingsTest : public PagesTest {
protected:
    // In this raw string the escapes are two characters each, a backslash and what follows, which
    // lets the tests see whether they survive an edit.
    static constexpr const char* kRecord = R"({"say":"a\"b\nc"})";

    void SetUp() override {
        // The panel must be open before Tap can find a label, and the keys are stored before the
        // overlay that lists them opens.
        PagesTest::SetUp();
        storage().RemoveAll();
        storage().SetObject("level", 3);
        storage().Setstring("record", kRecord);
        Tap("查看本地");
    }

    static LocalStorageCommon& storage() { return ModuleEntry::GetModuleInternal<LocalStorageCommon>(); }

    // The list shows keys with the storage prefix, while Getstring and SetObject take them without
    // it.
    void Select(const std::string& key) { Tap(storage().prefix() + key); }

    /// Leaves the field focused: the next tap ends the editing.
    void Edit(std::string_view layout, std::optional<std::string_view> text) {
        InputField& field = *Named<Transform>(layout).GetComponentInChildren<InputField>();
        TapOn(field);
        // Without a text the field is merely focused and keeps what it shows, as when a user
        // confirms an untouched value.
        if (text) {
            field.text(*text);
        }
    }
};

TEST_F(StoredSettingsTest, AnEditedValueGoesToTheSelectedKeyAndNotToOneTypedEarlier) {
    Edit("InputFieldLayoutKey", "typed");
    Edit("InputFieldLayoutValue", "first");
    Tap("确定修改");
    // Selecting a key must override "typed", which was entered in the key field before; otherwise
    // the "7" would overwrite "first".
    Select("level");
    Edit("InputFieldLayoutValue", "7");
    Tap("确定修改");
    EXPECT_EQ(storage().Getstring("level"), "7");
    EXPECT_EQ(storage().Getstring("typed"), "first");
}

TEST_F(StoredSettingsTest, StoringASelectedValueUneditedKeepsItsEscapes) {
    Select("record");
    // The inner quote is bare here, so this text is no longer valid JSON and can't be stored by
    // parsing it again.
    const std::string readable = "{\n\t\"say\": \"a\"b\nc\"\n}";
    EXPECT_EQ(Named<Text>("text_valueData").text(), readable);
    Tap("拷贝");
    EXPECT_EQ(Screen::clipboard(), readable);
    Edit("InputFieldLayoutValue", std::nullopt);
    Tap("确定修改");
    EXPECT_EQ(storage().Getstring("record"), kRecord);
    EXPECT_EQ(Named<Text>("text_valueData").text(), "");
}

TEST_F(StoredSettingsTest, AnEditedSelectedValueStoresWhatItMeans) {
    Select("record");
    // The added space counts as an edit but lies in the layout, outside any value, so the stored
    // text comes out unchanged.
    Edit("InputFieldLayoutValue", Named<Text>("text_valueData").text() + " ");
    Tap("确定修改");
    EXPECT_EQ(storage().Getstring("record"), kRecord);
}

TEST_F(StoredSettingsTest, NothingIsStoredOrRemovedWithoutAKey) {
    // A copy, since the comparison below needs the keys as they were before the taps.
    const Texts keys = storage().lLocalStorageKeys;
    Edit("InputFieldLayoutValue", "stray");
    Tap("确定修改");
    Tap("清空当前");
    EXPECT_EQ(storage().lLocalStorageKeys, keys);
    EXPECT_EQ(TextsOf("scroller_keys"), keys);
}

TEST_F(StoredSettingsTest, RemovesOneKeyOrAll) {
    Select("level");
    Tap("清空当前");
    EXPECT_EQ(storage().Getstring("level"), "");
    EXPECT_EQ(storage().Getstring("record"), kRecord);
    Tap("清空全部");
    // Clearing everything still leaves this one entry listed, so an empty list would be wrong
    // here.
    EXPECT_EQ(TextsOf("scroller_keys"), Texts{storage().prefix() + "QV.LocalStorageCommonData"});
}

TEST(StoredTextTest, ResolvesEscapesAndKeepsWhatIsNone) {
    // Text that isn't JSON gets no layout. Escapes are resolved once, left to right, so a doubled
    // backslash before n yields a backslash and an n, not a line break. Unknown, short or cut-off
    // escapes stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"3", "3"},
        {"a { word", "a { word"},
        {"[1,true]", "[\n\t1,\n\ttrue\n]"},
        {R"(a\nb\\n)", "a\nb\\n"},
        {R"(\u4e2d\u00e9\x41)", "中éA"},
        {R"(\q\u12 \uzzzz\)", R"(\q\u12 \uzzzz\)"},
    };
    for (const auto& [stored, readable] : cases) {
        EXPECT_EQ(DebugPanel::ReadableText(stored), readable) << stored;
    }
}

TEST(StoredTextTest, AnEditOfTheReadableFormIsMadeToTheStoredText) {
    constexpr const char* kQuote = R"({"n":1,"s":"say \"hi\""})";
    // Each case holds the stored text, the edited readable form and the expected result. Untouched
    // parts keep their stored spelling: changing "hi" to "ho" leaves both escaped quotes alone,
    // and deleting a readable quote deletes its backslash too.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {kQuote, "{\n\t\"n\": 1,\n\t\"s\": \"say \"hi\"\"\n} ", kQuote},
        {kQuote, "{\n\t\"n\": 2,\n\t\"s\": \"say \"hi\"\"\n}", R"({"n":2,"s":"say \"hi\""})"},
        {kQuote, "{\n\t\"n\": 1,\n\t\"s\": \"say \"ho\"\"\n}", R"({"n":1,"s":"say \"ho\""})"},
        {kQuote, "{\n\t\"n\": 1,\n\t\"s\": \"say hi\"\"\n}", R"({"n":1,"s":"say hi\""})"},
        {R"(a\nb)", "a\nbc", R"(a\nbc)"},
        {R"(\u4e2d!)", "中?", R"(\u4e2d?)"},
    };
    for (const auto& [stored, edited, result] : cases) {
        EXPECT_EQ(DebugPanel::EditedText(stored, edited), result) << edited;
    }
}

} // namespace

} // namespace Testing
