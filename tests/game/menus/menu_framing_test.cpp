// A character's menu scene shows the character beside its buttons, not behind them, on a
// wide screen, a phone held upright and under the advert banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CharacterMenus.h"
#include "game/menus/MenuFraming.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

namespace catalogue = game::catalogue;

// Points on the edge count as inside. The rectangle and the point must use the same origin; the
// callers here measure both from the top-left corner.
bool inside(const eng::Rect& r, eng::Vec2 p) {
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.y + r.height;
}

// Projects the character's meshes to the screen and compares the points with the free part and
// with each button. It builds a new world for each pair of screen size and character, so no camera
// position carries over from one to the next.
TEST(MenuFraming, EveryCharacterStandsClearOfItsMenuOnEveryScreen) {
    struct Size {
        int width, height, banner;
    };
    for (const Size size : {Size{1280, 720, 0}, Size{390, 844, 0}, Size{1280, 720, 56}, Size{1920, 1080, 0}})
        for (int c = 0; c < catalogue::kCharacters; ++c) {
            MenuWorld world(catalogue::kCharacterMenus[c], {}, size.width, size.height);
            eng::Screen& screen = world.engine.screen();
            // The banner's height is set after the scene has been built, so the frames that follow
            // let the framing take it in before anything is measured.
            screen.bottomInset = size.banner;
            world.frames(3);
            SCOPED_TRACE(std::string(catalogue::kCharacterMenus[c]) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height) + (size.banner ? " under a banner" : ""));
            const auto* framing = world.scene().findComponent<game::MenuFraming>();
            ASSERT_NE(framing, nullptr);
            const eng::Camera* camera = eng::Camera::main(world.scene());
            ASSERT_NE(camera, nullptr);
            const auto buttons = game::characterMenuButtons(static_cast<catalogue::Character>(c));
            // Worked out with the framing's own aspect and the same buttons, so the test measures
            // against the part of the screen the camera is meant to fill.
            const eng::Rect part = game::freeBeside(screen, buttons, framing->aspect);
            // Stops here if hardly any room is left, since the fill ratios below divide by the
            // size of this part.
            ASSERT_GT(part.height, 100);

            // The whole body, arms and tail too, is on screen beside the buttons: every
            // point of its meshes lies in the free part, give or take the margin.
            const float scale = game::menuScale(screen, buttons);
            // The running bounds start far outside the screen, so the first point replaces them.
            // worst starts at 0 and therefore stays 0 when the whole body is inside.
            float worst = 0, left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
            int onAButton = 0;
            for (const eng::MeshRenderer* r : world.scene().findComponents<eng::MeshRenderer>()) {
                if (!r->mesh || !r->gameObject().activeInHierarchy()) continue;
                bool ofSubject = false;
                // Walks from the renderer's object up through its parents. The mesh counts as part
                // of the character when the subject is that object or one of its ancestors;
                // furniture and walls reach the root without meeting it.
                for (const eng::GameObject* o = &r->gameObject(); o; o = o->transform().parent())
                    ofSubject = ofSubject || o == framing->subject.get();
                if (!ofSubject) continue;
                for (const eng::Vec3 v : r->mesh->positions) {
                    const eng::Vec3 p = camera->worldToScreenPoint(r->transform().transformPoint(v));
                    // worldToScreenPoint counts y from the bottom and the menu's rectangles count
                    // it from the top. On a screen 720 high a p.y of 700 becomes 20.
                    const eng::Vec2 seen{p.x, static_cast<float>(screen.height) - p.y};
                    // A point behind the camera can still project to a pixel that looks right, so
                    // its depth is checked too.
                    EXPECT_GT(p.z, 0);
                    // Each term is how far the point lies beyond one side of the part and is
                    // negative when it lies within. A point 3 pixels left of part.x gives 3, and
                    // the largest value over all points is kept.
                    worst = std::max({worst, part.x - seen.x, seen.x - part.xMax(), part.y - seen.y,
                                      seen.y - (part.y + part.height)});
                    left = std::min(left, seen.x), right = std::max(right, seen.x);
                    top = std::min(top, seen.y), bottom = std::max(bottom, seen.y);
                    for (const game::MenuButton& b : buttons)
                        if (inside(game::menuRect(screen, b, scale), seen)) ++onAButton;
                }
            }
            EXPECT_LE(worst, game::kMenuMargin) << "a part of the body lies this many pixels outside";
            // The margin allowed above does not apply here: not one mesh point may fall on a
            // button.
            EXPECT_EQ(onAButton, 0);
            // The camera sees it from inside the room, with no wall in between.
            const eng::Vec3 eye = camera->transform().position();
            // Aims one unit above the subject's position, at the body rather than at the floor it
            // stands on.
            const eng::Vec3 chest = framing->subject->transform().position() + eng::Vec3::up();
            // The ray ends at the chest, so the wall behind the character is not reached. All hits
            // along it are looked at: one with a rigidbody may be the character's own body and
            // passes, while one without is taken for a fixed wall.
            for (const eng::RaycastHit& hit :
                 eng::PhysicsWorld::of(world.engine)
                     ->raycastAll({eye, (chest - eye).normalized()}, (chest - eye).length()))
                EXPECT_NE(hit.rigidbody, nullptr) << "a wall stands between the camera and the character";
            // It fills the part across or down, as large as the part allows, and in the middle.
            EXPECT_GT(std::max((right - left) / part.width, (bottom - top) / part.height), 0.7f);
            // The middle of the body's bounds may be off by a tenth of the part's size: in a part
            // 400 pixels wide, up to 40 pixels to either side.
            EXPECT_NEAR((left + right) / 2, part.x + part.width / 2, part.width * 0.1f);
            EXPECT_NEAR((top + bottom) / 2, part.y + part.height / 2, part.height * 0.1f);
        }
}

}  // namespace

