#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/ui/TextAnchor.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace eng

// The pieces the screens between levels are made of: a room seen through a camera
// behind a dimmed canvas, panels, labels and pill buttons, placed in canvas units of
// the 1280x720 reference with the bottom-left origin.
namespace content::monetization {

// The living room seen from its door, as the backdrop of a screen.
void buildBackdrop(eng::Scene& scene);

// A full-screen canvas with a dark veil over the room.
eng::GameObject& screenCanvas(eng::Scene& scene, const char* name);

// A rounded panel centred on `centre` in `parent`.
eng::Image& panel(eng::Scene& scene, eng::GameObject& parent, const char* name, eng::Vec2 centre, eng::Vec2 size,
                  eng::Color color);

// A label centred on `centre`; it lets presses through to what lies under it.
eng::Text& label(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& text, int size,
                 eng::Vec2 centre, eng::Vec2 box, eng::Color color = eng::Color::white(),
                 eng::TextAnchor align = eng::TextAnchor::MiddleCenter);

// A pill button with its caption (`caption`, when asked for, receives the label).
eng::Button& pillButton(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& text,
                        eng::Vec2 centre, eng::Vec2 size, eng::Color color, eng::Text** caption = nullptr);

}  // namespace content::monetization
