/*
 * Shows one button per language in kLanguages and a subtitle with the current one. ExOperation
 * binds the subtitle's text once the nodes exist. A click passes the language's code to the
 * language service, and the subtitle is then read back from that service.
 */
#include "framework/debugpanel/pages/DebugPageLanguage.h"

#include "engine/reflect/Reflect.h"
#include "framework/debugpanel/pages/PageParts.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/language/ILanguageCommon.h"

namespace QV::DebugPanel {

using namespace Parts;

REFLECT(DebugPageLanguage, DebugSubPageBase, text_curLang)

namespace {

struct Language {
    const char* name;
    const char* code;
};

constexpr auto kLanguages = std::to_array<Language>({
    {"中文", "CN"},
    {"繁体", "TW"},
    {"英语", "US"},
    {"韩国", "KR"},
    {"日本", "JP"},
    {"意大利", "IT"},
    {"法语", "FR"},
    {"德国", "DE"},
    {"西班牙", "ES"},
    {"土耳其", "TR"},
    {"葡萄牙", "BR"},
    {"越南", "VN"},
});
constexpr std::size_t kButtonsInLine = 3;

} // namespace

EleNode DebugPageLanguage::GetNode() {
    EleNode root{sName(), {TitleBar("LineLayout", "多语言", {this, &DebugPageLanguage::OnBtnClose}), Subtitle("")}};
    for (std::size_t index = 0; const Language& language : kLanguages) {
        // A new line opens at index 0, 3, 6 and 9, so the twelve languages fill four lines. This
        // must precede the use of back(), which needs a line to exist.
        if (index++ % kButtonsInLine == 0) {
            root.lChild.push_back(Line());
        }
        // The handler copies the entry, because the loop's reference is gone by the time of a
        // click.
        root.lChild.back().lChild.push_back(Push(fmt::format("{} {}", language.name, language.code),
                                                 {this, [this, language] { OnBtnSwitchLang(language.code); }}));
    }
    return root;
}

Styles DebugPageLanguage::GetStyles() {
    return {{"Page_Language", Overlay(kBlack, false)},
            {"Page_Language/LineLayout", Row(40)},
            {"Page_Language/LineLayout/btn_close", Corner(100, 40)}};
}

void DebugPageLanguage::ExOperation() {
    text_curLang = Find<Text>("Title_CurLang/img_bg/text_title");
    RefreshCurLanguage();
}

void DebugPageLanguage::OnBtnSwitchLang(const std::string& lang) const {
    qv::language().SetCustomLanguage(lang);
    RefreshCurLanguage();
}

void DebugPageLanguage::RefreshCurLanguage() const {
    text_curLang->text(fmt::format("当前：{}", qv::language().GetCustomLanguage()));
    // ExOperation gets here too, so this also runs once while the page is set up, without a
    // switch.
    OnSwitchCustomLang();
}

} // namespace QV::DebugPanel
