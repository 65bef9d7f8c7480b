/*
 * Declares the module that serves translated texts from the language table. The change signal is
 * static, so labels subscribe to it without asking for the module, while the table and the current
 * language belong to the instance.
 */
#pragma once

#include "engine/core/Signal.h"
#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/tables/Tables.h"

namespace QV {

class LanguageCommon final : public ModuleAbstract, public ILanguageCommon {
public:
    // Searched in this order for a match in the device's answer; a matching code then selects the
    // cell of a table row.
    static constexpr std::array<std::string_view, 12> Languages_android{"CN", "TW", "US", "KR", "JP", "IT",
                                                                        "FR", "DE", "ES", "TR", "BR", "VN"};
    static inline Signal<> OnLocalizeChange;

    LanguageCommon();

    using ILanguageCommon::Get;
    void Event() override { OnLocalizeChange.Notify(); }
    std::string GetCustomLanguage() override;
    void SetCustomLanguage(const std::string& sCustomLanguage) override;
    std::string Get(std::string_view sLanguageKey) override;
    /// Whether the key's text has a placeholder.
    bool IsNeedParam(std::string_view sLanguageKey);

    void Shutdown() override;

private:
    std::string TextOf(const cfg::LanguageTable& row);

    // Null after Shutdown().
    Ref<cfg::TbLanguage> _dData;
    // Empty until it is first asked for or set.
    std::string _sCurLanguage;

    REFLECTED
};

} // namespace QV
