/*
 * Branches on whether eng::parseSettings reported errors: a refused file ends after the checks on
 * its errors, while an accepted one goes on to its ids, links and reread.
 */
#include <string>
#include <vector>

#include "engine/services/LinkOpener.h"
#include "engine/services/Settings.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

namespace {

// Compares the formatted texts, so a difference that formatSettings does not write out goes
// unnoticed here.
bool sameSettings(const eng::Settings& a, const eng::Settings& b) {
    return eng::formatSettings(a) == eng::formatSettings(b);
}

}  // namespace

int settingsFile(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<eng::SettingsError> errors;
    eng::Settings s = eng::parseSettings(text, errors);
    if (!errors.empty()) {
        // One bad line must discard the good ones too; a partly applied file fails here.
        if (!sameSettings(s, eng::Settings{})) fail("a file with errors changed the settings", text);
        for (const eng::SettingsError& e : errors)
            if (e.line < 0 || e.message.empty()) fail("an error names no line or says nothing", text);
        return 0;
    }
    if (!eng::isGameId(s.primaryGameId) || !eng::isGameId(s.secondaryGameId)) fail("a bad game id was taken", text);
    for (const std::string* link : {&s.rateUsLink, &s.facebookLink, &s.twitterLink, &s.developerPageLink,
                                    &s.privacyPolicyLink, &s.instagramLink, &s.shareLink, &s.crossPromotionLink})
        if (!eng::LinkOpener::refusal(*link).empty()) fail("a link the opener refuses was taken", text);
    std::vector<eng::SettingsError> again;
    // The list starts empty, so an entry in it can only come from rereading the formatted text.
    eng::Settings reread = eng::parseSettings(eng::formatSettings(s), again);
    if (!again.empty() || !sameSettings(s, reread)) fail("the settings do not read back from their own text", text);
    return 0;
}

}  // namespace fuzz
