#include "game/menus/MenuFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

eng::Rect freeBeside(const eng::Screen& screen, std::span<const MenuButton> buttons, float aspect) {
    const float scale = menuScale(screen, buttons);
    std::vector<eng::Rect> rects;
    for (const MenuButton& b : buttons) rects.push_back(menuRect(screen, b, scale));
    return freeBeside(screen, std::span<const eng::Rect>(rects), aspect);
}

eng::Rect freeBeside(const eng::Screen& screen, std::span<const eng::Rect> buttons, float aspect) {
    if (buttons.empty() || aspect <= 0) return {};
    float right = 0, bottom = 0;
    for (const eng::Rect& r : buttons) {
        right = std::max(right, r.xMax());
        bottom = std::max(bottom, r.y + r.height);
    }
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height - std::clamp(screen.bottomInset, 0, screen.height));
    const eng::Rect beside{right + kMenuMargin, kMenuMargin, w - right - 2 * kMenuMargin, h - 2 * kMenuMargin};
    const eng::Rect below{kMenuMargin, bottom + kMenuMargin, w - 2 * kMenuMargin, h - bottom - 2 * kMenuMargin};
    // The height a figure of that aspect can have in a part.
    auto room = [aspect](const eng::Rect& r) {
        return r.width > 0 && r.height > 0 ? std::min(r.height, r.width / aspect) : 0.f;
    };
    const eng::Rect& best = room(beside) >= room(below) ? beside : below;
    return room(best) > 0 ? best : eng::Rect{};
}

void MenuFraming::reflect(eng::Reflector& r) {
    r.field("subject", subject);
    r.field("menu", menu);
    r.field("canvasButtons", canvasButtons);
    r.field("onlyUpright", onlyUpright);
    r.field("subjectHeight", subjectHeight);
    r.field("aspect", aspect);
    r.field("fill", fill);
}

namespace {

// Every point of the figure's meshes (arms, tail and all), in the world.
std::vector<eng::Vec3> pointsOf(const eng::GameObject& who) {
    std::vector<eng::Vec3> out;
    for (const eng::MeshRenderer* r : who.getComponentsInChildren<eng::MeshRenderer>()) {
        if (!r->mesh || !r->enabled()) continue;
        for (const eng::Vec3 v : r->mesh->positions) out.push_back(r->transform().transformPoint(v));
    }
    return out;
}

}  // namespace

