file(GLOB DRIVER_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/driver/*.cpp)
add_executable(driver_tests ${DRIVER_TESTS})
target_link_libraries(driver_tests PRIVATE escape_driver GTest::gtest_main)
gtest_discover_tests(driver_tests DISCOVERY_TIMEOUT 60)
