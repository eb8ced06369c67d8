/*
 * Builds the screen on which a player watches videos to raise weapons or unlock a ragdoll. The
 * cards and buttons come first; then one "Rewards" object receives the components that hold the
 * behaviour, and these are pointed at the widgets and bound to their clicks. The four weapon
 * components share one base class, so they are wired by the same code and differ only in which
 * buttons call them. A row component on the canvas arranges the cards, and an optional ragdoll
 * card joins it last.
 */
#include "content/monetization/RewardScreen.h"

#include <array>
#include <string>

#include "content/monetization/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/SavedKeys.h"
#include "game/menus/fadein.h"
#include "game/monetization/EarnedOffer.h"
#include "game/monetization/FlowRow.h"
#include "game/monetization/bannerscript.h"
#include "game/monetization/rateus.h"
#include "game/monetization/rateuslevels.h"
#include "game/monetization/reward_explosion.h"
#include "game/monetization/reward_man_ragdoll.h"
#include "game/monetization/reward_missile.h"
#include "game/monetization/reward_stone.h"
#include "game/monetization/reward_woman_ragdoll1.h"
#include "game/monetization/rewargranadedbutton.h"

namespace content::monetization {

namespace {

using eng::Color;

constexpr float kCardWidth = 220;
constexpr float kCardHeight = 300;
constexpr float kCardGap = 20;
// The middle of the 720 unit reference height, which makes the cards anchor to the middle of the
// screen.
constexpr float kCardsY = 360;

// Pointers to the parts of one card that are wired up after it is built. The parts belong to
// objects made in the scene, so copying a Card copies no widgets.
struct Card {
    eng::RectTransform* root = nullptr;
    eng::Button* button = nullptr;
    eng::Text* caption = nullptr;
    eng::Text* maxCaption = nullptr;
};

// A card of the row: title, a line of detail, and the watch button with the caption
// that the maximum-level caption replaces.
Card card(eng::Scene& scene, eng::GameObject& canvas, const char* name, const std::string& title,
          const std::string& detail, float x, Color tint, const char* buttonText) {
    // The back is the tint at 45 percent brightness, so that the stripe in the full tint stands
    // out against it.
    eng::Image& back = panel(scene, canvas, name, {x, kCardsY}, {kCardWidth, kCardHeight},
                             Color{tint.r * 0.45f, tint.g * 0.45f, tint.b * 0.45f, 0.94f});
    eng::GameObject& o = back.gameObject();
    // Children of the card are placed from its lower left corner, so 110 is the middle of the 220
    // wide card and the title sits at 300 - 56 = 244.
    const float cx = kCardWidth * 0.5f;
    // The stripe is 12 high, so the radius panel() gives is replaced by half that height.
    panel(scene, o, "Stripe", {cx, kCardHeight - 6}, {kCardWidth, 12}, tint).cornerRadius = 6;
    label(scene, o, "Title", title, 30, {cx, kCardHeight - 56}, {kCardWidth - 20, 44});
    label(scene, o, "Detail", detail, 22, {cx, kCardHeight - 118}, {kCardWidth - 24, 70}, Color::rgb(220, 228, 240));
    Card c;
    c.root = o.getComponent<eng::RectTransform>();
    c.button = &pillButton(scene, o, "Upgrade", buttonText, {cx, 58}, {kCardWidth - 30, 64}, Color::rgb(255, 176, 46),
                           &c.caption);
    // The label comes out white by default; on this light orange button it is made dark and loses
    // its shadow.
    c.caption->color = Color::rgb(30, 24, 10);
    c.caption->shadow = false;
    // Takes the same centre and size as the watch button, so it can stand in the button's place.
    // It starts disabled and waits for the reward components to show it.
    c.maxCaption = &label(scene, o, "Max", "MAX LEVEL", 28, {cx, 58}, {kCardWidth - 30, 64}, Color::rgb(255, 214, 90));
    c.maxCaption->setEnabled(false);
    return c;
}

// Describes a weapon's saved level as a step to the next one: with nothing saved it reads 1 to 2,
// at 4 it reads 4 to 5, and from 5 up it stays "Level 5 of 5". The text is made once while
// building; Card keeps no pointer to the label that shows it.
std::string levelLine(eng::Scene& scene, game::SavedKey<int> key) {
    // What the player has now (the weapon controller's default); the card shows it.
    const int level = game::get(eng::prefs(scene.engine()), key, 1);
    return level >= 5 ? "Level 5 of 5"
                      : "Level " + std::to_string(level) + " \xE2\x86\x92 " + std::to_string(level + 1);
}

}  // namespace

void buildRewardScreen(eng::Scene& scene, NoThanksBy noThanks, ExtraRagdoll extra) {
    buildBackdrop(scene);
    eng::GameObject& canvas = screenCanvas(scene, "RewardCanvas");
    label(scene, canvas, "Heading", "UPGRADE A WEAPON", 48, {640, 660}, {1000, 64}, Color::rgb(255, 214, 90));
    label(scene, canvas, "Subheading", "Watch a short video to raise a weapon one level", 24, {640, 612}, {1000, 36},
          Color::rgb(220, 228, 240));

    // The ragdoll card counts towards the width here, which keeps the row centred and gives
    // cardX(4) its place.
    const int cards = extra == ExtraRagdoll::None ? 4 : 5;
    const float rowWidth = cards * kCardWidth + (cards - 1) * kCardGap;
    // Centre of card i with the row centred on 640. Four cards are 4 * 220 + 3 * 20 = 940 wide,
    // with centres from 280 to 1000; five are 1180 wide, with centres from 160 to 1120.
    auto cardX = [&](int i) { return 640 - rowWidth * 0.5f + kCardWidth * 0.5f + i * (kCardWidth + kCardGap); };
    const char* watch = "\xE2\x96\xB6 +1 LEVEL";
    Card missile = card(scene, canvas, "Missile", "Missile", levelLine(scene, game::kMissileLevel), cardX(0),
                        Color::rgb(230, 90, 70), watch);
    Card grenade = card(scene, canvas, "Grenade", "Grenade", levelLine(scene, game::kGranadeLevel), cardX(1),
                        Color::rgb(120, 190, 80), watch);
    Card stone = card(scene, canvas, "Stone", "Stone", levelLine(scene, game::kStoneLevel), cardX(2),
                      Color::rgb(160, 160, 170), watch);
    Card explosion = card(scene, canvas, "Explosion", "Explosion", levelLine(scene, game::kExplosionLevel), cardX(3),
                          Color::rgb(255, 150, 40), watch);

    eng::Button& noThanksButton =
        pillButton(scene, canvas, "NoThanks", "No thanks", {640, 110}, {260, 72}, Color::rgb(70, 80, 100));
    eng::Button& rateButton =
        pillButton(scene, canvas, "RateUs", "\xE2\x98\x85 Rate us", {1180, 110}, {180, 60}, Color::rgb(60, 130, 220));
    // The rate-us keeps to the bottom right corner, clear of no-thanks on any shape.
    if (auto* rt = rateButton.getComponent<eng::RectTransform>()) {
        // pillButton() anchored it to the middle of the bottom edge. Measured from the right edge
        // instead, -100 is still 1280 - 100 = 1180 at the reference width, but it now follows the
        // corner.
        rt->anchorMin = rt->anchorMax = {1, 0};
        rt->anchoredPosition = {-100, 110};
    }

    eng::GameObject& rewards = scene.createObject("Rewards");
    // Gives a member the whole set of widgets, those of the other weapons included. The same
    // function runs for all four, so a widget added to the base class needs to be filled in only
    // here.
    auto wire = [&](game::WeaponRewardScreen& m) {
        m.nothanks = &noThanksButton;
        m.rate_us_button = &rateButton;
        m.missilerewardbuton = missile.button;
        m.granaderewardbuton = grenade.button;
        m.stonerewardbuton = stone.button;
        m.explosionderewardbuton = explosion.button;
        m.missilerewardtext = missile.caption;
        m.granaderewardtext = grenade.caption;
        m.stonerewardtext = stone.caption;
        m.explosionrewardtext = explosion.caption;
        m.maxmissilerewardtext = missile.maxCaption;
        m.maxgranaderewardtext = grenade.maxCaption;
        m.maxstonerewardtext = stone.maxCaption;
        m.maxexplosionrewardtext = explosion.maxCaption;
        m.rewardcanvas = canvas.getComponent<eng::Canvas>();
    };
    auto& missileMember = rewards.addComponent<game::reward_missile>();
    auto& grenadeMember = rewards.addComponent<game::rewargranadedbutton>();
    auto& stoneMember = rewards.addComponent<game::reward_stone>();
    auto& explosionMember = rewards.addComponent<game::reward_explosion>();
    for (game::WeaponRewardScreen* m :
         std::array<game::WeaponRewardScreen*, 4>{&missileMember, &grenadeMember, &stoneMember, &explosionMember})
        wire(*m);
    using Member = game::WeaponRewardScreen;
    // The function is named through the base class, so the member passed in is what tells the four
    // ShowAd buttons apart.
    auto bind = [](eng::Button& b, Member& m, void (Member::*fn)()) { b.onClick.add(&m, fn); };
    bind(*missile.button, missileMember, &Member::ShowAd);
    bind(*grenade.button, grenadeMember, &Member::ShowAd);
    bind(*stone.button, stoneMember, &Member::ShowAd);
    bind(*explosion.button, explosionMember, &Member::ShowAd);
    // Just one member gets the no-thanks click; binding several would run several ways onward on a
    // single press.
    Member* owner = &missileMember;
    switch (noThanks) {
        case NoThanksBy::Missile: owner = &missileMember; break;
        case NoThanksBy::Grenade: owner = &grenadeMember; break;
        case NoThanksBy::Stone: owner = &stoneMember; break;
        case NoThanksBy::Explosion: owner = &explosionMember; break;
    }
    bind(noThanksButton, *owner, &Member::nothanks2);

    auto& links = rewards.addComponent<game::rateus>();
    rateButton.onClick.add(&links, &game::rateus::rateus_);
    // Shares the button with the links component above: that one handles the click, this one only
    // receives a pointer to it.
    rewards.addComponent<game::rateuslevels>().rate_us_button = &rateButton;
    rewards.addComponent<game::bannerscript>();
    // The decline comes into view only after the offer has been seen for a moment.
    rewards.addComponent<game::fadein>().nothanksbutton = &noThanksButton.gameObject();

    // The cards in one row, or in lines of as many as fit on a narrow screen.
    auto& row = canvas.addComponent<game::FlowRow>();
    row.canvas = canvas.getComponent<eng::Canvas>();
    // The row counts from the middle of the screen, not from the bottom, so 360 - 360 = 0 puts it
    // at the centre.
    row.centreY = kCardsY - 360;
    row.gap = kCardGap;
    // The four weapons go in first; a ragdoll card is appended further down and so ends the row.
    for (const Card* c : {&missile, &grenade, &stone, &explosion}) row.items.emplace_back(c->root);

    // A ragdoll already unlocked is shown as such, with no video to watch for it.
    auto earned = [&](const Card& c, int slot) {
        auto& offer = c.root->gameObject().addComponent<game::EarnedOffer>();
        offer.rewardSlot = slot;
        offer.offer = &c.button->gameObject();
        c.maxCaption->text = "UNLOCKED";
        offer.taken = c.maxCaption;
    };
    if (extra == ExtraRagdoll::Man) {
        Card man = card(scene, canvas, "Ragdoll", "New ragdoll", "The man in a suit joins the level roster", cardX(4),
                        Color::rgb(90, 140, 230), "\xE2\x96\xB6 UNLOCK");
        // Held as the base type, which is where ShowAd is taken from; the slot comes from the
        // concrete class, so card and reward agree on it.
        game::RagdollUnlockButton& reward = rewards.addComponent<game::reward_man_ragdoll>();
        man.button->onClick.add(&reward, &game::RagdollUnlockButton::ShowAd);
        earned(man, game::reward_man_ragdoll::kRewardSlot);
        row.items.emplace_back(man.root);
    } else if (extra == ExtraRagdoll::Woman) {
        Card woman = card(scene, canvas, "Ragdoll", "New ragdoll", "Throw the woman with the ragdoll thrower", cardX(4),
                          Color::rgb(220, 100, 170), "\xE2\x96\xB6 UNLOCK");
        // Same wiring as for the man, with this ragdoll's own component and slot.
        game::RagdollUnlockButton& reward = rewards.addComponent<game::reward_woman_ragdoll1>();
        woman.button->onClick.add(&reward, &game::RagdollUnlockButton::ShowAd);
        earned(woman, game::reward_woman_ragdoll1::kRewardSlot);
        row.items.emplace_back(woman.root);
    }
}

}  // namespace content::monetization
