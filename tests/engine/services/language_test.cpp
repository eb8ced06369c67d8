/*
 * Checks how locale codes map to languages and how the device picks its language. An override set
 * on the device comes first; without one the answer follows the system locale, which the last test
 * steers through environment variables.
 */
#include "engine/services/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/services/Device.h"

using eng::Language;

TEST(Language, FromLocaleCodes) {
    // Encoding and @ suffixes are ignored, both separators work and case does not matter. Chinese
    // alone also depends on script or region, with plain zh taken as simplified. An unlisted
    // language gives Unknown, not English.
    const std::pair<const char*, Language> cases[] = {
        {"en_US.UTF-8", Language::English},
        {"en", Language::English},
        {"C", Language::English},
        {"POSIX", Language::English},
        {"C.UTF-8", Language::English},
        {"", Language::English},
        {"de_DE@euro", Language::German},
        {"ru-RU", Language::Russian},
        {"ja_JP.eucJP", Language::Japanese},
        {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh", Language::ChineseSimplified},
        {"zh-Hans-SG", Language::ChineseSimplified},
        {"zh_TW", Language::ChineseTraditional},
        {"zh-Hant", Language::ChineseTraditional},
        {"zh_HK.Big5", Language::ChineseTraditional},
        {"fi_FI", Language::Finnish},
        {"pt_BR", Language::Portuguese},
        {"ES_es", Language::Spanish},
        {"it_IT", Language::Italian},
        {"sw_KE", Language::Unknown},
    };
    for (auto [code, lang] : cases) EXPECT_EQ(eng::languageFromLocale(code), lang) << code;
}

TEST(Device, OverrideWinsOverTheSystem) {
    eng::Engine engine;
    eng::Device& d = eng::device(engine);
    d.setLanguageOverride(Language::Finnish);
    EXPECT_EQ(d.language(), Language::Finnish);
    EXPECT_EQ(eng::languageName(d.language()), "Finnish");
    d.setLanguageOverride(std::nullopt);
    EXPECT_EQ(d.language(), eng::languageFromLocale(eng::Device::systemLocale()));
}

TEST(Device, FallsBackToLangWhenSdlHasNoLocale) {
    // SDL reads LC_ALL, LC_MESSAGES and LANG; with only LANG set both paths agree.
    const char* saved = getenv("LANG");
    // Copied because a later setenv or unsetenv may invalidate the pointer from getenv.
    std::string keep = saved ? saved : "";
    // These would take precedence over LANG and hide the value set below.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(eng::Device().language(), Language::German);
    if (saved)
        setenv("LANG", keep.c_str(), 1);
    else
        unsetenv("LANG");
}
