#include "game/levels/LevelFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/KVFPSControllerFree.h"

namespace game {

namespace {

// How far the opening view may turn to show a target: a quarter turn to either side and
// a little up or down, so the men of the level stay in the picture where they can.
constexpr int kMaxYaw = 90;
constexpr int kMaxPitch = 20;

struct Box {
    eng::Vec3 lo, hi;
    eng::Vec3 corner(int i) const { return {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}; }
};

// The box round everything drawn of `o` and below it, in the world; its position when
// nothing is drawn.
Box boundsOf(const eng::GameObject& o) {
    constexpr float kFar = std::numeric_limits<float>::max();
    eng::Vec3 lo{kFar, kFar, kFar}, hi{-kFar, -kFar, -kFar};
    bool any = false;
    for (const eng::MeshRenderer* r : o.getComponentsInChildren<eng::MeshRenderer>()) {
        if (!r->mesh || !r->enabled() || r->mesh->positions.empty()) continue;
        const Box local{r->mesh->boundsMin(), r->mesh->boundsMax()};
        for (int corner = 0; corner < 8; ++corner) {
            const eng::Vec3 p = r->transform().transformPoint(local.corner(corner));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        any = true;
    }
    if (!any) lo = hi = o.transform().position();
    return {lo, hi};
}

eng::Quat lookTurn(float yaw, float pitch) {
    return eng::Quat::angleAxis(yaw, eng::Vec3::up()) * eng::Quat::angleAxis(pitch, eng::Vec3::left());
}

}  // namespace

void LevelFraming::reflect(eng::Reflector& r) {
    r.field("walker", walker);
    r.field("targets", targets);
    r.field("clearOf", clearOf);
    r.field("minHorizontalFov", minHorizontalFov);
    r.field("maxFieldOfView", maxFieldOfView);
}

void LevelFraming::start() {
    if (const auto* camera = getComponent<eng::Camera>()) builtFieldOfView_ = camera->fieldOfView;
}

void LevelFraming::lateUpdate() {
    widen();
    // After the first frame's starts, so every canvas has taken its place for this screen;
    // again when the screen turns before the player has turned the view himself, a frame
    // later, once the canvases have laid themselves out for the new screen.
    const eng::Screen& screen = engine().screen();
    KVFPSControllerFree* w = walker.get();
    const bool untouched = w && w->rotationX == aimedYaw_ && w->rotationY == aimedPitch_;
    const bool settled = screen.width == seenWidth_ && screen.height == seenHeight_;
    seenWidth_ = screen.width;
    seenHeight_ = screen.height;
    if (!aimed_ || (untouched && settled && (screen.width != aimedWidth_ || screen.height != aimedHeight_))) {
        if (aimed_) {
            w->rotationX = builtYaw_;
            w->rotationY = builtPitch_;
        } else if (w) {
            builtYaw_ = w->rotationX;
            builtPitch_ = w->rotationY;
        }
        aim();
        aimed_ = true;
        aimedWidth_ = screen.width;
        aimedHeight_ = screen.height;
        if (w) {
            aimedYaw_ = w->rotationX;
            aimedPitch_ = w->rotationY;
        }
    }
}

float LevelFraming::fieldOfViewFor(float built, float aspect) const {
    if (aspect <= 0) return built;
    const float halfAcross = std::tan(minHorizontalFov * 0.5f * eng::kDegToRad);
    const float needed = 2 * std::atan(halfAcross / aspect) * eng::kRadToDeg;
    return std::max(built, std::min(needed, maxFieldOfView));
}

void LevelFraming::widen() {
    if (auto* camera = getComponent<eng::Camera>(); camera && !camera->orthographic)
        camera->fieldOfView = fieldOfViewFor(builtFieldOfView_, camera->aspect());
}

float LevelFraming::margin() const {
    const eng::Screen& screen = engine().screen();
    return 0.08f * static_cast<float>(std::min(screen.width, screen.height));
}

std::vector<eng::Rect> LevelFraming::buttonRects() const {
    const float m = margin();
    std::vector<eng::Rect> covered;
    for (const auto& canvas : clearOf) {
        const eng::GameObject* c = canvas.get();
        if (!c || !c->activeInHierarchy()) continue;
        for (const eng::Button* b : c->getComponentsInChildren<eng::Button>()) {
            const auto* plate = b->getComponent<eng::Image>();
            const auto* rt = b->getComponent<eng::RectTransform>();
            if (!rt || (plate && !plate->enabled())) continue;
            const eng::Rect r = rt->screenRect();
            covered.push_back({r.x - m, r.y - m, r.width + 2 * m, r.height + 2 * m});
        }
    }
    return covered;
}

bool LevelFraming::targetsClear(float yaw, float pitch, const std::vector<eng::Rect>& covered) const {
    const KVFPSControllerFree* w = walker.get();
    auto* camera = getComponent<eng::Camera>();
    if (!w || !camera) return false;
    const eng::Screen& screen = engine().screen();
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    const float m = margin();

    eng::Transform& view = camera->transform();
    const eng::Quat was = view.localRotation();
    view.setLocalRotation(lookTurn(w->rotationX + yaw, std::clamp(w->rotationY + pitch, -80.f, 80.f)));
    auto onScreen = [&](eng::Vec3 p) {
        return p.z > camera->nearClip && p.x >= m && p.x <= width - m &&
               p.y >= static_cast<float>(screen.bottomInset) + m && p.y <= height - m;
    };
    bool clear = true;
    for (const auto& target : targets) {
        const eng::GameObject* t = target.get();
        if (!t) continue;
        const Box box = boundsOf(*t);
        for (int corner = 0; corner < 8 && clear; ++corner)
            clear = onScreen(camera->worldToScreenPoint(box.corner(corner)));
        const eng::Vec3 p = camera->worldToScreenPoint((box.lo + box.hi) * 0.5f);
        clear = clear && std::none_of(covered.begin(), covered.end(), [&](const eng::Rect& r) {
                    return p.x > r.x && p.x < r.xMax() && p.y > r.y && p.y < r.y + r.height;
                });
        if (!clear) break;
    }
    view.setLocalRotation(was);
    return clear;
}

void LevelFraming::aim() {
    KVFPSControllerFree* w = walker.get();
    auto* camera = getComponent<eng::Camera>();
    if (!w || !camera || targets.empty()) return;
    const std::vector<eng::Rect> covered = buttonRects();
    if (targetsClear(0, 0, covered)) {
        camera->transform().setLocalRotation(lookTurn(w->rotationX, w->rotationY));
        return;
    }
    // The least turn that shows them, a degree of pitch counting as two of yaw: looking
    // up or down loses more of the level than looking aside.
    float bestCost = std::numeric_limits<float>::max();
    int bestYaw = 0, bestPitch = 0;
    for (int yaw = -kMaxYaw; yaw <= kMaxYaw; ++yaw)
        for (int pitch = -kMaxPitch; pitch <= kMaxPitch; ++pitch) {
            const float cost = static_cast<float>(yaw * yaw + 4 * pitch * pitch);
            if (cost >= bestCost || !targetsClear(static_cast<float>(yaw), static_cast<float>(pitch), covered))
                continue;
            bestCost = cost;
            bestYaw = yaw;
            bestPitch = pitch;
        }
    if (bestCost == std::numeric_limits<float>::max()) return;
    w->rotationX += static_cast<float>(bestYaw);
    w->rotationY = std::clamp(w->rotationY + static_cast<float>(bestPitch), -80.f, 80.f);
    // At once: the walker would otherwise swing the view round over the first second.
    camera->transform().setLocalRotation(lookTurn(w->rotationX, w->rotationY));
}

}  // namespace game
