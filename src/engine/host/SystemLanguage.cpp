/*
 * Looks a language code up in a small fixed table.
 */
#include "engine/host/SystemLanguage.h"

#include <utility>

namespace engine {

SystemLanguage LanguageOfCode(std::string_view code) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> languages[] = {
        {"zh", Chinese}, {"en", English},    {"fr", French},  {"de", German}, {"ja", Japanese},
        {"ko", Korean},  {"pt", Portuguese}, {"ru", Russian}, {"es", Spanish}};
    // The match is exact, so "DE" and "de-AT" both give Unknown. "zh" gives Chinese, never the
    // simplified or traditional value.
    for (const auto& [known, language] : languages)
        if (known == code)
            return language;
    return Unknown;
}

} // namespace engine
