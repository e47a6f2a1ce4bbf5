# The device services: the local store on SQLite, the settings file, the random source
# and the recording fakes. Only the .cpp files see SQLite; the headers stay free of it.
file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/platform/*.cpp)
add_library(escape_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(escape_platform PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(escape_platform PRIVATE PkgConfig::SQLITE nlohmann_json::nlohmann_json)
