file(GLOB DRIVER_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/driver/*.cpp)
add_executable(driver_tests ${DRIVER_TESTS})
target_link_libraries(driver_tests PRIVATE escape_driver escape_game GTest::gtest_main)
target_compile_definitions(driver_tests PRIVATE ESCAPE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ESCAPE_ASSET_DIR="${ESCAPE_ASSET_DIR}")
gtest_discover_tests(driver_tests DISCOVERY_TIMEOUT 60)

# The binary itself on the game: the shell's screens, played through a script.
add_test(NAME driver_shell_script COMMAND escape-run --seed 1 --script ${CMAKE_CURRENT_SOURCE_DIR}/driver/scripts/shell.txt)
# (its last line fails unless Yes in the exit dialog quit the game before it)

# The language picked in one run is the language of the next (same data folder).
add_test(NAME driver_language_kept_across_restart
  COMMAND bash -c "d=$(mktemp -d) && $<TARGET_FILE:escape-run> --data-dir $d --script ${CMAKE_CURRENT_SOURCE_DIR}/driver/scripts/pick-language.txt && $<TARGET_FILE:escape-run> --data-dir $d --script ${CMAKE_CURRENT_SOURCE_DIR}/driver/scripts/after-restart.txt; s=$?; rm -rf $d; exit $s")

# Each level played from the level select to its escape.
foreach(n 1 2 3 4 5)
  add_test(NAME driver_level${n}_walkthrough
    COMMAND bash -c "d=$(mktemp -d) && $<TARGET_FILE:escape-run> --seed 1 --data-dir $d --script ${CMAKE_CURRENT_SOURCE_DIR}/driver/scripts/level${n}.txt; s=$?; rm -rf $d; exit $s")
endforeach()
