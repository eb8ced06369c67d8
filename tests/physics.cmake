sandbox_test(physics_tests DIRS engine/physics LIBS engine_physics)
