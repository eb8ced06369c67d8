#include "game/menus/MenuFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"

namespace game {

eng::Rect freeBeside(const eng::Screen& screen, std::span<const MenuButton> buttons, float aspect) {
    if (buttons.empty() || aspect <= 0) return {};
    const float scale = menuScale(screen, buttons);
    float right = 0, bottom = 0;
    for (const MenuButton& b : buttons) {
        const eng::Rect r = menuRect(screen, b, scale);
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
    r.field("subjectHeight", subjectHeight);
    r.field("aspect", aspect);
    r.field("fill", fill);
}

void MenuFraming::lateUpdate() {
    eng::GameObject* who = subject.get();
    const GuiMenu* m = menu.get();
    const eng::Camera* camera = getComponent<eng::Camera>();
    if (!who || !m || !camera || camera->orthographic) return;
    const eng::Screen& screen = engine().screen();
    const eng::Rect part = freeBeside(screen, m->kind().buttons, aspect);
    const float figure = std::min(part.height, part.width / aspect) * fill;
    if (figure <= 1) return;

    const eng::Vec3 middle = who->transform().position() + eng::Vec3::up() * (subjectHeight / 2);
    // The camera keeps looking at the subject from the side it was first placed on, so
    // the subject is always seen face on, wherever on the screen it stands.
    if (!sideChosen_) {
        side_ = (transform().position() - middle).normalized();
        sideChosen_ = true;
    }
    // The direction, in the camera's own axes, of the part's centre (the camera's screen
    // has y up), and the depth at which the subject is `figure` pixels tall.
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float tanHalf = std::tan(camera->fieldOfView * eng::kDegToRad * 0.5f);
    const float nx = 2 * (part.x + part.width / 2) / w - 1;
    const float ny = 1 - 2 * (part.y + part.height / 2) / h;
    const eng::Vec3 towards{nx * tanHalf * camera->aspect(), ny * tanHalf, 1};
    const float depth = subjectHeight * h / (2 * tanHalf * figure);
    const eng::Vec3 eye = middle + side_ * (depth * towards.length());
    const eng::Quat facing =
        eng::Quat::lookRotation(middle - eye) * eng::Quat::fromTo(eng::Vec3::forward(), towards.normalized()).inverse();
    transform().setPositionAndRotation(eye, facing);
}

}  // namespace game
