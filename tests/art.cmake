# The drawn assets as a player sees them: captions in every language, covers over controls.
file(GLOB ART_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/art/*.cpp)
add_executable(art_tests ${ART_TESTS})
target_link_libraries(art_tests PRIVATE escape_game escape_render escape_assets PkgConfig::CAIRO PkgConfig::PANGO
                      GTest::gtest_main)
target_compile_definitions(art_tests PRIVATE ESCAPE_ASSET_DIR="${ESCAPE_ASSET_DIR}")
gtest_discover_tests(art_tests DISCOVERY_TIMEOUT 60)
