// Every analytics event of the catalogue, fired through its real sender in a headless
// scene: its name, its entry's key and the value of the sender's counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "SequenceWorld.h"
#include "content/menus/MenuScenes.h"
#include "content/monetization/RewardScreen.h"
#include "content/monetization/ShareScreen.h"
#include "game/creatures/instantiateragdolls.h"
#include "game/levels/levelchange.h"
#include "game/levels/ragdoll_spawner.h"
#include "game/levels/rewardbuttonnotime.h"
#include "game/levels/rewardbuttonslowmotion.h"
#include "game/levels/unlockLevel.h"
#include "game/monetization/AnalyticsCatalogue.h"
#include "game/monetization/amazon_chack.h"
#include "game/monetization/oncelifetimead.h"
#include "game/monetization/rateus.h"
#include "game/weapons/gamecontroller.h"
#include "game/weapons/ragdollinstantiate.h"
#include "tests/game/levels/WaveFixture.h"

using content::monetization::ExtraRagdoll;
using content::monetization::NoThanksBy;

namespace {

// How to make a sender send, and the value its event must carry. Where the counter is a
// public field the case starts it away from 0, so the value is seen to come from it.
struct Firing {
    // What the sent event must carry. It is 0 for senders whose counter the case does not set.
    int value;
    // Receives a fresh world and does everything itself: places a scene, opens it and sets off the
    // sender. By the time it returns the event must have been recorded.
    std::function<void(SequenceWorld&)> fire;
};

// A scene at `index` made by `build`, opened.
void at(SequenceWorld& w, int index, eng::SceneBuilder build) {
    // Placing has to come first, because open looks the scene up by the name that place gives it.
    // Opening also runs one frame, so the components have started when the caller goes on, and
    // senders that fire on start have already sent.
    w.place(index, std::move(build));
    w.open(index);
}

template <class T>
T& only(SequenceWorld& w) {
    return w.find<T>();
}

// The two member pointers let one helper serve all the weapon buttons. The counter is set to 3
// while the scene is being built, and the event must carry that same 3, so the value sent is the
// count before any increase made by this call. No frame follows the select call, so the event has
// to go out within it.
Firing weapon(void (game::gamecontroller::*select)(), int game::gamecontroller::*counter) {
    // Captured by value, because the lambda is stored in the table and runs long after this
    // function's parameters are gone.
    return {3, [select, counter](SequenceWorld& w) {
                at(w, 2, [counter](eng::Scene& s) {
                    (s.createObject("GC").addComponent<game::gamecontroller>().*counter) = 3;
                });
                (only<game::gamecontroller>(w).*select)();
            }};
}

// Works like weapon, with a start value of 4 and one more member pointer for the creature's
// template. Only the counter named by the case is set, so a spawn method that reported a
// neighbour's counter would send a different value and fail.
Firing creature(void (game::instantiateragdolls::*spawn)(), int game::instantiateragdolls::*counter,
                eng::Handle<eng::GameObject> game::instantiateragdolls::*slot) {
    return {4, [spawn, counter, slot](SequenceWorld& w) {
                at(w, 2, [counter, slot](eng::Scene& s) {
                    auto& thrower = s.createObject("Thrower").addComponent<game::instantiateragdolls>();
                    thrower.*counter = 4;
                    // Made among the scene's templates and not in the scene itself, so it serves
                    // as the source for a spawn and is not a creature already standing there.
                    thrower.*slot = &s.templates().createObject("Creature");
                    thrower.maincamera = &s.createObject("Main Camera");
                });
                (only<game::instantiateragdolls>(w).*spawn)();
            }};
}

// A reward video of the component `T` started by `show`, watched to the end.
template <class T>
Firing finishedVideo(int index, int value, std::function<void(eng::Scene&, T&)> setUp, void (T::*show)()) {
    // The set-up function is copied into this lambda and again into the scene builder, since the
    // builder is kept in the engine's scene table and runs when the scene loads.
    return {value, [index, setUp, show](SequenceWorld& w) {
                // The set-up runs while the scene is built, before the component's first frame, so
                // its fields are filled when it starts. It is also given the scene, for components
                // that need other objects to point at.
                at(w, index, [setUp](eng::Scene& s) { setUp(s, s.createObject("Sender").addComponent<T>()); });
                (only<T>(w).*show)();
                // Most of these events are sent from the handler of the video's result and not
                // from the show call, so the scripted advert is given frames to finish.
                w.frames(2);
            }};
}

Firing screenButton(int index, const eng::SceneBuilder& build, const std::string& button) {
    // Capturing the reference parameters stores copies, which matters because rewardScreen passes
    // a temporary builder.
    return {0, [index, build, button](SequenceWorld& w) {
                at(w, index, build);
                // The path takes the form SequenceWorld::object reads: the object's name, then
                // child names after a slash. The button is pressed from code, so its place on the
                // screen does not matter.
                w.press(button);
                w.frames(2);
            }};
}

// Builds the real reward screen instead of a bare component, so the button's wiring to its sender
// is tested too. The indices used below are those the reward screens have in the game's own
// sequence, such as 4 for the missile and 12 for the stone.
Firing rewardScreen(int index, NoThanksBy by, ExtraRagdoll extra, const std::string& button) {
    return screenButton(
        index, [by, extra](eng::Scene& s) { content::monetization::buildRewardScreen(s, by, extra); }, button);
}

Firing link(void (game::rateus::*op)()) {
    // No frames follow the call, so the event must be sent within the link method itself.
    return {0, [op](SequenceWorld& w) {
                at(w, 2, [](eng::Scene& s) { s.createObject("Links").addComponent<game::rateus>(); });
                (only<game::rateus>(w).*op)();
            }};
}

// Every sender of the catalogue that the game has, by the catalogue's sender name.
std::map<std::string_view, Firing> firings() {
    using gc = game::gamecontroller;
    using ir = game::instantiateragdolls;
    // The keys are views of string literals, which live as long as the program, so the map can be
    // returned safely. They must match the catalogue's sender names letter for letter, odd
    // spellings included, and emplace silently keeps the first entry if a name is added twice.
    std::map<std::string_view, Firing> f;
    f.emplace("gamecontroller.changemissile", weapon(&gc::changemissile, &gc::missileused));
    f.emplace("gamecontroller.changegranada", weapon(&gc::changegranada, &gc::granadaused));
    f.emplace("gamecontroller.changetoSTONE", weapon(&gc::changetoSTONE, &gc::stoneused));
    f.emplace("gamecontroller.changeexplosionto", weapon(&gc::changeexplosionto, &gc::explosionused));
    // The ragdoll choice is counted in plasmaused; the differing names are the pairing the event
    // relies on.
    f.emplace("gamecontroller.changetoRAGDOLL", weapon(&gc::changetoRAGDOLL, &gc::plasmaused));

    f.emplace("instantiateragdolls.alieninstantiate",
              creature(&ir::alieninstantiate, &ir::alieninstantiated, &ir::alien));
    // Method, counter and template slot do not share one spelling here, so take all three from the
    // class when adding a creature.
    f.emplace("instantiateragdolls.mosnterinstantiate",
              creature(&ir::mosnterinstantiate, &ir::monsterinstantiated, &ir::monster3));
    f.emplace("instantiateragdolls.skeletoninstantiate",
              creature(&ir::skeletoninstantiate, &ir::skeletoninstantiated, &ir::skeleton));
    f.emplace("instantiateragdolls.elfverdeinstantiate",
              creature(&ir::elfverdeinstantiate, &ir::elfverdeminecraftinstantiated, &ir::elfverdeminecraft));
    f.emplace("instantiateragdolls.zombieinstantiate",
              creature(&ir::zombieinstantiate, &ir::zombieinstantiated, &ir::zombie));
    f.emplace("instantiateragdolls.diabominecraftfunction",
              creature(&ir::diabominecraftfunction, &ir::diabominecraftinstantiated, &ir::diabominecraft));
    f.emplace("instantiateragdolls.hobgoblininstantiate",
              creature(&ir::hobgoblininstantiate, &ir::hobgoblininstantiated, &ir::hobgoblin));
    f.emplace("instantiateragdolls.earthtrollinstantiate",
              creature(&ir::earthtrollinstantiate, &ir::earthtrollinstantiated, &ir::earthtroll));
    f.emplace("instantiateragdolls.bigtrollinstantiate",
              creature(&ir::bigtrollinstantiate, &ir::bigtrollinstantiated, &ir::bigtroll));
    f.emplace("instantiateragdolls.crawlerinstantiate",
              creature(&ir::crawlerinstantiate, &ir::crawlerinstantiated, &ir::crawler));

    // Sent on start, so opening the scene is enough. The level is 7 while the scene sits at index
    // 5, which shows that the value comes from actual_level and not from the build index.
    f.emplace("levelchange.start",
              Firing{7, [](SequenceWorld& w) {
                         at(w, 5, [](eng::Scene& s) {
                             s.createObject("Changer").addComponent<game::levelchange>().actual_level = 7;
                         });
                     }});
    f.emplace(
        "raycastcollision",
        Firing{10, [](SequenceWorld& w) {
                   at(w, 12, [](eng::Scene& s) {
                       wavePieces(s);
                       // Set to 10 in a scene at index 12, so a value taken from the build index
                       // would be caught.
                       waveEnemy(s, {0, 0, 1.5f}, {0, 0, -1}).getComponent<game::raycastcollision>()->gamelevelint = 10;
                   });
                   w.frames(2);
               }});
    f.emplace("timer.waitfor", Firing{6, [](SequenceWorld& w) {
                                          at(w, 6, [](eng::Scene& s) { wavePieces(s); });
                                          // Runs half a second past the wave's length, so the end
                                          // of the wave falls inside the run. No counter is set
                                          // here; the expected 6 equals the index the scene is
                                          // opened at.
                                          w.seconds(game::timer::kWaveLength + 0.5f);
                                      }});
    // The component type is spelled out because the compiler cannot deduce it from a lambda passed
    // as a std::function. ShowAd starts the video, and the result handler named in the key sends
    // the event.
    f.emplace("unlockLevel.HandleShowResult",
              finishedVideo<game::unlockLevel>(
                  2, 2, [](eng::Scene&, game::unlockLevel& u) { u.desertunlocked = 2; }, &game::unlockLevel::ShowAd));
    f.emplace("rewardbuttonnotime.HandleShowResult",
              finishedVideo<game::rewardbuttonnotime>(
                  2, 5, [](eng::Scene&, game::rewardbuttonnotime& r) { r.timelessreward = 5; },
                  &game::rewardbuttonnotime::ShowAd));
    f.emplace("rewardbuttonslowmotion.HandleShowResult",
              finishedVideo<game::rewardbuttonslowmotion>(
                  2, 6, [](eng::Scene&, game::rewardbuttonslowmotion& r) { r.slowmotionrewardcompleted = 6; },
                  &game::rewardbuttonslowmotion::ShowAd));

    f.emplace("reward_stone.HandleShowResult",
              rewardScreen(12, NoThanksBy::Stone, ExtraRagdoll::None, "Stone/Upgrade"));
    f.emplace("rewargranadedbutton.HandleShowResult",
              rewardScreen(8, NoThanksBy::Grenade, ExtraRagdoll::None, "Grenade/Upgrade"));
    f.emplace("reward_missile.HandleShowResult",
              rewardScreen(4, NoThanksBy::Missile, ExtraRagdoll::None, "Missile/Upgrade"));
    f.emplace("reward_explosion.HandleShowResult",
              rewardScreen(18, NoThanksBy::Explosion, ExtraRagdoll::None, "Explosion/Upgrade"));
    // The same grenade screen as above, but with the extra ragdoll card, whose own button is
    // pressed instead of the weapon's.
    f.emplace("reward_man_ragdoll.HandleShowResult",
              rewardScreen(8, NoThanksBy::Grenade, ExtraRagdoll::Man, "Ragdoll/Upgrade"));
    f.emplace("reward_woman_ragdoll1.HandleShowResult",
              rewardScreen(22, NoThanksBy::Stone, ExtraRagdoll::Woman, "Ragdoll/Upgrade"));
    f.emplace("ragdoll_spawner.HandleShowResult",
              finishedVideo<game::ragdoll_spawner>(
                  6, 0,
                  [](eng::Scene& s, game::ragdoll_spawner& r) {
                      // Gives the spawner one template for each of its slots, named "slot 0"
                      // onwards, before its first frame.
                      for (int n = 0; n < game::ragdoll_spawner::kSlots; ++n)
                          r.ragdolls_array.emplace_back(&s.templates().createObject("slot " + std::to_string(n)));
                  },
                  &game::ragdoll_spawner::ShowAd0));
    // Here the sender is the show method itself and not a result handler. Nothing is set up, so
    // the value is that of an untouched counter.
    f.emplace("ragdollinstantiate.ShowAd",
              finishedVideo<game::ragdollinstantiate>(
                  2, 0, [](eng::Scene&, game::ragdollinstantiate&) {}, &game::ragdollinstantiate::ShowAd));
    f.emplace("ragdollinstantiate.ShowAd_woman",
              finishedVideo<game::ragdollinstantiate>(
                  2, 0, [](eng::Scene&, game::ragdollinstantiate&) {}, &game::ragdollinstantiate::ShowAd_woman));

    f.emplace("oncelifetimead.ShowAdWhenReady",
              Firing{0, [](SequenceWorld& w) {
                         at(w, 1,
                            [](eng::Scene& s) { s.createObject("Opening").addComponent<game::oncelifetimead>(); });
                         // Nothing is called: the component starts its advert by itself once it is
                         // ready, so the case only lets a little over two seconds pass.
                         w.seconds(2.1f);
                     }});
    f.emplace("amazon_chack.start",
              Firing{3, [](SequenceWorld& w) {
                         at(w, 2, [](eng::Scene& s) {
                             s.createObject("Store").addComponent<game::amazon_chack>().amazoncheck = 3;
                         });
                     }});

    // The method ends in an underscore because a C++ member function cannot bear its class's name;
    // the catalogue's sender name goes without it.
    f.emplace("rateus.rateus", link(&game::rateus::rateus_));
    f.emplace("rateus.facebook", link(&game::rateus::facebook));
    f.emplace("rateus.twitter", link(&game::rateus::twitter));
    f.emplace("rateus.Googledeveloperpage", link(&game::rateus::Googledeveloperpage));
    f.emplace("rateus.instagram", link(&game::rateus::instagram));
    // A plain function serves as the builder here, as the share screen takes no choices.
    f.emplace("sharewithfriends.sharewithfriendes",
              screenButton(16, content::monetization::buildShareScreen, "ShareButton"));
    f.emplace("crosspromoton.crosspromotionclicked",
              screenButton(16, content::monetization::buildShareScreen, "CrossPromotion/Try"));

    // The main menu's four level buttons (their values are private fields that stay 0).
    for (auto [sender, button] : {std::pair{"mainmenuscript.farmlevel", "Main Menu/Farm"},
                                  std::pair{"mainmenuscript.spacelevel", "Main Menu/Space"},
                                  std::pair{"mainmenuscript.desertlevel", "Main Menu/Desert"},
                                  std::pair{"mainmenuscript.housetlevel", "Main Menu/House"}})
        f.emplace(sender, screenButton(0, content::menus::buildStartMenu, button));
    return f;
}

}  // namespace

