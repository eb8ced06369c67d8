# The cast and the rooms: every template copied into a live headless engine and stepped.
sandbox_test(cast_tests DIRS content/characters LIBS content game engine_app)
sandbox_test(rooms_tests DIRS content/rooms LIBS content game engine_app)
# Every scene of the scene table loaded and stepped, one test per scene.
sandbox_test(scene_table_tests DIRS content/catalogue LIBS content game engine_app)
# The shooting ranges: their guns, soldiers, totals and controls.
sandbox_test(shooter_scene_tests DIRS content/shooter LIBS content game engine_app)
