/*
 * Polls five number keys every frame and passes a press on to the weapon switch, which does the
 * rest.
 */
#include "game/weapons/WeaponKeys.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace game {

void WeaponKeys::reflect(eng::Reflector& r) { r.field("weapons", weapons); }

void WeaponKeys::update() {
    gamecontroller* gc = weapons.get();
    if (!gc) return;
    using K = eng::Key;
    constexpr std::array<std::pair<K, int>, 5> kChoices{{{K::Alpha1, gamecontroller::kMissile},
                                                         {K::Alpha2, gamecontroller::kGrenade},
                                                         {K::Alpha3, gamecontroller::kStone},
                                                         {K::Alpha4, gamecontroller::kExplosion},
                                                         {K::Alpha5, gamecontroller::kRagdoll}}};
    const eng::Input& input = engine().input();
    // There is no early exit: with 1 and 3 pressed in the same frame, the missile is selected and
    // then the stone, so the higher key wins.
    for (const auto& [key, weapon] : kChoices)
        if (input.keyDown(key)) gc->select(weapon);
}

}  // namespace game
