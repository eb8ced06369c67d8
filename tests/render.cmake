# Headless render logic: procedural meshes and textures, particles, mouse look.
sandbox_test(render_tests DIRS engine/render LIBS engine_render)

# The GL renderer and the window, drawing into a real window: on the current display,
# or under a private Xvfb server when none is set (the launcher script decides).
sandbox_sources(render_gl_sources engine/render/gl)
if(render_gl_sources AND TARGET engine_window)
    add_executable(render_gl_tests ${render_gl_sources})
    target_link_libraries(render_gl_tests PRIVATE engine_window GTest::gtest GTest::gtest_main sandbox_warnings)
    target_include_directories(render_gl_tests PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(render_gl_tests PROPERTIES
        CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/engine/render/with_display.sh)
    gtest_discover_tests(render_gl_tests DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null" RUN_SERIAL TRUE TIMEOUT 300)
endif()
