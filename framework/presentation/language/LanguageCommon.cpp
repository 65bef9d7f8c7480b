/*
 * Looks up texts by key in the current language, which is settled on first use and kept until it
 * is set anew. A lookup reads the row's cell for that language, then the default language's, and
 * falls back on the key itself. Setting a language notifies a static signal, so that listeners
 * fetch their texts again.
 */
#include "framework/presentation/language/LanguageCommon.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/sdk/bridge/IPackageCommon.h"

namespace QV {

REFLECT(LanguageCommon, ModuleAbstract, Event, GetCustomLanguage, SetCustomLanguage, Get, IsNeedParam, Shutdown)

ILanguageCommon& qv::language() { return ModuleEntry::GetModule<ILanguageCommon>(); }

namespace {

constexpr std::string_view kDefaultLanguage = "US";

std::string_view DeviceLanguage() {
    const auto answer = qv::package().Post<std::string>("PackageCommon", "GetLanguage");
    // The first code of the list that occurs anywhere in the answer wins, so the list's order
    // matters when an answer contains two.
    for (const std::string_view code : LanguageCommon::Languages_android) {
        if (answer.find(code) != std::string::npos) {
            return code;
        }
    }
    return qv::manager()->bEditor && !SDKConfig::instance().bNoShowSimulation ? "CN" : kDefaultLanguage;
}

std::string CellOf(const cfg::LanguageTable& row, std::string_view code) {
    const Json* cell = row.GetOrDefault(code);
    return cell ? TString::TextOf(*cell) : "";
}

} // namespace

LanguageCommon::LanguageCommon() : _dData(qv::config().GetTable<cfg::TbLanguage>("language")) {
    qv::package();
    bInitEnd = true;
}

std::string LanguageCommon::GetCustomLanguage() {
    // Empty means not settled yet, so setting an empty language makes the next call ask the device
    // again.
    if (_sCurLanguage.empty()) {
        _sCurLanguage = DeviceLanguage();
    }
    return _sCurLanguage;
}

void LanguageCommon::SetCustomLanguage(const std::string& sCustomLanguage) {
    // Stored before the event, as listeners read the new language while it runs.
    _sCurLanguage = sCustomLanguage;
    Event();
}

std::string LanguageCommon::Get(std::string_view sLanguageKey) {
    // Callers get the key back until initialisation completes, and again after Shutdown() has
    // dropped the table.
    if (!qv::bInitComplete || sLanguageKey.empty() || !_dData) {
        return std::string(sLanguageKey);
    }
    const auto row = _dData->GetOrDefault(sLanguageKey);
    const std::string text = row ? TextOf(*row) : "";
    if (text.empty()) {
        qv::log().Dev("KXLanguage Get sKey {0}, no find ", sLanguageKey);
        return std::string(sLanguageKey);
    }
    // The table may spell a line break as a backslash and an n; those two characters become one
    // here.
    return TString::Replace(text, "\\n", "\n");
}

bool LanguageCommon::IsNeedParam(std::string_view sLanguageKey) {
    const std::string text = TString::ConvertFormat(Get(sLanguageKey));
    // Finds a single digit in braces: "{0}" matches at i = 2, while "{10}" does not match.
    for (std::size_t i = 2; i < text.size(); ++i) {
        if (text[i - 2] == '{' && text[i - 1] >= '0' && text[i - 1] <= '9' && text[i] == '}') {
            return true;
        }
    }
    return false;
}

void LanguageCommon::Shutdown() {
    _dData = nullptr;
    // The signal is static and would otherwise keep its listeners beyond this module's life.
    OnLocalizeChange.Clear();
}

std::string LanguageCommon::TextOf(const cfg::LanguageTable& row) {
    qv::log().Dev("sLanguageKey0 -----{0}", row.id);
    std::string text = CellOf(row, GetCustomLanguage());
    if (text.empty()) {
        text = CellOf(row, kDefaultLanguage);
    }
    qv::log().Dev("sLanguageKey1 -----{0}", text);
    return text;
}

} // namespace QV
