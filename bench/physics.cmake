sandbox_bench(bench_physics physics_bench.cpp)
target_link_libraries(bench_physics PRIVATE engine_physics dep::bullet)
