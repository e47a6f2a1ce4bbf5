add_executable(escape-sheet tools/sheet.cpp)
target_link_libraries(escape-sheet PRIVATE escape_assets escape_render)
target_compile_definitions(escape-sheet PRIVATE ESCAPE_ASSET_DIR="${ESCAPE_ASSET_DIR}")
set_target_properties(escape-sheet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
