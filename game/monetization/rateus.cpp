/*
 * Turns each button press into an optional click event followed by an opened link. The handlers
 * are registered as named operations, and their counters are reflected fields that sendCounted()
 * moves on.
 */
#include "game/monetization/rateus.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Settings.h"
#include "engine/ui/Image.h"
#include "game/monetization/AdsCommon.h"

namespace game {

namespace {

// Takes a pointer to a member of Settings, so each handler names its link field and the lookup
// stays in one place.
void openLink(eng::Engine& engine, const std::string eng::Settings::*link) {
    eng::links(engine).open(eng::settings(engine).*link);
}

}  // namespace

void rateus::reflect(eng::Reflector& r) {
    r.field("totalclicksface", totalclicksface);
    r.field("totalclickstwitter", totalclickstwitter);
    r.field("rateusclicked", rateusclicked);
    r.field("instagramclick", instagramclick);
    // The operation keeps the plain name, while the method needs the underscore because C++
    // reserves a class's own name for its constructors.
    r.operation("rateus", this, &rateus::rateus_);
    r.operation("facebook", this, &rateus::facebook);
    r.operation("twitter", this, &rateus::twitter);
    r.operation("Googledeveloperpage", this, &rateus::Googledeveloperpage);
    r.operation("privacypolicy", this, &rateus::privacypolicy);
    r.operation("instagram", this, &rateus::instagram);
}

void rateus::rateus_() {
    sendCounted(engine(), "newrateusclicked", "newrateusclicks", rateusclicked);
    openLink(engine(), &eng::Settings::rateUsLink);
}

void rateus::facebook() {
    // Facebook and Twitter share the entry key "newClicks"; the event name and the counter tell
    // them apart.
    sendCounted(engine(), "newFacebookclicks", "newClicks", totalclicksface);
    openLink(engine(), &eng::Settings::facebookLink);
}

void rateus::twitter() {
    sendCounted(engine(), "newTwitterclicks", "newClicks", totalclickstwitter);
    openLink(engine(), &eng::Settings::twitterLink);
}

void rateus::Googledeveloperpage() {
    // This counter is shared with twitter(): starting from 0, a Twitter press sends 0 and a
    // developer page press after it sends 1.
    sendCounted(engine(), "newTwitterclicks", "newClicks", totalclickstwitter);
    openLink(engine(), &eng::Settings::developerPageLink);
}

void rateus::privacypolicy() { openLink(engine(), &eng::Settings::privacyPolicyLink); }

void rateus::instagram() {
    sendCounted(engine(), "newinstagram", "newinstagram", instagramclick);
    openLink(engine(), &eng::Settings::instagramLink);
}

}  // namespace game
