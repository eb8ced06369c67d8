sandbox_bench(bench_physics physics_bench.cpp)
find_package(Bullet REQUIRED)
target_include_directories(bench_physics SYSTEM PRIVATE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bench_physics PRIVATE engine_physics ${BULLET_LIBRARIES})
