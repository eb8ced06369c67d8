sandbox_bench(bench_content content_bench.cpp)
target_link_libraries(bench_content PRIVATE content game engine_app)
# Loading every scene of the main build order, one after the other.
sandbox_bench(bench_scenes scenes_bench.cpp)
target_link_libraries(bench_scenes PRIVATE content game engine_app)
