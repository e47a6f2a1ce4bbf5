add_executable(escape app/main.cpp app/Desktop.cpp render/SdlCompositor.cpp)
if(TARGET SDL2_mixer::SDL2_mixer)
  set(ESCAPE_MIXER SDL2_mixer::SDL2_mixer)
else()
  set(ESCAPE_MIXER PkgConfig::SDL2MIXER)
endif()
target_link_libraries(escape PRIVATE escape_game escape_assets escape_render escape_platform SDL2::SDL2 ${ESCAPE_MIXER}
  PkgConfig::CAIRO PkgConfig::PANGO)
target_compile_definitions(escape PRIVATE
  ESCAPE_ASSET_DIR="${ESCAPE_ASSET_DIR}"
  ESCAPE_DEFAULT_SETTINGS="${ESCAPE_CONFIG_DIR}/settings.json")
set_target_properties(escape PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
