/*
 * Turns a free-form locale code into one of the game's languages, and a language into its fixed
 * name. Parsing works on a normalised copy, so letter case and the choice of '-' or '_' make no
 * difference. Only Chinese looks past the language part of the code.
 */
#include "engine/services/Language.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace eng {

std::string_view languageName(Language language) {
    switch (language) {
        case Language::English: return "English";
        case Language::Spanish: return "Spanish";
        case Language::ChineseSimplified: return "ChineseSimplified";
        case Language::ChineseTraditional: return "ChineseTraditional";
        case Language::French: return "French";
        case Language::Portuguese: return "Portuguese";
        case Language::Japanese: return "Japanese";
        case Language::Russian: return "Russian";
        case Language::German: return "German";
        case Language::Finnish: return "Finnish";
        case Language::Italian: return "Italian";
        case Language::Dutch: return "Dutch";
        case Language::Polish: return "Polish";
        case Language::Korean: return "Korean";
        case Language::Turkish: return "Turkish";
        case Language::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enumerators. With no default in the switch, a compiler
    // can warn about a new language that has no case.
    return "Unknown";
}

Language languageFromLocale(std::string_view locale) {
    // "ll", then '_' or '-', script and region, then ".codeset" and "@modifier".
    std::string lower;
    // Without a codeset or modifier the search gives npos and substr keeps the whole code.
    // "en_US.UTF-8" ends up as "en_us".
    for (char c : locale.substr(0, locale.find_first_of(".@"))) {
        // The cast matters: tolower is undefined for a negative char.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (char& c : lower)
        if (c == '-') c = '_';
    // Both views point into lower, which must not change from here on.
    std::string_view code = lower;
    std::string_view lang = code.substr(0, code.find('_'));
    // An empty code, which systemLocale() gives when it finds nothing, means English and not
    // Unknown. "C.UTF-8" has already been cut to "c".
    if (lang.empty() || lang == "c" || lang == "posix") return Language::English;
    if (lang == "zh") {
        // "zh-Hant-TW" arrives here as "zh_hant_tw" and matches; a bare "zh" or "zh_cn" matches
        // nothing and counts as simplified.
        bool traditional = code.find("_hant") != std::string_view::npos || code.find("_tw") != std::string_view::npos ||
                           code.find("_hk") != std::string_view::npos || code.find("_mo") != std::string_view::npos;
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    // Codes are compared whole, so "fil" does not match "fi". A new language needs a row here, or
    // its code comes back as Unknown.
    static constexpr std::array<std::pair<std::string_view, Language>, 13> kCodes = {{{"en", Language::English},
                                                                                      {"es", Language::Spanish},
                                                                                      {"fr", Language::French},
                                                                                      {"pt", Language::Portuguese},
                                                                                      {"ja", Language::Japanese},
                                                                                      {"ru", Language::Russian},
                                                                                      {"de", Language::German},
                                                                                      {"fi", Language::Finnish},
                                                                                      {"it", Language::Italian},
                                                                                      {"nl", Language::Dutch},
                                                                                      {"pl", Language::Polish},
                                                                                      {"ko", Language::Korean},
                                                                                      {"tr", Language::Turkish}}};
    for (const auto& [c, l] : kCodes)
        if (lang == c) return l;
    return Language::Unknown;
}

}  // namespace eng
