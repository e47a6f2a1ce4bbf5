file(GLOB RENDER_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/render/*.cpp)
add_executable(render_tests ${RENDER_TESTS})
target_link_libraries(render_tests PRIVATE escape_render PkgConfig::CAIRO PkgConfig::PANGO GTest::gtest_main)
target_compile_definitions(render_tests PRIVATE ESCAPE_ASSET_DIR="${ESCAPE_ASSET_DIR}")
gtest_discover_tests(render_tests DISCOVERY_TIMEOUT 60)

# The game's own frames against the reference drawing.
file(GLOB SHOT_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/render/shots/*.cpp)
add_executable(render_shot_tests ${SHOT_TESTS})
target_link_libraries(render_shot_tests PRIVATE escape_driver escape_game PkgConfig::CAIRO GTest::gtest_main)
target_compile_definitions(render_shot_tests PRIVATE
  ESCAPE_ASSET_DIR="${ESCAPE_ASSET_DIR}" ESCAPE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(render_shot_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
