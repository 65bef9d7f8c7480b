/*
 * Keeps a label translated: on waking it settles its key, draws the text and subscribes to
 * language changes, each of which draws the text again until the component is destroyed.
 */
#include "framework/presentation/language/LanguageComp.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/language/LanguageCommon.h"

namespace QV {

REFLECT(LanguageComp, BaseNode, sKeyString, TextComp, Refresh)

Ref<Text> LanguageComp::TextComp() {
    if (!text) {
        text = GetComponent<Text>();
    }
    return text;
}

void LanguageComp::Refresh() {
    if (TextComp()) {
        text->text(qv::language().Get(text->text()));
    }
}

void LanguageComp::qv_Awake() {
    // A key that came with a copy is kept, since the label may then already show a translation.
    if (sKeyString.empty()) {
        sKeyString = TextComp()->text();
    }
    Redraw();
    LanguageCommon::OnLocalizeChange.Add({this, &LanguageComp::Redraw});
}

// Must name the same object and method as the subscription, or the static signal keeps it.
void LanguageComp::qv_OnDestroy() { LanguageCommon::OnLocalizeChange.Remove({this, &LanguageComp::Redraw}); }

void LanguageComp::Redraw() { TextComp()->text(TString::Replace(qv::language().Get(sKeyString), " ", sSpace)); }

} // namespace QV
