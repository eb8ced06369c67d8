# The furnished-room figure: needs a display (run it under xvfb-run where none is set).
if(TARGET engine_window)
    sandbox_bench(render_bench render_bench.cpp)
    target_link_libraries(render_bench PRIVATE engine_window)
endif()
