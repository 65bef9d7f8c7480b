#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/util/TString.h"

#include <string>

namespace QV {

/// The texts of the language table, in the current language.
class ILanguageCommon {
public:
    virtual ~ILanguageCommon() = default;

    /// Tells all who show texts to fetch them again.
    virtual void Event() = 0;
    /// A code such as "US": the device's language, unless another has been set.
    virtual std::string GetCustomLanguage() = 0;
    /// Holds until the program ends.
    virtual void SetCustomLanguage(const std::string& sCustomLanguage) = 0;

    /// The key's text, or else its English one, or else the key.
    virtual std::string Get(std::string_view sLanguageKey) = 0;
    /// The same, with each "%s" filled in.
    template <class First, class... Rest>
    std::string Get(std::string_view sLanguageKey, const First& first, const Rest&... rest) {
        return TString::format(Get(sLanguageKey), first, rest...);
    }
};

} // namespace QV
