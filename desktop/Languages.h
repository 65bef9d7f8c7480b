#pragma once

#include <array>
#include <string_view>

namespace Desktop {

struct Language {
    std::string_view code;   ///< The game's name for it.
    std::string_view locale; ///< How the names of its locales begin.
};

inline constexpr std::array<Language, 12> kLanguages{{{"US", "en"},
                                                      {"CN", "zh"},
                                                      {"TW", "zh_TW"},
                                                      {"KR", "ko"},
                                                      {"JP", "ja"},
                                                      {"IT", "it"},
                                                      {"FR", "fr"},
                                                      {"DE", "de"},
                                                      {"ES", "es"},
                                                      {"TR", "tr"},
                                                      {"BR", "pt"},
                                                      {"VN", "vi"}}};

/// The code for a locale name such as "pt_PT.UTF-8"; that of English for a language the game does not speak.
std::string_view LanguageOfLocale(std::string_view locale);

/// The code for the locale in which the user reads messages.
std::string_view UserLanguage();

} // namespace Desktop
