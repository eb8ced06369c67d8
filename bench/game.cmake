# The kitchen sandbox frame with ten ragdolls and thirty stones in flight.
sandbox_bench(bench_damage damage_bench.cpp)
target_link_libraries(bench_damage PRIVATE content game engine_app)
# The last, most crowded wave: twenty enemies closing in on the player.
sandbox_bench(bench_levels levels_bench.cpp)
target_link_libraries(bench_levels PRIVATE content game engine_app)
# The creature park and the statue garden as they fill up.
sandbox_bench(bench_creatures creatures_bench.cpp)
target_link_libraries(bench_creatures PRIVATE content game engine_app)
# 136 men left to settle for 30 s: the step once they rest against the same men awake.
sandbox_bench(bench_settle settle_bench.cpp)
target_link_libraries(bench_settle PRIVATE content game engine_app engine_window)
# The shooting range: twenty soldiers walking up and the rifle firing every frame.
sandbox_bench(bench_shooter shooter_bench.cpp)
target_link_libraries(bench_shooter PRIVATE content game engine_app)
