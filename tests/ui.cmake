# Headless UI logic: layout, event routing, widgets, the immediate GUI, overlays.
sandbox_test(ui_tests DIRS engine/ui LIBS engine_ui)

# Drawing through a real GL context (starts its own Xvfb when no display is set).
pkg_check_modules(UI_RENDER_TEST_DEPS IMPORTED_TARGET sdl2 epoxy stb)
if(UI_RENDER_TEST_DEPS_FOUND)
    sandbox_test(ui_render_tests DIRS engine/ui_render LIBS engine_ui PkgConfig::UI_RENDER_TEST_DEPS)
endif()

# The console box driving the real command console.
if(TARGET engine_app)
    sandbox_test(ui_console_tests DIRS engine/ui_console LIBS engine_ui engine_app)
endif()
