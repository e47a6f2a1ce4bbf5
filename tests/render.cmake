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

# The app's compositor, through SDL's software renderer (no window needed).
add_executable(sdl_compositor_tests render/sdl/sdl_compositor_test.cpp ${PROJECT_SOURCE_DIR}/src/render/SdlCompositor.cpp)
target_link_libraries(sdl_compositor_tests PRIVATE escape_render SDL2::SDL2 PkgConfig::CAIRO PkgConfig::PANGO GTest::gtest_main)
gtest_discover_tests(sdl_compositor_tests DISCOVERY_TIMEOUT 60)
