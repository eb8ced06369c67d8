#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace content::ui {

// Puts on `o` a text in the style of every screen of the game: bold and shadowed, so it
// reads over a busy 3D view, and letting presses through to what lies under it (a
// button's title, a line over the play).
eng::Text& addCaption(eng::GameObject& o, const std::string& words, int fontSize, eng::TextAnchor align,
                      eng::Color color = eng::Color::white());

}  // namespace content::ui
