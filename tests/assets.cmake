file(GLOB ASSETS_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/*.cpp)
add_executable(assets_tests ${ASSETS_TESTS})
target_link_libraries(assets_tests PRIVATE escape_assets GTest::gtest_main)
# The tool's own behaviour is tested on a build without the game, whose declared
# addresses would not be in the fixtures.
add_executable(escape-assets-bare ${CMAKE_SOURCE_DIR}/src/assets/escape_assets_main.cpp)
target_link_libraries(escape-assets-bare PRIVATE escape_assets)
target_compile_definitions(escape-assets-bare PRIVATE ESCAPE_ASSET_DIR="${ESCAPE_ASSET_DIR}")
target_compile_definitions(assets_tests PRIVATE
  ASSET_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/assets/fixtures"
  ESCAPE_ASSET_DIR="${ESCAPE_ASSET_DIR}"
  ESCAPE_ASSETS_TOOL="$<TARGET_FILE:escape-assets-bare>")
add_dependencies(assets_tests escape-assets-bare)
gtest_discover_tests(assets_tests DISCOVERY_TIMEOUT 60)

# The project's own assets, with every address the game declares.
add_test(NAME assets_check COMMAND escape-assets check)

# The checker linked with a stand-in game: its declarations replace the empty default.
add_library(assets_fake_game STATIC ${CMAKE_CURRENT_SOURCE_DIR}/assets/fake_game/addresses.cpp)
target_link_libraries(assets_fake_game PUBLIC escape_assets)
add_executable(escape-assets-fake-game ${CMAKE_SOURCE_DIR}/src/assets/escape_assets_main.cpp)
target_link_libraries(escape-assets-fake-game PRIVATE assets_fake_game escape_assets)
add_test(NAME assets_check_game_addresses
         COMMAND escape-assets-fake-game check ${CMAKE_CURRENT_SOURCE_DIR}/assets/fixtures/good)
set_tests_properties(assets_check_game_addresses PROPERTIES
  PASS_REGULAR_EXPRESSION "no \"title\" on frame 2 \\(night\\) of room \\(it stands on frame 1\\)")
