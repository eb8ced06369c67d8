#include "game/ragdolls/magnitudesoma.h"

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ragdolls/RestingRagdoll.h"
#include "game/ragdolls/ShownNumber.h"

namespace game {

void magnitudesoma::reflect(eng::Reflector& r) {
    r.field("mag", mag);
    r.field("colliders", colliders);
    r.field("magsomahurttext", magsomahurttext);
    r.field("somadasmagnitudesvar", somadasmagnitudesvar);
}

void magnitudesoma::start() {
    if (eng::GameObject* back = scene().findWithTag("Back"))
        somadasmagnitudesvar = back->getComponent<somadasmagnitudes>();
    colliders.clear();
    for (eng::Collider* c : gameObject().getComponentsInChildren<eng::Collider>()) colliders.emplace_back(c);
    if (eng::GameObject* label = scene().find("hurtmagsoma")) magsomahurttext = label->getComponent<eng::Text>();
}

void magnitudesoma::onCollisionEnter(const eng::Collision& collision) {
    // The player's own walker is no blow: leaning on a ragdoll makes and breaks contact
    // with it every physics step, and each new contact would add its speed again (some
    // 65 a few seconds, thousands at a low frame rate). What the push sets off still
    // counts: the fall, the floor, whatever he knocks into.
    if (collision.gameObject && collision.gameObject->compareTag("Player")) return;
    // Nor is the fall of a standing man whom nothing has hit yet (the walker knocked him).
    if (auto* standing = gameObject().getComponentInParent<RestingRagdoll>();
        standing && !standing->scores(collision, getComponent<eng::Rigidbody>()))
        return;
    // The same value for each collider: a contact counts once, however many the body has.
    for (size_t i = 0; i < colliders.size(); ++i) mag = collision.relativeVelocity.length();
    if (somadasmagnitudes* keeper = somadasmagnitudesvar.get()) keeper->somamagnitude += mag;
    // Shown at once as well as every frame: the hit that bursts a ragdoll removes every
    // scored body in this step, and no frame of theirs would show it.
    showSum();
}

void magnitudesoma::update() {
    // Every scored body of a keeper writes the same sum into the same text: the first to
    // run refreshes it for all, and the rest leave the frame's pass while it does, so a
    // room of resting ragdolls does not call a thousand limbs a frame to write one line.
    if (somadasmagnitudes* keeper = somadasmagnitudesvar.get()) {
        magnitudesoma* shower = keeper->damageShower.get();
        if (shower && shower != this && shower->isActiveAndEnabled() && !shower->updatesPaused() &&
            shower->somadasmagnitudesvar == somadasmagnitudesvar && shower->magsomahurttext == magsomahurttext) {
            // Thrown ragdolls come and go while one body goes on refreshing: the handles of
            // removed ones are dropped now and then, so the list does not grow for good.
            std::vector<eng::Handle<magnitudesoma>>& waiting = keeper->damageWaiting;
            if (waiting.size() >= 64 && (waiting.size() & (waiting.size() - 1)) == 0)
                std::erase_if(waiting, [](const eng::Handle<magnitudesoma>& h) { return !h.get(); });
            waiting.emplace_back(this);
            pauseUpdates();
            return;
        }
        keeper->damageShower = this;
    }
    showSum();
}

void magnitudesoma::onDisable() {
    // The body that refreshed the text stops: the waiting ones come back, and the first
    // of them to run takes over.
    somadasmagnitudes* keeper = somadasmagnitudesvar.get();
    if (!keeper || keeper->damageShower.get() != this) return;
    keeper->damageShower.reset();
    for (const auto& h : keeper->damageWaiting)
        if (magnitudesoma* m = h.get()) m->resumeUpdates();
    keeper->damageWaiting.clear();
}

void magnitudesoma::showSum() {
    eng::Text* text = magsomahurttext.get();
    somadasmagnitudes* keeper = somadasmagnitudesvar.get();
    if (!text || !keeper) return;
    if (formatted_.empty() || keeper->somamagnitude != formattedSum_) {
        formattedSum_ = keeper->somamagnitude;
        formatted_ = damageLine(formattedSum_);
    }
    if (text->text != formatted_) text->text = formatted_;
}

void testmagnitude::reflect(eng::Reflector& r) { r.field("rb", rb); }

void testmagnitude::update() {
    eng::Rigidbody* body = rb.get();
    if (!body) return;
    std::ostringstream s;
    s << body->velocity().length();
    engine().log().info(s.str());
}

}  // namespace game
