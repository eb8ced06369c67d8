/*
 * Draws a button menu, reacts to its presses and switches the player's view over as the menu opens
 * and closes. What differs between menus comes from kind(), whose step bits runSteps turns into
 * calls on the scene. Enabled menus register themselves, and shownMenu searches those of one scene
 * for the first with `menu` set.
 */
#include "game/menus/GuiMenu.h"

#include "engine/core/EnabledInScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Gui.h"
#include "game/menus/ViewSwitches.h"

namespace game {

void GuiMenu::reflect(eng::Reflector& r) {
    r.field("menu", menu);
    r.field("weapons", weapons);
    r.field("gui", gui);
    reflectMoreFields(r);
    r.operation("menu_off", this, &GuiMenu::menu_off);
    if (kind().openSteps != 0) r.operation("menu_on", this, &GuiMenu::menu_on);
    reflectMoreOperations(r);
}

void GuiMenu::onGUI() {
    // `menu` is passed by value, so clearing it in the callback does not keep the remaining
    // buttons from being drawn in this pass.
    drawMenu(engine().screen(), kind().buttons, customSkin.get(), passSkin_, menu, [this](const MenuButton& b) {
        menu = false;
        engine().time().setTimeScale(1);
        engine().loadScene(b.scene);
        menu_off();
    });
}

void GuiMenu::menu_off() { runSteps(kind().closeSteps, false); }

void GuiMenu::close() {
    menu = false;
    engine().time().setTimeScale(1);
    menu_off();
}

void GuiMenu::onEnable() { eng::EnabledInScene<GuiMenu>::add(*this); }

void GuiMenu::onDisable() { eng::EnabledInScene<GuiMenu>::remove(*this); }

GuiMenu* shownMenu(const eng::Scene& scene) {
    for (GuiMenu* m : eng::EnabledInScene<GuiMenu>::of(scene))
        if (m->menu) return m;
    return nullptr;
}

void GuiMenu::menu_on() {
    const MenuKind& k = kind();
    if (k.openSteps == 0) return;
    // After a failed step the menu stays hidden and time keeps its scale, though the steps already
    // run are not undone.
    if (!runSteps(k.openSteps, true)) return;
    if (k.openShowsAndFreezes) {
        menu = true;
        engine().time().setTimeScale(0);
    }
}

bool GuiMenu::runSteps(unsigned steps, bool opening) {
    eng::Scene& s = scene();
    const bool closing = !opening;
    // Each bit is tested first, so an unselected step cannot fail: opening with steps 9 only turns
    // the player's look off and the blur on.
    if ((steps & kStepPlayerLook) && !view::setMouseLook(s, "Player", closing)) return false;
    if ((steps & kStepCameraLook) && !view::setMouseLook(s, "MainCamera", closing)) return false;
    if ((steps & kStepCrosshair) && !view::setCrosshair(s, "MainCamera", closing)) return false;
    if ((steps & kStepBlur) && !view::setBlur(s, "MainCamera", opening)) return false;
    if (steps & kStepWeapons) view::setActive(weapons, closing);
    if (steps & kStepGui) view::setActive(gui, true);
    if (steps & kStepCursor) view::showCursor(engine(), true);
    return true;
}

}  // namespace game
