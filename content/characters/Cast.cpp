/*
 * Maps the numbers and enum values used by the scenes to looks, names and masses, and builds the
 * matching character. The thrower and roster builders pass their look to buildGameRagdoll, while
 * menu characters and creatures go to buildHumanoid, or to buildHorse for the horse. Unknown
 * values fall back to a default instead of failing.
 */
#include "content/characters/Cast.h"

#include "content/characters/Looks.h"
#include "content/ragdolls/GameRagdoll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content::cast {

// Index 0 has no case of its own: it shares the default with every number outside 1 to 13,
// negative ones included.
HumanoidLook throwerLook(int index) {
    switch (index) {
        case 1: return looks::soldier();
        case 2: return looks::zombie();
        case 3: return looks::police();
        case 4: return looks::alien();
        case 5: return looks::woman();
        case 6: return looks::gorilla();
        case 7: return looks::knight();
        case 8: return looks::skeleton();
        case 9: return looks::clown();
        case 10: return looks::ninja();
        case 11: return looks::astronaut();
        case 12: return looks::robot();
        case 13: return looks::chef();
        default: return looks::manInSuit();
    }
}

HumanoidLook rosterLook(int slot) {
    // The range check must come before the shift: slot -2 would otherwise become index 1 and give
    // the soldier.
    if (slot < 0 || slot >= kRosterRagdolls) return looks::manInSuit();
    // Slot 0 becomes index 3, the police officer, and slot 10 becomes index 13, the chef.
    return throwerLook(slot + 3);
}

const char* menuCharacterName(MenuCharacter c) {
    switch (c) {
        case MenuCharacter::Man: return "man";
        case MenuCharacter::Woman: return "woman";
        case MenuCharacter::Soldier: return "soldier";
        case MenuCharacter::Zombie: return "zombie";
        case MenuCharacter::Alien: return "alien";
        case MenuCharacter::Gorilla: return "gorilla";
        case MenuCharacter::Horse: return "horse";
        case MenuCharacter::Knight: return "knight";
        case MenuCharacter::Count: break;
    }
    // Reached by Count and by values outside the enum. The switch has no default, so a compiler
    // can warn when a new enumerator lacks a case.
    return "man";
}

HumanoidLook menuLook(MenuCharacter c) {
    switch (c) {
        case MenuCharacter::Woman: return looks::woman();
        case MenuCharacter::Soldier: return looks::soldier();
        case MenuCharacter::Zombie: return looks::zombie();
        case MenuCharacter::Alien: return looks::alien();
        case MenuCharacter::Gorilla: return looks::gorilla();
        case MenuCharacter::Knight: return looks::knight();
        // Man, Horse and Count all end here; buildMenuCharacter takes the horse out before it asks
        // for a look.
        default: return looks::manInSuit();
    }
}

const char* creatureName(Creature c) {
    switch (c) {
        case Creature::Alien: return "alien";
        case Creature::Monster: return "monster";
        case Creature::Skeleton: return "skeleton";
        case Creature::Zombie: return "zombie";
        case Creature::Hobgoblin: return "hobgoblin";
        case Creature::BigTroll: return "big troll";
        case Creature::EarthTroll: return "earth troll";
        case Creature::Crawler: return "crawler";
        case Creature::Devil: return "devil";
        case Creature::GreenElf: return "green elf";
        case Creature::Count: break;
    }
    return "alien";
}

HumanoidLook creatureLook(Creature c) {
    HumanoidLook l;
    switch (c) {
        case Creature::Alien:
            l = looks::alien();
            // Recolours the local copy only. The skin must be set first, because the next line
            // copies it to the clothes.
            l.skin = eng::Color::rgb(120, 200, 110);  // greener than the thrower's alien
            l.shirt = l.trousers = l.shoes = l.skin;
            break;
        case Creature::Monster: l = looks::monster(); break;
        case Creature::Skeleton: l = looks::skeleton(); break;
        case Creature::Zombie: l = looks::zombie(); break;
        case Creature::Hobgoblin: l = looks::hobgoblin(); break;
        case Creature::BigTroll: l = looks::bigTroll(); break;
        case Creature::EarthTroll: l = looks::earthTroll(); break;
        case Creature::Crawler: l = looks::crawler(); break;
        case Creature::Devil: l = looks::devil(); break;
        case Creature::GreenElf: l = looks::greenElf(); break;
        case Creature::Count: l = looks::alien(); break;
    }
    return l;
}

HumanoidParts buildCharacter(eng::Scene& scene, const HumanoidLook& look, eng::GameObject* parent) {
    return buildHumanoid(scene, look, parent);
}

eng::GameObject& buildThrowerRagdoll(eng::Scene& scene, int index, eng::GameObject* parent) {
    // The parts struct is a temporary, but the reference returned is to the object its root
    // pointer points at, so it stays valid after the struct is gone.
    return *ragdolls::buildGameRagdoll(scene, throwerLook(index), {}, eng::Quat::identity(), parent).parts.root;
}

eng::GameObject& buildRosterRagdoll(eng::Scene& scene, int slot, eng::GameObject* parent) {
    return *ragdolls::buildGameRagdoll(scene, rosterLook(slot), {}, eng::Quat::identity(), parent).parts.root;
}

eng::GameObject& buildMenuCharacter(eng::Scene& scene, MenuCharacter c, eng::GameObject* parent) {
    // Tested first, since menuLook would turn the horse into the man.
    if (c == MenuCharacter::Horse) return *buildHorse(scene, HorseLook{}, parent).root;
    return *buildHumanoid(scene, menuLook(c), parent).root;
}

// The speed gained from a given push is inversely proportional to the mass: under the same push
// the big troll at 500 leaves at 300 / 500 = 0.6 times the speed of the green elf at 300. Changing
// a mass here changes how far that creature flies.
float creatureMass(Creature c) {
    switch (c) {
        case Creature::Alien: return 420;
        case Creature::Monster: return 360;
        case Creature::Skeleton: return 330;
        case Creature::Zombie: return 320;
        case Creature::Hobgoblin: return 330;
        case Creature::BigTroll: return 500;
        case Creature::EarthTroll: return 420;
        case Creature::Crawler: return 380;
        case Creature::Devil: return 330;
        case Creature::GreenElf: return 300;
        case Creature::Count: break;
    }
    return 350;
}

HumanoidParts buildCreature(eng::Scene& scene, Creature c, eng::GameObject* parent) {
    HumanoidLook look = creatureLook(c);
    // Replaces the look's own mass, and has to happen before the bodies are built from it.
    look.totalMass = creatureMass(c);
    HumanoidParts p = buildHumanoid(scene, look, parent);
    // Done after the build so that it replaces the tag the trunk parts were built with; a part
    // that is null is skipped.
    for (auto* o : {p.pelvis, p.spine, p.chest})
        if (o) o->setTag("hitmebutton");
    return p;
}

}  // namespace content::cast
