/*
 * Finds the game's language code for a locale name, which may come from the environment.
 */
#include "desktop/Languages.h"

#include <algorithm>
#include <cstdlib>

namespace Desktop {

std::string_view LanguageOfLocale(std::string_view locale) {
    // Drops encoding and modifier: "pt_PT.UTF-8" becomes "pt_PT", whose "pt" then finds "BR".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const bool isTraditionalChinese = locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO";
    const std::string_view wanted = isTraditionalChinese ? "zh_TW" : locale.substr(0, locale.find('_'));
    const auto* found = std::ranges::find(kLanguages, wanted, &Language::locale);
    return found == kLanguages.end() ? kLanguages.front().code : found->code;
}

std::string_view UserLanguage() {
    // The first variable that is set and not empty decides, even when its language is not in the
    // table.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale != '\0') {
            return LanguageOfLocale(locale);
        }
    }
    return kLanguages.front().code;
}

} // namespace Desktop
