file(GLOB RENDER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/render/*.cpp)
# The SDL_Renderer compositor is built into the app alone.
list(FILTER RENDER_SOURCES EXCLUDE REGEX "/Sdl[^/]*\\.cpp$")
add_library(escape_render STATIC ${RENDER_SOURCES})
target_link_libraries(escape_render PUBLIC escape_stage PkgConfig::CAIRO PRIVATE PkgConfig::PANGO PkgConfig::RSVG PkgConfig::FONTCONFIG)
