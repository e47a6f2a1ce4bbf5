file(GLOB RENDER_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/render/*.cpp)
add_executable(render_tests ${RENDER_TESTS})
target_link_libraries(render_tests PRIVATE escape_render PkgConfig::CAIRO PkgConfig::PANGO GTest::gtest_main)
gtest_discover_tests(render_tests DISCOVERY_TIMEOUT 60)
