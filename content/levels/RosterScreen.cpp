// The roster screens of the level sequence: one locked reward ragdoll at a time on a
// lawn, a button to see the next one, one to unlock it for a video, and the way on.
#include "content/characters/Cast.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/LevelKit.h"
#include "content/rooms/Rooms.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelFraming.h"
#include "game/levels/levelchange.h"
#include "game/levels/ragdoll_spawner.h"

namespace content::levels {

void buildRosterScreen(eng::Scene& scene) {
    using eng::Color;
    eng::GameObject& park = buildPark(scene);
    eng::GameObject* ragdollSpot = park.transform().find("Ragdoll spot");
    const eng::Vec3 stage = ragdollSpot ? ragdollSpot->transform().position() : eng::Vec3{0, 0, -4.5f};

    eng::GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition(stage + eng::Vec3{0, 1.5f, -3.0f});
    cam.transform().lookAt(stage + eng::Vec3{0, 0.4f, 0});
    cam.addComponent<eng::Camera>().fieldOfView = 55;
    // Held upright, the view widens so the ragdoll lying on the lawn shows from head to feet.
    cam.addComponent<game::LevelFraming>().maxFieldOfView = 90;

    // The roster stands half a metre up, so the ragdoll drops onto the lawn in its turn.
    eng::GameObject& rosterObject = marker(scene, "Roster", stage + eng::Vec3{0, 0.5f, 0});
    auto& roster = rosterObject.addComponent<game::ragdoll_spawner>();
    for (int slot = 0; slot < cast::kRosterRagdolls; ++slot)
        roster.ragdolls_array.emplace_back(&cast::buildRosterRagdoll(scene.templates(), slot));

    eng::GameObject& hud = levelCanvas(scene, "Roster HUD", 4);
    eng::Text& title = caption(scene, hud, "Title", "NEW RAGDOLL", 54, {0.5f, 1}, {0, -24}, {900, 70});
    eng::Text& line =
        caption(scene, hud, "Line", "Watch a video to add this ragdoll to the ragdoll thrower for good", 22, {0.5f, 1},
                {0, -92}, {1000, 36}, eng::TextAnchor::MiddleCenter, Color::rgb(190, 230, 255));
    eng::Button& reward = button(scene, hud, "RewardButton", "GET IT (VIDEO)", {0.5f, 0}, {170, 40}, {300, 80},
                                 Color{0.65f, 0.35f, 0.05f, 0.95f}, 26);
    eng::Button& change = button(scene, hud, "ChangeButton", "ANOTHER ONE", {0.5f, 0}, {-170, 40}, {300, 80},
                                 Color{0.15f, 0.35f, 0.75f, 0.95f}, 26);
    roster.reward_button = &reward;
    change.onClick.add(&roster, &game::ragdoll_spawner::Change_ragdolls);

    // A player who wants no ragdoll moves on as on any level.
    eng::GameObject& changerObject = scene.createObject("LevelChanger");
    auto& changer = changerObject.addComponent<game::levelchange>();
    const eng::Color panel{0.12f, 0.12f, 0.14f, 0.8f};
    eng::Button& back = button(scene, hud, "PreviousLevel", "< BACK", {0, 0}, {24, 40}, {170, 70}, panel);
    back.onClick.add(&changer, &game::levelchange::previous_sceneload);
    eng::Button& next = button(scene, hud, "NextLevel", "NEXT >", {1, 0}, {-24, 40}, {170, 70}, panel);
    next.onClick.add(&changer, &game::levelchange::next_sceneload);

    // Held upright the screen is too narrow for one row of four: the two ragdoll buttons
    // take the bottom row, the way back and on the row above them, and the line wraps
    // onto two lines inside the screen.
    placeUpright(hud, title.gameObject(), {0.5f, 1}, {0, -24}, {620, 70});
    placeUpright(hud, line.gameObject(), {0.5f, 1}, {0, -96}, {600, 64});
    placeUpright(hud, change.gameObject(), {0.5f, 0}, {-162, 40}, {300, 80});
    placeUpright(hud, reward.gameObject(), {0.5f, 0}, {162, 40}, {300, 80});
    placeUpright(hud, back.gameObject(), {0.5f, 0}, {-227, 140}, {170, 70});
    placeUpright(hud, next.gameObject(), {0.5f, 0}, {227, 140}, {170, 70});
}

}  // namespace content::levels
