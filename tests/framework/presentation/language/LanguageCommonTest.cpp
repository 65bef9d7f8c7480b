/*
 * Checks how the language module picks a language, finds a text and passes a change on to labels.
 * The fixture adds one table row before the engine starts, because the tests read the texts
 * through the started module. A scripted device stands in for the native side where the test needs
 * its own answer.
 */
#include "framework/presentation/language/LanguageCommon.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/util/EngineExtension.h"
#include "tests/framework/presentation/ScreenTest.h"
#include "tests/support/ScriptedNativeSide.h"

namespace Testing {

namespace {

using namespace QV;

class LanguageCommonTest : public ScreenTest {
protected:
    void SetUp() override {
        // The JSON escape leaves a backslash and an n in the row, yet Get returns a real line
        // break. The empty FR cell is what makes the fallback to English visible.
        AddRows("tblanguage", R"({"id": "Hi", "des": "", "US": "Hi there\\n%s", "DE": "Guten Tag", "CN": "", "TW": "",
            "KR": "", "JP": "", "IT": "", "FR": "", "ES": "", "TR": "", "BR": "", "VN": ""})");
        Start();
    }

    ScriptedNativeSide device;
};

TEST_F(LanguageCommonTest, TheDeviceChoosesTheLanguage) {
    EXPECT_EQ(qv::language().GetCustomLanguage(), "CN"); // Simulation mode.
    nativeSide = &device;
    // The engine is started again for each answer. An answer of "de" ends at US although the row
    // has a DE column, and so does an empty one.
    for (const auto& [answer, code] : {std::pair("pt_BR", "BR"), {"US CN", "CN"}, {"de", "US"}, {"", "US"}}) {
        device.replies["GetLanguage"] = std::string("[\"") + answer + "\"]";
        Start();
        EXPECT_EQ(qv::language().GetCustomLanguage(), code) << answer;
    }
}

TEST_F(LanguageCommonTest, ATextFallsBackToEnglishAndThenToItsKey) {
    for (const char* code : {"FR", "no such code"}) {
        qv::language().SetCustomLanguage(code);
        EXPECT_EQ(qv::language().Get("Hi", 7), "Hi there\n7");
    }
    EXPECT_EQ(qv::language().Get("Unknown %s", "key"), "Unknown key");
    auto& module = dynamic_cast<LanguageCommon&>(qv::language());
    EXPECT_TRUE(module.IsNeedParam("Hi"));
    EXPECT_FALSE(module.IsNeedParam("Notify"));
}

TEST_F(LanguageCommonTest, LabelsAndTheirCopiesFollowAChange) {
    const auto label = Build(R"({"components": {"Text": {"text": "Hi"}, "LanguageComp": {}}})");
    // The copy is made before the change, so it has to follow the language by itself and not
    // through the original.
    const auto copy = SceneObject::Instantiate(*label)->GetComponent<Text>();
    qv::language().SetCustomLanguage("DE");
    EXPECT_EQ(label->GetComponent<Text>()->text(), "Guten\u00A0Tag");
    EXPECT_EQ(copy->text(), "Guten\u00A0Tag");
    EngineExtension::setLabelValue(copy, "ClickCancel");
    EXPECT_EQ(copy->text(), "Abbrechen");
}

} // namespace

} // namespace Testing
