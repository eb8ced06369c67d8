/*
 * Builds the screen that offers a ragdoll for sharing a video, next to a promotion for another
 * game and a row of links. The widgets hang under the canvas, while the components that answer the
 * clicks sit together on a separate "Share" object. Each of those is added before the buttons that
 * call it, because a click binding needs its address. Two row components then take over the
 * placing of the links and of the two large panels.
 */
#include "content/monetization/ShareScreen.h"

#include <array>

#include "content/monetization/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/fadein.h"
#include "game/monetization/FlowRow.h"
#include "game/monetization/advertisingstart.h"
#include "game/monetization/amazon_chack.h"
#include "game/monetization/bannerscript.h"
#include "game/monetization/crosspromoton.h"
#include "game/monetization/rateus.h"
#include "game/monetization/sharewithfriends.h"

namespace content::monetization {

using eng::Color;

void buildShareScreen(eng::Scene& scene) {
    buildBackdrop(scene);
    eng::GameObject& canvas = screenCanvas(scene, "ShareCanvas");
    eng::GameObject& screen = scene.createObject("Share");

    eng::GameObject& card =
        panel(scene, canvas, "ShareCard", {440, 400}, {640, 380}, Color{0.14f, 0.2f, 0.34f, 0.95f}).gameObject();
    label(scene, card, "Heading", "SHARE WITH FRIENDS", 46, {320, 320}, {600, 60}, Color::rgb(255, 214, 90));
    label(scene, card, "Offer", "Share our video and a new ragdoll joins your level roster.", 26, {320, 220}, {560, 90},
          Color::rgb(220, 228, 240));
    auto& share = screen.addComponent<game::sharewithfriends>();
    // Positions inside the card count from its lower left corner, so 320 is the middle of its 640
    // width.
    pillButton(scene, card, "ShareButton", "Share video", {320, 90}, {320, 80}, Color::rgb(60, 130, 220))
        .onClick.add(&share, &game::sharewithfriends::sharewithfriendes);
    eng::Button& decline =
        pillButton(scene, canvas, "Continue", "Continue", {640, 110}, {300, 72}, Color::rgb(70, 80, 100));
    // Both answers to the offer go to the same component, the share button to one method and this
    // one to another.
    decline.onClick.add(&share, &game::sharewithfriends::nothanks);
    // As on the reward screens, the way past the offer shows after a moment.
    screen.addComponent<game::fadein>().nothanksbutton = &decline.gameObject();

    // The maker's other game, offered until it has been tried once.
    auto& promotion = screen.addComponent<game::crosspromoton>();
    eng::Image& offer =
        panel(scene, canvas, "CrossPromotion", {1000, 400}, {380, 380}, Color{0.3f, 0.16f, 0.1f, 0.95f});
    label(scene, offer.gameObject(), "Title", "RAGDOLL SHOOTER", 32, {190, 320}, {360, 50}, Color::rgb(255, 176, 46));
    label(scene, offer.gameObject(), "Pitch", "Our other game: ranges, waves and headshots.", 22, {190, 230}, {340, 90},
          Color::rgb(240, 225, 210));
    pillButton(scene, offer.gameObject(), "Try", "Try it free", {190, 80}, {280, 72}, Color::rgb(255, 150, 40))
        .onClick.add(&promotion, &game::crosspromoton::crosspromotionclicked);
    // Handed the whole panel, title and pitch included, and not just the button.
    promotion.crosspromotioncanvas = &offer.gameObject();

    // The maker's pages along the top.
    auto& links = screen.addComponent<game::rateus>();
    // Pairs a button's name and caption with the method it calls, so one loop can build the links;
    // another link needs only another entry in the array.
    struct Link {
        const char* name;
        const char* text;
        void (game::rateus::*open)();
    };
    const std::array<Link, 5> row{{
        {"Facebook", "Facebook", &game::rateus::facebook},
        {"Twitter", "Twitter", &game::rateus::twitter},
        {"Instagram", "Instagram", &game::rateus::instagram},
        {"Developer", "More games", &game::rateus::Googledeveloperpage},
        {"Privacy", "Privacy", &game::rateus::privacypolicy},
    }};
    auto& linkRow = screen.addComponent<game::FlowRow>();
    linkRow.canvas = canvas.getComponent<eng::Canvas>();
    // The links are built near the top and so are anchored to the top edge; from there their
    // centre line lies at -60.
    linkRow.centreY = 660 - 720;  // from the top edge
    linkRow.grow = game::FlowRow::Grow::Down;
    linkRow.margin = 6;
    for (size_t i = 0; i < row.size(); ++i) {
        // Centres run 200, 420, 640, 860, 1080: five buttons 200 wide with 20 between them,
        // reaching from 100 to 1180 of the 1280 reference.
        eng::Button& b = pillButton(scene, canvas, row[i].name, row[i].text, {200 + 220 * static_cast<float>(i), 660},
                                    {200, 54}, Color::rgb(50, 60, 80));
        b.onClick.add(&links, row[i].open);
        linkRow.items.emplace_back(b.getComponent<eng::RectTransform>());
    }

    // The share card and the offer side by side, or one above the other when upright.
    auto& offers = screen.addComponent<game::FlowRow>();
    offers.canvas = canvas.getComponent<eng::Canvas>();
    // Both panels are anchored to the middle of the screen, so their centre at 400 is 40 above it.
    offers.centreY = 400 - 360;
    // Matches the places given above: the card ends at 440 + 320 = 760 and the offer begins at
    // 1000 - 190 = 810.
    offers.gap = 50;
    offers.margin = 6;
    offers.items = {card.getComponent<eng::RectTransform>(), offer.getComponent<eng::RectTransform>()};

    screen.addComponent<game::advertisingstart>();  // for the banner
    screen.addComponent<game::amazon_chack>();
    screen.addComponent<game::bannerscript>();
}

}  // namespace content::monetization
