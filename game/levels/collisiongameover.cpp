/*
 * Ends a wave level when an enemy touches the player and restarts it after a pause. The trigger
 * puts the game-over screen up, stops time and hands over to a routine, which hides the buttons
 * again and closes the screen. The start step has to come first, as it fills the handles that both
 * stages use.
 */
#include "game/levels/collisiongameover.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Crosshair.h"
#include "engine/services/AdService.h"
#include "game/levels/SceneSteps.h"

namespace game {

namespace {
template <class T>
void enable(const eng::Handle<T>& h, bool on) {
    if (T* c = h.get()) c->setEnabled(on);
}
void setCrosshair(const eng::Handle<eng::Camera>& camera, bool on) {
    if (eng::Camera* cam = camera.get())
        if (auto* cross = cam->getComponent<eng::Crosshair>()) cross->setEnabled(on);
}
}  // namespace

void collisiongameover::reflect(eng::Reflector& r) {
    r.field("maincanvas", maincanvas);
    r.field("gameoverimage", gameoverimage);
    r.field("range", range);
    r.field("actualelveltext", actualelveltext);
    r.field("timertext", timertext);
    r.field("sourcemonster3", sourcemonster3);
    r.field("rewardbuton", rewardbuton);
    r.field("rateus", rateus);
    r.field("maincamera", maincamera);
    r.field("nothanks", nothanks);
    r.field("nothankstext", nothankstext);
}

void collisiongameover::start() {
    takeMissing(scene());
    // A handle set in the scene is kept; the tag lookup only fills an empty one. It may still stay
    // empty, which the helpers above skip.
    if (!nothankstext)
        if (eng::GameObject* o = scene().findWithTag("nothanks")) nothankstext = o->getComponent<eng::Text>();
    if (!maincamera)
        if (eng::GameObject* cam = scene().findWithTag("MainCamera")) maincamera = cam->getComponent<eng::Camera>();
}

void collisiongameover::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().compareTag("Enemy")) return;
    show(*this);
    enable(rateus, true);
    setCrosshair(maincamera, false);
    if (scene().buildIndex() > kLastLevelWithoutAdvert) eng::ads(engine()).show();
    freeze(engine());
    startRoutine(waitfor(), "waitfor");
}

eng::Routine collisiongameover::waitfor() {
    // Counted in real time because the game is frozen: a wait in scaled time would not end, and
    // the reload would never come.
    co_await eng::Wait::realSeconds(kWait);
    enable(rateus, false);
    enable(nothanks, false);
    enable(nothankstext, false);
    setCrosshair(maincamera, true);
    close(engine());
}

}  // namespace game
