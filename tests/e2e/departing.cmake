# Copies of the game, each with one of its rules changed in one source file, for the test of where --verify
# finds that a replay departs (included by tests/CMakeLists.txt). A copy is the game's own main and library
# with the changed source compiled in front of it: the linker then takes that file's functions from the
# copy and never the library's member of the same file. Each change must alter its source, or the build
# fails.
set(ZENTHO_DEPARTING_DIR "${CMAKE_CURRENT_BINARY_DIR}/departing")

# zentho_departing_game(NAME SOURCE FROM TO): the program NAME, with the first text FROM in the game's
# SOURCE (relative to game/) replaced by TO.
function(zentho_departing_game name source from to)
    set(original "${PROJECT_SOURCE_DIR}/game/${source}")
    get_filename_component(file "${source}" NAME)
    set(changed "${ZENTHO_DEPARTING_DIR}/${name}-source/${file}")
    add_custom_command(OUTPUT "${changed}"
        COMMAND ${CMAKE_COMMAND} -DORIGINAL=${original} -DCHANGED=${changed} "-DFROM=${from}" "-DTO=${to}"
                -P "${CMAKE_CURRENT_SOURCE_DIR}/e2e/ChangeOneRule.cmake"
        DEPENDS "${original}" "${CMAKE_CURRENT_SOURCE_DIR}/e2e/ChangeOneRule.cmake"
        COMMENT "The game with one rule changed: ${name}" VERBATIM)
    add_executable(${name} "${PROJECT_SOURCE_DIR}/game/main.cpp" "${changed}")
    get_filename_component(folder "${original}" DIRECTORY)
    target_include_directories(${name} PRIVATE "${folder}")
    target_link_libraries(${name} PRIVATE zentho_game)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${ZENTHO_DEPARTING_DIR}")
endfunction()

zentho_departing_game(departs-enemy-speed enemies/Enemy.cpp
    "setVelocity(zn::Vector(dx / SPEED_DIVISOR, dy / SPEED_DIVISOR));"
    "setVelocity(zn::Vector(1.25f * dx / SPEED_DIVISOR, 1.25f * dy / SPEED_DIVISOR));")
zentho_departing_game(departs-spawn-place arena/Spawner.cpp
    "new Snareball(static_cast<int>(x), static_cast<int>(y));"
    "new Snareball(static_cast<int>(x) + 1, static_cast<int>(y));")
zentho_departing_game(departs-random-draw replays/GameRandom.cpp
    "return static_cast<int>(sum >> 1);"
    "return static_cast<int>((sum >> 1) ^ 1);")
zentho_departing_game(departs-creature-feels-no-enemy creatures/Player.cpp
    "if (enemy == nullptr || invulnerable()) {"
    "if (enemy == nullptr || enemy != nullptr) {")

zentho_program_test(test_replay_departures e2e/test_replay_departures.cpp)
add_dependencies(test_replay_departures departs-enemy-speed departs-spawn-place departs-random-draw
                 departs-creature-feels-no-enemy)
target_compile_definitions(test_replay_departures PRIVATE ZENTHO_DEPARTING_DIR="${ZENTHO_DEPARTING_DIR}")
