file(GLOB RENDER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/render/*.cpp)
add_library(escape_render STATIC ${RENDER_SOURCES})
target_link_libraries(escape_render PUBLIC escape_stage PkgConfig::CAIRO PRIVATE PkgConfig::PANGO PkgConfig::RSVG)
