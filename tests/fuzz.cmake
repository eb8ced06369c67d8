# The fuzz targets: replayed over their kept corpus by the suite, and built as libFuzzer
# programs when SANDBOX_FUZZ is on (clang only; scripts/fuzz.sh configures that build).
add_library(fuzz_targets STATIC fuzz/console_line_target.cpp fuzz/settings_target.cpp fuzz/set_value_target.cpp
                                fuzz/fail.cpp)
target_include_directories(fuzz_targets PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(fuzz_targets PUBLIC engine_app PRIVATE sandbox_warnings)

add_executable(fuzz_corpus_tests fuzz/corpus_replay_test.cpp)
target_compile_definitions(fuzz_corpus_tests PRIVATE SANDBOX_FUZZ_CORPUS="${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus")
target_link_libraries(fuzz_corpus_tests PRIVATE fuzz_targets GTest::gtest GTest::gtest_main sandbox_warnings)
gtest_discover_tests(fuzz_corpus_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null")

if(SANDBOX_FUZZ)
    foreach(target consoleLine settingsFile setValue)
        add_executable(fuzz_${target} fuzz/libfuzzer_entry.cpp)
        target_compile_definitions(fuzz_${target} PRIVATE FUZZ_TARGET=${target})
        target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(fuzz_${target} PRIVATE fuzz_targets)
    endforeach()
endif()
