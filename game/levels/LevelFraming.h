#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace game {

class KVFPSControllerFree;

// Frames a level's opening view on any screen. Put on the object of the level's camera:
//   - While the screen is narrower than `minHorizontalFov` degrees at the camera's built
//     field of view (a phone held upright sees a third of what a wide screen sees), the
//     vertical field of view widens until the view spans that much across, never past
//     `maxFieldOfView`. A wide screen keeps the built view. Followed every frame, so
//     turning the phone widens or narrows it again.
//   - At the first frame, when a `targets` object (the box round its meshes) reaches past
//     the screen's margin or its middle lies under a button of the `clearOf` canvases, the
//     `walker` turns (yaw, then a little pitch) by the least that shows every target whole
//     and clear of them, so a level whose goal is to hit something opens with it in sight.
//     A screen turned before the player has turned the view frames it again.
class LevelFraming : public eng::ComponentOf<LevelFraming> {
public:
    eng::Handle<KVFPSControllerFree> walker;
    std::vector<eng::Handle<eng::GameObject>> targets;
    std::vector<eng::Handle<eng::GameObject>> clearOf;  // canvases whose buttons cover the view
    float minHorizontalFov = 60;
    float maxFieldOfView = 80;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void lateUpdate() override;

    // The vertical field of view that spans at least `minHorizontalFov` across at `aspect`
    // (width over height), starting from `built` and never past `maxFieldOfView`.
    float fieldOfViewFor(float built, float aspect) const;

private:
    void widen();
    void aim();
    // Whether every target shows whole inside the screen's margin, its middle clear of the buttons, with
    // the walker's view turned by `yaw` and `pitch` degrees more than it is.
    bool targetsClear(float yaw, float pitch, const std::vector<eng::Rect>& covered) const;
    // The screen rectangles of the buttons of `clearOf`, each grown by the margin.
    std::vector<eng::Rect> buttonRects() const;
    float margin() const;  // pixels kept clear along the screen's edges and round buttons

    float builtFieldOfView_ = 60;
    bool aimed_ = false;
    int aimedWidth_ = 0, aimedHeight_ = 0;  // the screen it was framed for
    int seenWidth_ = 0, seenHeight_ = 0;    // the screen at the last frame
    float builtYaw_ = 0, builtPitch_ = 0;   // the walker's look as built
    float aimedYaw_ = 0, aimedPitch_ = 0;   // and as framed
};

}  // namespace game
