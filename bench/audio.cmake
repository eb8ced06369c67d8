# Start-up synthesis of the sound library, and the mixer's per-frame cost.
file(GLOB bench_sound_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/*.cpp)
sandbox_bench(bench_audio audio_bench.cpp ${bench_sound_sources})
target_link_libraries(bench_audio PRIVATE engine_audio)