// The loop runs over the catalogue and not over the table, so a new catalogue row fails until it
// has a firing. The reverse is not noticed: a firing whose name matches no row is simply never
// run.
TEST(AnalyticsCatalogue, EveryEventGoesOutThroughItsSenderWithItsNameKeyAndValue) {
    const std::map<std::string_view, Firing> senders = firings();
    for (const game::CatalogueEvent& row : game::kAnalyticsCatalogue) {
        SCOPED_TRACE(std::string(row.sender));
        auto it = senders.find(row.sender);
        if (it == senders.end()) {
            // Records the failure and goes on, so one run lists all the rows that lack a sender.
            ADD_FAILURE() << "no sender fires \"" << row.name << "\"";
            continue;
        }
        // A new world for each row keeps events of earlier senders out of the list searched below.
        SequenceWorld w;
        it->second.fire(w);
        const eng::AnalyticsEvent* sent = nullptr;
        for (const eng::AnalyticsEvent& e : w.analytics().events()) {
            // Whatever else the scene sent is in the catalogue too, under its own key.
            EXPECT_EQ(game::catalogueKey(e.name).value_or("(not in the catalogue)"), e.key) << e.name;
            // Keeps the first event with the row's name; the loop still goes on, so that the key
            // check above covers the remaining events.
            if (!sent && e.name == row.name) sent = &e;
        }
        // A fatal check, since the two lines below read through the pointer. It ends the whole
        // test, so later rows are not tried after a miss.
        ASSERT_NE(sent, nullptr) << "\"" << row.name << "\" was not sent";
        EXPECT_EQ(sent->key, row.key);
        EXPECT_EQ(sent->value, it->second.value);
    }
}

// The catalogue lists each sender once, and gives every event name one key.
TEST(AnalyticsCatalogue, EachSenderIsListedOnceAndEachNameHasOneKey) {
    std::map<std::string_view, std::string_view> keys;
    std::map<std::string_view, int> senders;
    for (const game::CatalogueEvent& row : game::kAnalyticsCatalogue) {
        // The count goes up before it is compared, so a sender's second row yields 2 and fails.
        EXPECT_EQ(++senders[row.sender], 1) << row.sender;
        // On a repeated name emplace leaves the first key in place and reports that nothing was
        // added. Several senders may therefore share an event name, as long as their rows give the
        // same key.
        auto [it, fresh] = keys.emplace(row.name, row.key);
        EXPECT_TRUE(fresh || it->second == row.key) << row.name;
    }
    // Counts distinct names, not rows, so a row that reuses a name leaves it unchanged. Adding or
    // dropping an event name means changing this number as well.
    EXPECT_EQ(keys.size(), 40u);
}
