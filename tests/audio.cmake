# The mixer and its backends (silent, and OpenAL Soft's null and wave drivers), and the
# synthesised sound library. The library's sources are built into its test directly so
# that it needs no other part of the content library.
sandbox_test(audio_tests DIRS engine/audio LIBS engine_audio)
sandbox_test(sound_library_tests DIRS content/sounds LIBS engine_audio)
if(TARGET sound_library_tests)
    file(GLOB sound_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/*.cpp)
    target_sources(sound_library_tests PRIVATE ${sound_sources})
endif()
