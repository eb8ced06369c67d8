sandbox_bench(bench_content content_bench.cpp)
target_link_libraries(bench_content PRIVATE content game engine_app)
