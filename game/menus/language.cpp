/*
 * Picks a hint by system language and writes it into a label once, at scene start. The choice sits
 * in a static function that needs no component or engine, so it can be called on its own.
 */
#include "game/menus/language.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/services/Device.h"

namespace game {

// The views point at string literals, so they stay valid for the whole run; start copies the text
// into the label.
std::string_view language::hintText(eng::Language systemLanguage) {
    using L = eng::Language;
    switch (systemLanguage) {
        case L::Spanish: return "Solo los disparos a la cabeza cuentan";
        case L::ChineseSimplified: return "只有爆头数";
        case L::ChineseTraditional: return "只有爆頭數";
        case L::French: return "seuls les headshots comptent";
        case L::Portuguese: return "Apenas tiros na caabeca contam.";
        case L::Japanese: return "ヘッドショットのみカウント";
        case L::Russian: return "только выстрелы в голову";
        case L::German: return "nur Kopfschüsse zählen";
        case L::Finnish: return "Vain headshots count";
        default: return "Only headshots count";
    }
}

void language::start() {
    const eng::Language system = eng::device(engine()).language();
    // Logged before the label is looked up, so the language is recorded even when no label is set.
    engine().log().info("This system is in " + std::string(eng::languageName(system)));
    if (eng::Text* t = Victory.get()) t->text = std::string(hintText(system));
}

}  // namespace game
