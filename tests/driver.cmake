file(GLOB DRIVER_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/driver/*.cpp)
add_executable(driver_tests ${DRIVER_TESTS})
target_link_libraries(driver_tests PRIVATE escape_driver GTest::gtest_main)
gtest_discover_tests(driver_tests DISCOVERY_TIMEOUT 60)

# The binary itself, on a script file: passes, fails an expect, rejects a bad line.
add_test(NAME driver_cli_script COMMAND escape-run --seed 1 --script ${CMAKE_CURRENT_SOURCE_DIR}/driver/scripts/testroot.txt)
set_tests_properties(driver_cli_script PROPERTIES PASS_REGULAR_EXPRESSION "blocked by bgClip.stop_mc.*quit")
