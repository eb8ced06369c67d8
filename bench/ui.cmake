sandbox_bench(bench_ui ui_bench.cpp)
target_link_libraries(bench_ui PRIVATE engine_ui)
