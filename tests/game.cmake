sandbox_test(weapons_tests DIRS game/weapons content/scenes LIBS content game)
sandbox_test(damage_tests DIRS game/ragdolls game/player content/ragdolls content/player LIBS content game engine_app)
