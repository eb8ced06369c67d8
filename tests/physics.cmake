sandbox_test(physics_tests DIRS engine/physics LIBS engine_physics)
# Some tests reach into the Bullet side to put a body into states no API allows.
find_package(Bullet REQUIRED)
target_include_directories(physics_tests SYSTEM PRIVATE ${BULLET_INCLUDE_DIRS})
