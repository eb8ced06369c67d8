# Navigation agents on a real Recast mesh and Detour crowd, with the physics for the colliders.
sandbox_test(nav_tests DIRS engine/nav LIBS engine_nav engine_physics)
