// The play levels of the level sequence and the space level before it. Each is a room
// with the walker, the sandbox weapons and ragdolls to hit, a goal (a damage target, a
// win object, the pit) and, in some, a trap that restarts the level.
#include "content/characters/Statue.h"
#include "content/levels/GasBottle.h"
#include "content/levels/LevelBuilders.h"
#include "content/levels/LevelKit.h"
#include "content/levels/Pit.h"
#include "content/levels/PlayLevel.h"
#include "content/ragdolls/GameRagdoll.h"
#include "content/rooms/Breakables.h"
#include "content/rooms/Kitchen.h"
#include "content/rooms/RoomKit.h"
#include "content/rooms/Rooms.h"
#include "content/rooms/SceneGravity.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelFraming.h"
#include "game/levels/Losecollision.h"
#include "game/levels/StayInPlay.h"
#include "game/levels/UI_trigger.h"
#include "game/levels/losegame.h"
#include "game/levels/restart_button.h"
#include "game/levels/restartbutton.h"
#include "game/levels/rewardbuttonnotime.h"
#include "game/levels/rewardbuttonslowmotion.h"
#include "game/levels/rewardscreen.h"
#include "game/levels/unlockLevel.h"
#include "game/levels/win_collision.h"
#include "game/ragdolls/somadasmagnitudes.h"

