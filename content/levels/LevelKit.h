#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/ui/TextAnchor.h"

namespace eng {
class AudioSource;
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace eng

// The screen pieces the level scenes are made of: captions, buttons, full-screen pictures
// and sound sources, laid out on the 1280x720 reference canvas.
namespace content::levels {

// A canvas object drawn above the sandbox's own (the weapons sit at order 3).
eng::GameObject& levelCanvas(eng::Scene& scene, const char* name, int sortOrder = 5);

eng::Text& caption(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& text, int size,
                   eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 box,
                   eng::TextAnchor align = eng::TextAnchor::MiddleCenter, eng::Color color = eng::Color::white());

// A rounded button with its title; `anchor` is also its pivot.
eng::Button& button(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& title,
                    eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size, eng::Color color, int fontSize = 22);

// A full-screen tinted picture with a big title and a smaller line under it, inactive
// until something shows it.
eng::GameObject& picture(eng::Scene& scene, eng::GameObject& canvas, const char* name, const std::string& title,
                         const std::string& line, eng::Color tint);

// A sound source that plays `clip` each time it is switched on (enabled); off to start.
eng::AudioSource& switchedSound(eng::GameObject& object, const char* clip, float volume = 1);

// On a phone held upright, `widget` (of the canvas `canvasObject`) moves to `position`
// with `size`, anchored and pivoted at `anchor`, out of the way of the weapon buttons; on
// a wide screen it stays where it was built.
void placeUpright(eng::GameObject& canvasObject, eng::GameObject& widget, eng::Vec2 anchor, eng::Vec2 position,
                  eng::Vec2 size);

// A dark rounded plate on `canvasObject`, shown only on a phone held upright, at
// `position` with `size` from the top left, for captions that lie over the middle of the
// view there. Made before the captions it lies under, so they draw over it.
eng::GameObject& uprightPlate(eng::Scene& scene, eng::GameObject& canvasObject, const char* name, eng::Vec2 position,
                              eng::Vec2 size);

// An object with only a position and a turn: a place a scene puts things.
eng::GameObject& marker(eng::Scene& scene, const char* name, eng::Vec3 at, eng::Quat turn = eng::Quat::identity());

}  // namespace content::levels
