# Headless UI logic: layout, event routing, widgets, the immediate GUI, overlays.
sandbox_test(ui_tests DIRS engine/ui LIBS engine_ui)

# Drawing through a real GL context (starts its own Xvfb when no display is set).
pkg_check_modules(UI_RENDER_TEST_DEPS IMPORTED_TARGET sdl2 epoxy stb)
if(UI_RENDER_TEST_DEPS_FOUND)
    sandbox_test(ui_render_tests DIRS engine/ui_render LIBS engine_ui PkgConfig::UI_RENDER_TEST_DEPS)
    # With the GL renderer present, the HUD is also drawn over a lit 3D scene.
    if(TARGET engine_window AND TARGET ui_render_tests)
        target_link_libraries(ui_render_tests PRIVATE engine_window engine_render)
        target_compile_definitions(ui_render_tests PRIVATE UI_RENDER_WITH_SCENE=1)
    endif()
endif()

# The console box driving the real command console.
if(TARGET engine_app)
    sandbox_test(ui_console_tests DIRS engine/ui_console LIBS engine_ui engine_app)
endif()