void MenuFraming::lateUpdate() {
    eng::GameObject* who = subject.get();
    const GuiMenu* m = menu.get();
    const eng::GameObject* onCanvas = canvasButtons.get();
    eng::Camera* camera = getComponent<eng::Camera>();
    if (!who || (!m && !onCanvas) || !camera || camera->orthographic) return;
    const eng::Screen& screen = engine().screen();
    if (!placed_) {
        placedAt_ = transform().position();
        placedTurn_ = transform().rotation();
        placed_ = true;
    }
    if (onlyUpright && screen.width >= screen.height) {
        // Held on its side the scene's own view stands.
        transform().setPositionAndRotation(placedAt_, placedTurn_);
        if (baseFieldOfView_ > 0) camera->fieldOfView = baseFieldOfView_;
        return;
    }
    if (baseFieldOfView_ <= 0) baseFieldOfView_ = camera->fieldOfView;

    // The camera keeps looking at the subject from the side it was first placed on, so
    // the subject is always seen face on, wherever on the screen it stands.
    const eng::Vec3 feet = who->transform().position();
    if (!sideChosen_) {
        side_ = (transform().position() - (feet + eng::Vec3::up() * (subjectHeight / 2))).normalized();
        sideChosen_ = true;
    }
    eng::Vec3 across = eng::cross(eng::Vec3::up(), side_);
    across = across.length() > 1e-4f ? across.normalized() : eng::Vec3::right();

    // The subject's box across the view and up, in metres from its position.
    const std::vector<eng::Vec3> points = pointsOf(*who);
    float left = -aspect * subjectHeight / 2, right = -left, bottom = 0, top = subjectHeight;
    if (!points.empty()) {
        left = right = eng::dot(points[0] - feet, across);
        bottom = top = points[0].y - feet.y;
        for (const eng::Vec3 p : points) {
            const float x = eng::dot(p - feet, across), y = p.y - feet.y;
            left = std::min(left, x), right = std::max(right, x);
            bottom = std::min(bottom, y), top = std::max(top, y);
        }
        if (right - left > 0.01f && top - bottom > 0.01f) {
            subjectHeight = top - bottom;
            aspect = (right - left) / subjectHeight;
        }
    }

    eng::Rect part;
    if (m) {
        part = freeBeside(screen, m->kind().buttons, aspect);
    } else {
        std::vector<eng::Rect> rects;
        for (const eng::Button* b : onCanvas->getComponentsInChildren<eng::Button>()) {
            const auto* rt = b->getComponent<eng::RectTransform>();
            if (!rt || !b->gameObject().activeInHierarchy()) continue;
            const eng::Rect r = rt->screenRect();  // origin bottom-left
            rects.push_back({r.x, static_cast<float>(screen.height) - r.y - r.height, r.width, r.height});
        }
        part = freeBeside(screen, std::span<const eng::Rect>(rects), aspect);
    }
    if (part.width <= 1 || part.height <= 1) return;
    const eng::Vec3 middle = feet + across * ((left + right) / 2) + eng::Vec3::up() * ((bottom + top) / 2);
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float baseTanHalf = std::tan(baseFieldOfView_ * eng::kDegToRad * 0.5f);
    // How far the camera may stand from the subject before a wall of the room is in the
    // way (the subject's own moving bodies do not count).
    float room = std::numeric_limits<float>::infinity();
    if (eng::PhysicsWorld* physics = eng::PhysicsWorld::of(engine()))
        for (const eng::RaycastHit& hit : physics->raycastAll({middle, side_}, 1000))
            if (!hit.rigidbody) {
                room = std::max(hit.distance - 2 * camera->nearClip - 0.1f, 0.3f);
                break;
            }

    // Places the camera so that `middle` is seen at `aim` (pixels from the top-left
    // corner), `perMetre` pixels to the metre. Where the camera would stand behind a
    // wall, it stands before it and sees wider instead.
    auto place = [&](float perMetre, eng::Vec2 aim) {
        float tanHalf = baseTanHalf;
        eng::Vec3 towards;
        float distance = 0;
        for (int widen = 0; widen < 4; ++widen) {
            towards = {(2 * aim.x / w - 1) * tanHalf * camera->aspect(), (1 - 2 * aim.y / h) * tanHalf, 1};
            distance = h / (2 * tanHalf * perMetre) * towards.length();
            if (distance <= room * 1.001f) break;
            tanHalf *= distance / room;
        }
        camera->fieldOfView = 2 * std::atan(tanHalf) * eng::kRadToDeg;
        const eng::Vec3 eye = middle + side_ * std::min(distance, room);
        transform().setPositionAndRotation(eye,
                                           eng::Quat::lookRotation(middle - eye) *
                                               eng::Quat::fromTo(eng::Vec3::forward(), towards.normalized()).inverse());
    };
    const eng::Vec2 centre{part.x + part.width / 2, part.y + part.height / 2};
    float perMetre = std::min(part.width / (right - left), part.height / subjectHeight) * fill;
    eng::Vec2 aim = centre;
    place(perMetre, aim);
    // Seen off the middle of the screen the figure's depth widens it, and its nearer side
    // looks larger: twice the figure as placed is measured on screen and the size and aim
    // corrected, so that all of it fills `fill` of the part, in its middle.
    for (int pass = 0; pass < 2 && !points.empty(); ++pass) {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const eng::Vec3 p : points) {
            const eng::Vec3 seen = camera->worldToScreenPoint(p);
            if (seen.z <= 0) continue;
            x0 = std::min(x0, seen.x), x1 = std::max(x1, seen.x);
            y0 = std::min(y0, h - seen.y), y1 = std::max(y1, h - seen.y);
        }
        if (x1 - x0 < 1 || y1 - y0 < 1) break;
        const float k = std::min(part.width * fill / (x1 - x0), part.height * fill / (y1 - y0));
        perMetre *= k;
        aim = {centre.x - k * ((x0 + x1) / 2 - aim.x), centre.y - k * ((y0 + y1) / 2 - aim.y)};
        place(perMetre, aim);
    }
}

}  // namespace game
