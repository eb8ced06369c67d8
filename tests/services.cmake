sandbox_test(services_tests DIRS engine/services LIBS engine_services)
