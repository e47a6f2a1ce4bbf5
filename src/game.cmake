file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS shell/*.cpp nature/*.cpp levels/*.cpp game/*.cpp)

# The language tables are part of the program, not files read at run time.
set(LANG_NAMES EN PT RU RO RM IT JP FR CH AR IN SP HI NE KO CZ PO SV DA HE TR VI)
set(LANG_FILES)
foreach(t IN LISTS LANG_NAMES)
  list(APPEND LANG_FILES ${ESCAPE_ASSET_DIR}/lang/${t}.txt)
endforeach()
set(LANG_CPP ${CMAKE_BINARY_DIR}/generated/lang_tables.cpp)
add_custom_command(OUTPUT ${LANG_CPP}
  COMMAND ${CMAKE_COMMAND} -DDIR=${ESCAPE_ASSET_DIR}/lang -DOUT=${LANG_CPP} -P ${CMAKE_SOURCE_DIR}/cmake/embed_lang.cmake
  DEPENDS ${LANG_FILES} ${CMAKE_SOURCE_DIR}/cmake/embed_lang.cmake
  COMMENT "Embedding the language tables")

add_library(escape_game STATIC ${GAME_SOURCES} ${LANG_CPP})
target_include_directories(escape_game PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(escape_game PUBLIC escape_stage escape_platform escape_assets)
