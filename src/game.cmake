file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS shell/*.cpp nature/*.cpp levels/*.cpp)
add_library(escape_game STATIC ${GAME_SOURCES})
target_link_libraries(escape_game PUBLIC escape_stage escape_platform)
