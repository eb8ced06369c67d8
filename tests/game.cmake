sandbox_test(weapons_tests DIRS game/weapons content/scenes LIBS content game)
sandbox_test(damage_tests DIRS game/ragdolls game/player content/ragdolls content/effects content/player LIBS content game engine_app)
if(TARGET weapons_tests)
    target_link_libraries(weapons_tests PRIVATE engine_app)
endif()
sandbox_test(saved_keys_tests DIRS game LIBS game engine_app)
# The level flow: sequence, roster, win and lose, waves, slow motion, and the level scenes.
sandbox_test(levels_tests DIRS game/levels content/levels LIBS content game engine_app)
# Adverts, rewards, links and the analytics catalogue, with the reward and share screens.
sandbox_test(monetization_tests DIRS game/monetization LIBS content game engine_app)
# The menus, pauses, settings and screen effects, on the game's real scenes.
sandbox_test(menus_tests DIRS game/menus LIBS content game engine_app)
# Guns, kill score, tracers, enemy health, the fire area and the touch sticks.
sandbox_test(shooter_tests DIRS game/shooter LIBS content game engine_app)
# Creatures, spawners and breakables, with their sandbox scenes.
sandbox_test(creatures_tests DIRS game/creatures game/breakables content/creatures LIBS content game engine_app)