namespace {

// The main menu's canvas buttons, in pixels from the top-left corner.
std::vector<eng::Rect> canvasButtonRects(MenuWorld& world) {
    std::vector<eng::Rect> out;
    const float h = static_cast<float>(world.engine.screen().height);
    for (const eng::Button* b : world.scene().findComponents<eng::Button>()) {
        // Hidden panels keep their buttons in the scene, and counting those would report overlaps
        // with buttons the player can't see.
        if (!b->gameObject().activeInHierarchy()) continue;
        const eng::Rect r = b->getComponent<eng::RectTransform>()->screenRect();
        // screenRect has its y at the lower edge, counted from the bottom, so the height comes off
        // as well to get the top edge. With h = 720, y = 100 and a height of 50, the top lies at
        // 570.
        out.push_back({r.x, h - r.y - r.height, r.width, r.height});
    }
    return out;
}

TEST(MenuFraming, OnAnUprightPhoneTheMainMenuManStandsBelowTheButtonsAndOnItsSideTheViewStays) {
    MenuWorld wide(game::catalogue::kStartMenu);
    const eng::Camera* camera = eng::Camera::main(wide.scene());
    // Taken before the three frames below, so that the check after them shows the framing leaves
    // the placed view alone on a wide screen.
    const eng::Vec3 placed = camera->transform().position();
    wide.frames(3);
    EXPECT_NEAR((camera->transform().position() - placed).length(), 0, 1e-4f);
    // On its side the man stands clear of the buttons too, from his shoes to his hair
    // and from shoulder to shoulder, rather than behind PLAY.
    {
        const auto* framing = wide.scene().findComponent<game::MenuFraming>();
        ASSERT_NE(framing, nullptr);
        const std::vector<eng::Rect> buttons = canvasButtonRects(wide);
        const eng::Vec3 feet = framing->subject->transform().position();
        // A quarter of a unit to each side along the subject's own right, so the sampled points
        // follow its shoulders whichever way it faces. With three heights this makes nine points.
        const eng::Vec3 across = framing->subject->transform().right() * 0.25f;
        for (const float up : {0.02f, 0.5f, 1.0f})
            for (const float side : {-1.f, 0.f, 1.f}) {
                const eng::Vec3 p =
                    camera->worldToScreenPoint(feet + eng::Vec3::up() * (up * framing->subjectHeight) + across * side);
                // The numbers 720 and 1280 here are the size MenuWorld is built with when none is
                // given, and have to change along with it.
                const eng::Vec2 seen{p.x, 720 - p.y};
                SCOPED_TRACE("wide, at " + std::to_string(up) + " of his height, side " + std::to_string(side));
                EXPECT_TRUE(inside({0, 0, 1280, 720}, seen));
                for (const eng::Rect& r : buttons) EXPECT_FALSE(inside(r, seen));
            }
    }

    MenuWorld phone(game::catalogue::kStartMenu, {}, 390, 844);
    phone.frames(3);
    const auto* framing = phone.scene().findComponent<game::MenuFraming>();
    ASSERT_NE(framing, nullptr);
    const eng::Camera* phoneCamera = eng::Camera::main(phone.scene());
    const std::vector<eng::Rect> buttons = canvasButtonRects(phone);
    // With few or no buttons found, the overlap checks below would pass without testing much.
    ASSERT_GE(buttons.size(), 9u);
    const eng::Vec3 feet = framing->subject->transform().position();
    // Three points up the middle of the body, just inside its lower and upper ends. They are
    // measured from the subject's position, which is taken to be at its feet.
    for (const float up : {0.05f, 0.5f, 0.95f}) {
        const eng::Vec3 p = phoneCamera->worldToScreenPoint(feet + eng::Vec3::up() * (up * framing->subjectHeight));
        const eng::Vec2 seen{p.x, 844 - p.y};
        SCOPED_TRACE("at " + std::to_string(up) + " of its height");
        EXPECT_TRUE(inside({0, 0, 390, 844}, seen));
        // Checked against each button, so the man may stand in any free place on the screen, but
        // not behind a button.
        for (const eng::Rect& r : buttons) EXPECT_FALSE(inside(r, seen));
    }
}

}  // namespace
