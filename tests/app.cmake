sandbox_test(app_tests DIRS engine/app LIBS engine_app)
