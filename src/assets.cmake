# The asset library and its checker, escape-assets.
add_library(escape_assets STATIC
  assets/Check.cpp
  assets/DefaultAddresses.cpp
  assets/Json.cpp
  assets/Library.cpp
  assets/OnDemand.cpp
  assets/Params.cpp
  assets/PathData.cpp
  assets/ReadInParts.cpp
  assets/Reader.cpp
  assets/ReaderProps.cpp
  assets/ReaderShared.cpp
  assets/ReaderShapes.cpp)
target_include_directories(escape_assets PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(escape_assets PUBLIC escape_stage PRIVATE nlohmann_json::nlohmann_json)

add_executable(escape-assets assets/escape_assets_main.cpp)
# The game's library, when there is one, comes first so that its declareGameAddresses
# is the one linked rather than the empty default.
target_link_libraries(escape-assets PRIVATE $<TARGET_NAME_IF_EXISTS:escape_game> escape_assets)
target_compile_definitions(escape-assets PRIVATE ESCAPE_ASSET_DIR="${ESCAPE_ASSET_DIR}")
set_target_properties(escape-assets PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