namespace content::levels {

namespace {

using eng::Color;
using eng::Vec3;

// A win object: a static block that any touch wins, cheering when touched. Tagged
// "fullobject", which every tap-fired weapon aims at (no clearing button is in a scene
// with a win object).
eng::GameObject& winBlock(eng::Scene& scene, const char* name, Vec3 at, Vec3 size, Color color,
                          RoomSurface surface = RoomSurface::Glow) {
    eng::GameObject& o = scene.createObject(name);
    o.transform().setPosition(at);
    o.setTag("fullobject");
    RoomKit kit(scene, o);
    kit.decoBox(surface, {}, size, color);
    kit.finish();
    // The collider on the object itself: contacts reach the components of the collider's
    // own object.
    o.addComponent<eng::BoxCollider>().size = size;
    o.addComponent<game::win_collision>();
    auto& cheer = o.addComponent<eng::AudioSource>();
    cheer.clip = sounds::get("applause");
    cheer.playOnAwake = false;
    return o;
}

// A red-and-white bullseye board on a post, facing -z: the win object of the house.
eng::GameObject& bullseye(eng::Scene& scene, Vec3 at) {
    eng::GameObject& o =
        winBlock(scene, "Bullseye", at, {1.4f, 1.4f, 0.15f}, Color::rgb(240, 240, 240), RoomSurface::Plain);
    RoomKit kit(scene, o);
    kit.decoBox(RoomSurface::Glow, {0, 0, -0.08f}, {1.0f, 1.0f, 0.01f}, Color::rgb(220, 40, 40));
    kit.decoBox(RoomSurface::Plain, {0, 0, -0.09f}, {0.62f, 0.62f, 0.01f}, Color::rgb(245, 245, 245));
    kit.decoBox(RoomSurface::Glow, {0, 0, -0.1f}, {0.28f, 0.28f, 0.01f}, Color::rgb(220, 40, 40));
    kit.solid(RoomSurface::Wood, {0, -at.y / 2 - 0.35f, 0.15f}, {0.15f, at.y - 0.7f, 0.15f}, Color::rgb(110, 80, 50));
    kit.finish();
    return o;
}

// Glowing hot plates on the ground: the player who steps on one starts the level again.
// Each is a heavy loose plate, so that it sets off the walker's "Player" volume when that
// comes over it (a character mover itself touches nothing, and a fixed plate would not
// notice a volume that moves into it).
void hotTiles(eng::Scene& scene, std::initializer_list<Vec3> at, eng::Text* lost) {
    for (Vec3 p : at) {
        eng::GameObject& t = scene.createObject("HotTile");
        t.transform().setPosition(p + Vec3{0, 0.04f, 0});
        RoomKit kit(scene, t);
        kit.decoBox(RoomSurface::Glow, {}, {1.6f, 0.08f, 1.6f}, Color::rgb(255, 80, 20));
        kit.finish();
        t.addComponent<eng::BoxCollider>().size = {1.6f, 0.08f, 1.6f};
        t.addComponent<eng::Rigidbody>().mass = 300;
        t.addComponent<game::losegame>().losttext = lost;
    }
}

constexpr float kSpaceTarget = 4000;

}  // namespace

void buildSpaceLevel(eng::Scene& scene) {
    PlayLevel level = buildPlayLevel(
        scene, buildOpenSpace, 0, "OPEN SPACE",
        "Low gravity: float them to " + std::to_string(static_cast<int>(kSpaceTarget)) + " damage in 60 s");
    // Open space floats at a tenth of the earth's pull (the room sets it when the scene
    // starts); make sure of it even if the room's own setting changes.
    if (!level.room->getComponent<SceneGravity>()) level.room->addComponent<SceneGravity>().gravity = {0, -0.98f, 0};
    // Floating men drift up and away: past 8 m above or 12 m out they come back.
    for (eng::GameObject* man : standRagdolls(scene, level.ragdollSpot, level.ragdollTurn, {11, 4, 12})) {
        auto* keep = man->getComponent<game::StayInPlay>();
        keep->highest = 8;
        keep->range = 12;
    }
    // A lighter target than the other levels: floating men take less of a beating, and
    // this is the short bonus level a player meets from the main menu.
    addDamageTarget(scene, level, level.ragdollSpot, kSpaceTarget);
}

void buildFarmLevel(eng::Scene& scene) {
    PlayLevel level =
        buildPlayLevel(scene, buildFarm, 1, "THE FARM", "Knock them and the pigs into the pit: 10000 damage in 60 s");
    const Vec3 pitAt = level.ragdollSpot + Vec3{0, 0, 2.15f};  // right behind their heels
    buildPit(scene, pitAt, level.keeper, *level.hud);
    standRagdolls(scene, level.ragdollSpot, level.ragdollTurn, {0, 1, 2});
    pitPig(scene, pitAt + Vec3{-2.6f, 0, -0.6f}, 80);
    pitPig(scene, pitAt + Vec3{2.6f, 0, 0.4f}, 260);
    addDamageTarget(scene, level, pitAt);
}

void buildDesertLevel(eng::Scene& scene) {
    PlayLevel level = buildPlayLevel(scene, buildDesert, 2, "THE DESERT", "10000 damage in 60 s");
    standRagdolls(scene, level.ragdollSpot, level.ragdollTurn, {1, 3, 6});
    addDamageTarget(scene, level, level.ragdollSpot);

    // A secret level behind a video: the bonus farm's button shows once it was watched.
    eng::GameObject& hud = *level.hud;
    eng::Button& offer = button(scene, hud, "UnlockButton", "SECRET LEVEL (VIDEO)", {0, 1}, {18, -344}, {310, 52},
                                Color{0.55f, 0.35f, 0.05f, 0.9f}, 19);
    eng::Button& secret = button(scene, hud, "DesertButton", "PLAY BONUS FARM", {0, 1}, {18, -344}, {310, 52},
                                 Color{0.10f, 0.42f, 0.18f, 0.9f}, 19);
    eng::Engine& engine = scene.engine();
    secret.onClick.add([&engine] { engine.loadScene(kBonusFarm); });
    secret.gameObject().setActive(false);
    auto& unlock = hud.addComponent<game::unlockLevel>();
    unlock.unlockbutton = &offer;
    unlock.desertbutton = &secret;
    offer.onClick.add(&unlock, &game::unlockLevel::ShowAd);
}

void buildHouseLevel(eng::Scene& scene) {
    PlayLevel level =
        buildPlayLevel(scene, buildHouse, 3, "THE HOUSE", "Throw a stone at the bullseye. Keep off the hot plates!");
    addPlayerBody(scene, level);
    standRagdolls(scene, level.ragdollSpot, level.ragdollTurn, {0, 5});
    level.framing->targets.emplace_back(&bullseye(scene, {5.5f, 1.8f, 2.5f}));
    hotTiles(scene, {{3, 0, -6}, {5, 0, -3}, {7, 0, -6}, {2, 0, -1.5f}, {8, 0, -1}},
             &lossCaption(scene, level, "HotPlateText", "A HOT PLATE! - TRY AGAIN"));
}

void buildKitchenLevel(eng::Scene& scene) {
    PlayLevel level =
        buildPlayLevel(scene, buildKitchen, 4, "THE KITCHEN", "10000 damage in 60 s. Don't knock the gas bottle over!");
    standRagdolls(scene, level.ragdollSpot, level.ragdollTurn, {0, 2});
    addDamageTarget(scene, level, level.ragdollSpot);

    // The gas bottle on its stool, in plain view between the player and the table, to the
    // right of the line to the men: a missile, grenade, stone or blast at either man flings
    // him away from the player, clear of it, and only a shot at the bottle (or beside it)
    // knocks it over. Kept in view when the phone is held upright.
    eng::GameObject& bottle = buildGasBottle(scene, level.ragdollSpot + Vec3{-0.9f, 0, -2.7f});
    level.framing->targets.emplace_back(&bottle);
    // A thin slab over the kitchen floor: the bottle touching it ends the try.
    eng::GameObject& floor = scene.createObject("KitchenFloorTrap");
    floor.transform().setPosition({0, 0.005f, 0});
    floor.addComponent<eng::BoxCollider>().size = {20, 0.02f, 20};
    floor.addComponent<game::Losecollision>().losttext =
        &lossCaption(scene, level, "BottleFellText", "THE GAS BOTTLE FELL - TRY AGAIN");
}

void buildBedroomLevel(eng::Scene& scene) {
    PlayLevel level = buildPlayLevel(scene, buildBedroom, 5, "THE BEDROOM",
                                     "Throw a stone at the piggy bank on the wardrobe in time");
    standRagdolls(scene, level.ragdollSpot, level.ragdollTurn, {5});
    // On top of the wardrobe by the left wall.
    eng::GameObject& piggy =
        winBlock(scene, "PiggyBank", {-2.93f, 2.16f, 0.2f}, {0.3f, 0.3f, 0.42f}, Color::rgb(255, 140, 170));
    level.framing->targets.emplace_back(&piggy);
    RoomKit snout(scene, piggy);
    snout.decoBox(RoomSurface::Plain, {0, 0, -0.23f}, {0.12f, 0.1f, 0.05f}, Color::rgb(220, 100, 130));
    snout.decoBox(RoomSurface::Plain, {0, 0.16f, 0}, {0.1f, 0.02f, 0.02f}, Color::rgb(40, 30, 30));
    snout.finish();

    // The challenge clock of the score keeper runs here, and the offer that opens the
    // level pauses it: slow motion or no time limit for a video.
    game::somadasmagnitudes& keeper = *level.keeper;
    keeper.setEnabled(true);
    eng::GameObject& hud = *level.hud;
    keeper.timelefttext = &caption(scene, hud, "TimeLeft", "TIME LEFT 60", 26, {0.5f, 1}, {0, -84}, {400, 36});
    keeper.hightext = &caption(scene, hud, "HighScore", "", 20, {0.5f, 1}, {0, -118}, {400, 30},
                               eng::TextAnchor::MiddleCenter, Color::rgb(150, 220, 255));
    placeUpright(hud, keeper.timelefttext->gameObject(), {0, 1}, {18, -536}, {340, 36});
    placeUpright(hud, keeper.hightext->gameObject(), {0, 1}, {18, -572}, {340, 30});
    keeper.newrecord = &caption(scene, hud, "NewRecord", "", 60, {0.5f, 0.5f}, {0, 80}, {800, 90},
                                eng::TextAnchor::MiddleCenter, Color::rgb(255, 200, 40));
    placeUpright(hud, keeper.newrecord->gameObject(), {0.5f, 0.5f}, {0, -250}, {620, 160});
    keeper.damagetext = scene.findPath("Level HUD/hurtmagsoma")->getComponent<eng::Text>();
    keeper.congratulationsparticles = &winEffect(scene, level.ragdollSpot);
    keeper.applause = sounds::get("applause");
    keeper.alarmclip = sounds::get("alarm");
    auto& speaker = keeper.gameObject().addComponent<eng::AudioSource>();
    speaker.playOnAwake = false;
    keeper.winaudiosource = &speaker;

    eng::GameObject& offerCanvas = levelCanvas(scene, "RewardOffer", 8);
    // A panel under the clock and the high score, between the level's buttons down the
    // left and the thrower's column on the right (440 units wide still fits between them
    // on a 4:3 screen), its buttons stacked, clear of the touch sticks in the bottom corners.
    // A faint veil over the rest of the screen takes the presses the panel does not: the
    // game stands still under the offer, and a button under it (the pause's RESUME, slow
    // motion) set the clock going while the offer was still up.
    eng::GameObject& veil = scene.createObject("Veil", &offerCanvas);
    veil.addComponent<eng::RectTransform>().stretch();
    veil.addComponent<eng::Image>().color = Color{0, 0, 0, 0.15f};
    eng::GameObject& dim = scene.createObject("Dim", &offerCanvas);
    auto& dimRect = dim.addComponent<eng::RectTransform>();
    dimRect.place({0.5f, 1}, {0, -156}, {440, 356});
    dimRect.pivot = {0.5f, 1};
    auto& panel = dim.addComponent<eng::Image>();
    panel.color = Color{0, 0, 0, 0.6f};
    panel.cornerRadius = 18;
    eng::Text& offerTitle =
        caption(scene, offerCanvas, "OfferTitle", "WATCH A VIDEO FOR A BONUS?", 44, {0.5f, 1}, {0, -164}, {420, 110});
    eng::Button& slow = button(scene, offerCanvas, "SlowMotionReward", "SLOW MOTION", {0.5f, 1}, {0, -282}, {380, 70},
                               Color{0.15f, 0.35f, 0.75f, 0.95f}, 26);
    eng::Button& notime = button(scene, offerCanvas, "NoTimeReward", "NO TIME LIMIT", {0.5f, 1}, {0, -362}, {380, 70},
                                 Color{0.65f, 0.35f, 0.05f, 0.95f}, 26);
    eng::Button& nothanks =
        button(scene, offerCanvas, "NoThanks", "", {0.5f, 1}, {0, -446}, {240, 52}, Color{0.2f, 0.2f, 0.22f, 0.9f});
    // Held upright, the panel sits below the level's captions and the thrower's buttons
    // (they end 610 units down) and above the sticks, so the goal and the clock still show.
    placeUpright(offerCanvas, dim, {0.5f, 1}, {0, -622}, {600, 404});
    placeUpright(offerCanvas, offerTitle.gameObject(), {0.5f, 1}, {0, -636}, {560, 100});
    placeUpright(offerCanvas, slow.gameObject(), {0.5f, 1}, {0, -750}, {420, 80});
    placeUpright(offerCanvas, notime.gameObject(), {0.5f, 1}, {0, -844}, {420, 80});
    placeUpright(offerCanvas, nothanks.gameObject(), {0.5f, 1}, {0, -940}, {260, 56});
    eng::Text& thanksText = *nothanks.gameObject().transform().find("Title")->getComponent<eng::Text>();
    thanksText.text = "NO THANKS";

    eng::GameObject& adsMinutes = scene.createObject("AdsMinutes");
    adsMinutes.setActive(false);

    auto& screen = offerCanvas.addComponent<game::rewardscreen>();
    screen.rewardbuton = slow.getComponent<eng::Image>();
    screen.rewardbuton2 = notime.getComponent<eng::Image>();
    screen.nothanks = nothanks.getComponent<eng::Image>();
    screen.nothankstext = &thanksText;
    auto& slowReward = slow.gameObject().addComponent<game::rewardbuttonslowmotion>();
    auto& notimeReward = notime.gameObject().addComponent<game::rewardbuttonnotime>();
    auto* canvas = offerCanvas.getComponent<eng::Canvas>();
    for (auto* r : {&slowReward.rewardbuton, &notimeReward.rewardbuton}) *r = &slow;
    for (auto* r : {&slowReward.rewardbuton2, &notimeReward.rewardbuton2}) *r = &notime;
    for (auto* r : {&slowReward.nothanks, &notimeReward.nothanks}) *r = &nothanks;
    slowReward.rewardcanvas = canvas;
    notimeReward.rewardcanvas = canvas;
    notimeReward.gamecontrolleeee = &keeper.gameObject();
    notimeReward.timertext = keeper.timelefttext;
    notimeReward.adsminutes = &adsMinutes;
    for (auto [b, reward] : {std::pair<eng::Button*, game::RewardOfferButton*>{&slow, &slowReward},
                             std::pair<eng::Button*, game::RewardOfferButton*>{&notime, &notimeReward}})
        b->onClick.add(reward, &game::RewardOfferButton::ShowAd);
    // No thanks closes the offer and lets the clock run.
    nothanks.onClick.add(&screen, &game::rewardscreen::nothankyou);
    nothanks.onClick.add(&notimeReward, &game::rewardbuttonnotime::nothankyou);
}

void buildRangeLevel(eng::Scene& scene) {
    PlayLevel level = buildPlayLevel(scene, buildShootingRange, 6, "THE RANGE", "10000 damage in 60 s");
    standRagdolls(scene, level.ragdollSpot, level.ragdollTurn, {1, 1, 7, 1}, 2.2f);
    addDamageTarget(scene, level, level.ragdollSpot);
}

void buildParkLevel(eng::Scene& scene) {
    PlayLevel level = buildPlayLevel(scene, buildPark, 7, "THE PARK", "Knock him into the fountain");
    standRagdolls(scene, level.ragdollSpot, level.ragdollTurn, {9});
    // The water of the basin: whatever lands in it wins.
    level.framing->targets.emplace_back(&winBlock(scene, "FountainWater", {0, 0.66f, 0}, {4.0f, 0.1f, 4.0f},
                                                  Color::rgb(70, 150, 210), RoomSurface::Gloss));
}

void buildSofaLevel(eng::Scene& scene) {
    PlayLevel level = buildPlayLevel(scene, buildLivingRoom, 8, "THE SOFA", "10000 damage in 60 s. Try the TV!");
    standRagdolls(scene, level.ragdollSpot, level.ragdollTurn, {0, 10}, 1.3f, false);  // the buttons clear them
    addDamageTarget(scene, level, level.ragdollSpot);

    // The TV's face groans once when a stone hits it.
    eng::GameObject& face = scene.createObject("TVFace");
    face.transform().setPosition({0, 1.2f, 3.75f - 0.35f});
    auto& volume = face.addComponent<eng::BoxCollider>();
    volume.size = {1.9f, 1.1f, 0.3f};
    volume.isTrigger = true;
    auto& head = face.addComponent<game::UI_trigger>();
    head.head_face_audio = &switchedSound(face, "scream");

    // Clear every ragdoll and stone, and bring a fresh man in; or just clear the ragdolls.
    eng::GameObject& fresh = scene.templates().createObject("FreshMan");
    ragdolls::buildManInSuit(scene.templates(), {}, {}, &fresh);
    eng::GameObject& buttons = scene.createObject("ClearButtons");
    auto& full = buttons.addComponent<game::restart_button>();
    full.objects_full.emplace_back(&fresh);
    full.InstantiatePosition = &marker(scene, "FreshManSpot", level.ragdollSpot, level.ragdollTurn);
    auto& small = buttons.addComponent<game::restartbutton>();
    button(scene, *level.hud, "NewMan", "NEW MAN", {0, 1}, {178, -344}, {150, 52}, Color{0.12f, 0.12f, 0.14f, 0.78f})
        .onClick.add(&full, &game::restart_button::restart);
    button(scene, *level.hud, "ClearRagdolls", "CLEAR", {0, 1}, {18, -344}, {150, 52},
           Color{0.12f, 0.12f, 0.14f, 0.78f})
        .onClick.add(&small, &game::restartbutton::clearbutton2);
}

void buildCratesLevel(eng::Scene& scene) {
    PlayLevel level = buildPlayLevel(scene, buildPark, 9, "THE CRATES", "Knock him off the tower onto the red mat");
    // Beside the fountain, to the left of the path ahead: a fixed tower of crates (so
    // that he stands still until hit) with loose crates round its foot.
    const Vec3 tower{-3.6f, 0, 0.5f};
    eng::GameObject& stack = scene.createObject("CrateTower");
    stack.transform().setPosition(tower);
    RoomKit kit(scene, stack);
    for (int row = 0; row < 3; ++row)
        kit.solid(RoomSurface::Wood, {0, 0.35f + 0.7f * static_cast<float>(row), 0}, {0.7f, 0.7f, 0.7f},
                  row % 2 ? Color::rgb(170, 120, 70) : Color::rgb(150, 105, 60));
    kit.finish();
    for (float x : {-1.0f, 1.0f}) buildCrate(scene, nullptr, tower + Vec3{x, 0, -0.6f}, 0.6f, 15);
    eng::GameObject* man = standRagdolls(scene, tower + Vec3{0, 2.12f, 0}, level.ragdollTurn, {2}).front();
    eng::GameObject& mat =
        winBlock(scene, "LandingMat", tower + Vec3{-0.4f, 0.05f, 2.3f}, {3, 0.1f, 2.2f}, Color::rgb(220, 40, 40));
    for (eng::GameObject* target : {man, &mat}) level.framing->targets.emplace_back(target);
}

void buildGiantLevel(eng::Scene& scene) {
    PlayLevel level = buildPlayLevel(scene, buildDesert, 10, "THE GIANT",
                                     "The giant head and its four friends: 10000 damage in 60 s");
    StatueParts statue = buildStatue(scene, 3);
    // The big stone head, three times its size, towering behind them.
    statue.root->transform().setPosition(level.ragdollSpot + Vec3{0, 0, 6});
    statue.root->transform().setLocalScale({3, 3, 3});
    statue.root->transform().setRotation(eng::Quat::euler(0, 180, 0));  // facing the player
    standRagdolls(scene, level.ragdollSpot, level.ragdollTurn, {1, 6, 7, 8}, 1.5f);
    addDamageTarget(scene, level, level.ragdollSpot);
}

void buildBarnLevel(eng::Scene& scene) {
    PlayLevel level = buildPlayLevel(scene, buildFarm, 11, "THE BARN", "Send a pig or a farmhand into the barn");
    const Vec3 pitAt = level.ragdollSpot + Vec3{-4, 0, 3};
    buildPit(scene, pitAt, level.keeper, *level.hud);
    standRagdolls(scene, level.ragdollSpot + Vec3{0, 0, 3}, level.ragdollTurn, {0, 13});
    pitPig(scene, level.ragdollSpot + Vec3{1.5f, 0, 5}, 10);
    pitPig(scene, level.ragdollSpot + Vec3{-1.5f, 0, 5.5f}, 200);
    // The barn's open doors: a body that gets inside wins.
    level.framing->targets.emplace_back(
        &winBlock(scene, "BarnFloor", {0, 0.06f, 12}, {4, 0.08f, 3}, Color::rgb(255, 220, 90)));
}

}  // namespace content::levels
