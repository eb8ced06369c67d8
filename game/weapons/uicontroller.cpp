/*
 * Writes the build index into the label once, at start, if a label is set.
 */
#include "game/weapons/uicontroller.h"

#include <string>

#include "engine/core/Scene.h"

namespace game {

void uicontroller::start() {
    if (eng::Text* t = scenetext.get()) t->text = "Level " + std::to_string(scene().buildIndex());
}

}  // namespace game
