# The kitchen sandbox frame with ten ragdolls and thirty stones in flight.
sandbox_bench(bench_damage damage_bench.cpp)
target_link_libraries(bench_damage PRIVATE content game engine_app)
