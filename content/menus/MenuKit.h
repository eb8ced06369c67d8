#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/ui/TextAnchor.h"
#include "game/menus/MenuLayout.h"

namespace eng {
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace eng

// The pieces the menu scenes and the sandbox overlays are built from: canvases, big
// rounded phone-style buttons, titles, the look of the immediate-GUI menus and the
// camera rig the menus switch (mouse look, crosshair, blur).
namespace content::menus {

// A canvas over the whole screen, laid out for 1280x720.
eng::GameObject& canvas(eng::Scene& scene, const char* name, int sortOrder);

struct Place {
    eng::Vec2 anchor{0.5f, 0.5f};  // fraction of the parent, also the pivot
    eng::Vec2 position;            // offset from the anchor, canvas units, y up
    eng::Vec2 size{300, 90};
};

// A rounded button with a centred bold label. Its object is the button's object.
eng::Button& button(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& label,
                    const Place& place, eng::Color color, int fontSize = 30);
eng::Text& text(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& words,
                const Place& place, int fontSize, eng::TextAnchor align = eng::TextAnchor::MiddleCenter,
                eng::Color color = eng::Color::white());
// A translucent rounded panel (behind a group of buttons or a paragraph).
eng::GameObject& panel(eng::Scene& scene, eng::GameObject& parent, const char* name, const Place& place,
                       eng::Color color);

// The skin of the immediate-GUI menus: big bold labels on saturated buttons.
game::GuiSkinPtr menuSkin(eng::Color button);

// A still camera for a menu scene, looking from `eye` at `target`, with what the menus
// switch: a disabled mouse look on "Player" and on "MainCamera", a disabled crosshair and
// a disabled blur on "MainCamera".
eng::GameObject& menuCamera(eng::Scene& scene, eng::Vec3 eye, eng::Vec3 target, float fieldOfView = 50);

// Colours of the menus, one per kind of action.
namespace colors {
inline const eng::Color kPlay = eng::Color::rgb(236, 92, 44);
inline const eng::Color kGo = eng::Color::rgb(60, 168, 84);
inline const eng::Color kInfo = eng::Color::rgb(52, 120, 214);
inline const eng::Color kBack = eng::Color::rgb(70, 74, 86);
inline const eng::Color kTitle = eng::Color::rgb(255, 214, 64);
}  // namespace colors

}  // namespace content::menus
