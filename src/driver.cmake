add_library(escape_driver STATIC driver/BenchLog.cpp driver/Script.cpp driver/Session.cpp driver/TestRoot.cpp)
target_link_libraries(escape_driver PUBLIC escape_stage escape_platform escape_render escape_assets)
target_compile_definitions(escape_driver PRIVATE
  ESCAPE_ASSET_DIR="${ESCAPE_ASSET_DIR}"
  ESCAPE_DEFAULT_SETTINGS="${ESCAPE_CONFIG_DIR}/settings.json")

add_executable(escape-run driver/main.cpp)
target_link_libraries(escape-run PRIVATE escape_driver escape_game)
set_target_properties(escape-run PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
