#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Rect.h"
#include "game/menus/GuiMenu.h"
#include "game/menus/MenuLayout.h"

namespace game {

// The largest part of the screen an immediate-GUI menu leaves free for a standing figure
// `aspect` times as wide as it is tall: the strip to the right of the menu's buttons or
// the one below them, above the banner strip, kMenuMargin from every edge. In pixels from
// the top-left corner; empty when the buttons leave no room.
eng::Rect freeBeside(const eng::Screen& screen, std::span<const MenuButton> buttons, float aspect);
// The same beside buttons already placed on screen (pixels from the top-left corner).
eng::Rect freeBeside(const eng::Screen& screen, std::span<const eng::Rect> buttons, float aspect);

// Keeps a menu scene's character in sight beside its menu instead of behind the buttons.
// On the camera it sits on: every frame it places and turns the camera so that `subject`
// stands in the middle of the part of the screen `menu` leaves free (freeBeside),
// filling `fill` of it, seen face on from the side the camera first stood on. Every frame
// the subject is measured from all its meshes (a gorilla's arms, a horse's long body):
// `subjectHeight` and `aspect` (width over height) become its measured size; they are
// the size assumed for a subject without meshes, standing on its object's position.
// Where the room is too small to step back that far, the camera stays before the wall
// and widens its field of view instead.
class MenuFraming : public eng::ComponentOf<MenuFraming> {
public:
    eng::Handle<eng::GameObject> subject;
    eng::Handle<GuiMenu> menu;
    // Without `menu`: the menu is the active canvas buttons under this object.
    eng::Handle<eng::GameObject> canvasButtons;
    // Frames only on a screen held upright (taller than wide); on one held on its side the
    // camera stands where the scene placed it.
    bool onlyUpright = false;
    float subjectHeight = 1.8f;
    float aspect = 0.45f;
    float fill = 0.85f;

    void reflect(eng::Reflector& r) override;
    void lateUpdate() override;

private:
    eng::Vec3 side_;             // from the subject towards the camera
    float baseFieldOfView_ = 0;  // the camera's own; widened only where a wall is near
    eng::Vec3 placedAt_;         // where the scene placed the camera
    eng::Quat placedTurn_;
    bool placed_ = false;
    bool sideChosen_ = false;
};

}  // namespace game
