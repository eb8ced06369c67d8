/*
 * Defines three choosers over one table of eight scenes. buttonsOf() turns the table into two
 * button lists at compile time, one per label set, and each kind() pairs a list with its opening
 * and closing steps. Both lists therefore change together when a row is edited.
 */
#include "game/menus/Choosers.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/menus/SceneCatalogue.h"

namespace game {

namespace {

// Labels of the character chooser and of the monster chooser, on the same rectangles and
// scenes.
struct ChooserButton {
    int dx, dy;
    const char* scene;
    const char* characterLabel;
    const char* monsterLabel;
};

// Columns are 280 apart, the button width, so neighbours touch; rows are 145 apart with a height
// of 80, which leaves a gap of 65.
constexpr std::array<ChooserButton, 8> kChooser = {{
    {-280, -50, "_manmenu", "A man", "Monster"},
    {-280, 95, "_gorillamenu", "A gorilla", "Robot"},
    {0, -50, "_soldiermenu", "A soldier", "Zombie III"},
    {0, 95, "_horsemenu", "A horse", "Monster II"},
    {280, -50, "_knightmenu", "A knight", "Skeleton"},
    {280, 95, "_womanmenu", "A woman", "Zombie II"},
    {-560, -50, "_zombiemenu", "A zombie", "A zombie"},
    {-560, 95, "_alienmenu", "An alien", "An alien"},
}};

// The second row becomes "A gorilla" or "Robot" depending on the flag, and both load
// "_gorillamenu".
constexpr std::array<MenuButton, 8> buttonsOf(bool monsters) {
    std::array<MenuButton, 8> out{};
    for (size_t i = 0; i < kChooser.size(); ++i) {
        const ChooserButton& c = kChooser[i];
        out[i] = {monsters ? c.monsterLabel : c.characterLabel, c.dx, c.dy, 280, 80, c.scene};
    }
    return out;
}

constexpr std::array<MenuButton, 8> kCharacterButtons = buttonsOf(false);
constexpr std::array<MenuButton, 8> kMonsterButtons = buttonsOf(true);

// These masks are local to this source, so a change here does not reach the character menus.
constexpr unsigned kOpenAll =
    kStepPlayerLook | kStepCameraLook | kStepCrosshair | kStepBlur | kStepWeapons | kStepGui | kStepCursor;
constexpr unsigned kCloseAll = kStepCameraLook | kStepCrosshair | kStepBlur | kStepWeapons | kStepGui | kStepCursor;

}  // namespace

const MenuKind& buttonmenu::kind() const {
    static const MenuKind k{kCharacterButtons, kOpenAll, true, kCloseAll};
    return k;
}

// Has no opening steps, and closing touches only the gui and the cursor.
const MenuKind& menustartselectragdoll::kind() const {
    static const MenuKind k{kMonsterButtons, 0, false, kStepGui | kStepCursor};
    return k;
}

const MenuKind& menustartselectragdolltest::kind() const {
    static const MenuKind k{kMonsterButtons, 0, false, kStepGui | kStepCursor};
    return k;
}

void menustartselectragdolltest::reflectMoreOperations(eng::Reflector& r) {
    r.operation("robotmenu", this, &menustartselectragdolltest::robotmenu);
    r.operation("alienmenu", this, &menustartselectragdolltest::alienmenu);
}

void menustartselectragdolltest::robotmenu() {
    menu = false;
    engine().time().setTimeScale(1);
    engine().loadScene("_gorillamenu");
    menu_off();
}

// Goes to the test scene rather than "_alienmenu" and, unlike robotmenu(), leaves the time scale
// as it was.
void menustartselectragdolltest::alienmenu() { engine().loadScene(catalogue::kTestScene); }

}  // namespace game
