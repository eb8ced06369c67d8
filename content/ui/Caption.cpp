/*
 * Adds a text component to an object, sets its words and look in one go, and returns it so the
 * caller can adjust it further.
 */
#include "content/ui/Caption.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace content::ui {

eng::Text& addCaption(eng::GameObject& o, const std::string& words, int fontSize, eng::TextAnchor align,
                      eng::Color color) {
    auto& t = o.addComponent<eng::Text>();
    t.text = words;
    t.fontSize = fontSize;
    t.bold = true;
    t.shadow = true;
    t.alignment = align;
    t.color = color;
    t.raycastTarget = false;
    return t;
}

}  // namespace content::ui
