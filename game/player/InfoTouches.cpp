/*
 * Prints the movementVector of two thumbpads into two texts on every update, for instance "x 0.50"
 * above "y -1.00".
 */
#include "game/player/InfoTouches.h"

#include <cstdio>

namespace game {

namespace {
// With the text or the stick missing nothing is written, so one side can be left unset without
// disturbing the other.
void show(eng::Text* text, const Thumbpad* stick) {
    if (!text || !stick) return;
    char buf[64];
    std::snprintf(buf, sizeof buf, "x %.2f\ny %.2f", static_cast<double>(stick->movementVector.x),
                  static_cast<double>(stick->movementVector.y));
    text->text = buf;
}
}  // namespace

void InfoTouches::reflect(eng::Reflector& r) {
    r.field("leftText", leftText);
    r.field("rightText", rightText);
    r.field("leftController", leftController);
    r.field("rightController", rightController);
}

void InfoTouches::update() {
    show(leftText.get(), leftController.get());
    show(rightText.get(), rightController.get());
}

}  // namespace game
