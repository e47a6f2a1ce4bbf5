file(GLOB ASSETS_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/*.cpp)
add_executable(assets_tests ${ASSETS_TESTS})
target_link_libraries(assets_tests PRIVATE escape_assets GTest::gtest_main)
target_compile_definitions(assets_tests PRIVATE
  ASSET_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/assets/fixtures"
  ESCAPE_ASSETS_TOOL="$<TARGET_FILE:escape-assets>")
add_dependencies(assets_tests escape-assets)
gtest_discover_tests(assets_tests DISCOVERY_TIMEOUT 60)

# The project's own assets, with every address the game declares.
add_test(NAME assets_check COMMAND escape-assets check)
