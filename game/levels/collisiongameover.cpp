#include "game/levels/collisiongameover.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Crosshair.h"
#include "engine/services/AdService.h"
#include "game/levels/GameOverRefs.h"
#include "game/levels/SceneSteps.h"

namespace game {

namespace {
void setText(const eng::Handle<eng::Text>& t, const char* s) {
    if (eng::Text* text = t.get()) text->text = s;
}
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
    const GameOverRefs found = findGameOverRefs(scene());
    fillEmpty(timertext, found.timertext);
    fillEmpty(actualelveltext, found.actualelveltext);
    fillEmpty(gameoverimage, found.gameoverimage);
    fillEmpty(nothankstext, found.nothankstext);
    fillEmpty(maincanvas, found.maincanvas);
    fillEmpty(sourcemonster3, found.sourcemonster3);
    if (!maincamera)
        if (eng::GameObject* cam = scene().findWithTag("MainCamera")) maincamera = cam->getComponent<eng::Camera>();
}

void collisiongameover::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().compareTag("Enemy")) return;
    setText(actualelveltext, "");
    setText(timertext, "");
    enable(rateus, true);
    setViewControls(scene(), false);
    setCrosshair(maincamera, false);
    if (eng::GameObject* picture = gameoverimage.get()) picture->setActive(true);
    enable(sourcemonster3, true);
    const int here = scene().buildIndex();
    raiseLevelContinue(engine(), here);
    if (here > kLastLevelWithoutAdvert) eng::ads(engine()).show();
    engine().screen().cursorVisible = true;
    engine().time().setTimeScale(0);
    startRoutine(waitfor(), "waitfor");
}

eng::Routine collisiongameover::waitfor() {
    co_await eng::Wait::realSeconds(kWait);
    if (eng::GameObject* picture = gameoverimage.get()) picture->setActive(false);
    enable(rewardbuton, false);
    enable(rateus, false);
    enable(nothanks, false);
    enable(nothankstext, false);
    setCrosshair(maincamera, true);
    engine().time().setTimeScale(1);
    reloadScene(engine());
}

}  // namespace game
