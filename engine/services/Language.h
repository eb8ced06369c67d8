#pragma once

#include <string_view>

namespace eng {

// The system languages the game tells apart; every other one is Unknown.
enum class Language {
    English,
    Spanish,
    ChineseSimplified,
    ChineseTraditional,
    French,
    Portuguese,
    Japanese,
    Russian,
    German,
    Finnish,
    Italian,
    Dutch,
    Polish,
    Korean,
    Turkish,
    Unknown,
};

// "English", "ChineseSimplified", ..., "Unknown": the names the log and the console use.
std::string_view languageName(Language language);

// From a locale code such as "en_US.UTF-8", "zh-Hant-TW", "pt-BR" or "C". Traditional
// Chinese is told by the script "Hant" or the regions TW, HK and MO.
Language languageFromLocale(std::string_view locale);

}  // namespace eng
