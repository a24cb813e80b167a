# The game's checker built for arm64, static, by scripts/build-arm64-checker.sh with Debian's cross compiler,
# and run under qemu-aarch64 from qemu-user by the corpus test, which holds its answers against the replays'
# (included by tests/CMakeLists.txt). The test command installs both packages; without them the test says so
# and fails.
find_program(ZENTHO_ARM64_CXX aarch64-linux-gnu-g++)
find_program(ZENTHO_QEMU_ARM64 qemu-aarch64)
set(ZENTHO_ARM64_CHECKER "${CMAKE_CURRENT_BINARY_DIR}/arm64/zentho")
if(ZENTHO_ARM64_CXX AND ZENTHO_QEMU_ARM64)
    file(GLOB_RECURSE arm64_sources CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/engine/*.cpp" "${PROJECT_SOURCE_DIR}/engine/*.h"
         "${PROJECT_SOURCE_DIR}/game/*.cpp" "${PROJECT_SOURCE_DIR}/game/*.h")
    add_custom_command(OUTPUT "${ZENTHO_ARM64_CHECKER}"
        COMMAND ${CMAKE_COMMAND} -E env "ZENTHO_ARM64_CXX=${ZENTHO_ARM64_CXX}"
                "${PROJECT_SOURCE_DIR}/scripts/build-arm64-checker.sh" "${CMAKE_CURRENT_BINARY_DIR}/arm64"
                "${PROJECT_VERSION}"
        DEPENDS ${arm64_sources} "${PROJECT_SOURCE_DIR}/scripts/build-arm64-checker.sh"
        COMMENT "The checker for arm64" VERBATIM)
    add_custom_target(zentho_arm64_checker ALL DEPENDS "${ZENTHO_ARM64_CHECKER}")
    add_dependencies(test_replay_corpus zentho_arm64_checker)
    target_compile_definitions(test_replay_corpus PRIVATE ZENTHO_ARM64_CHECKER="${ZENTHO_ARM64_CHECKER}"
                                                          ZENTHO_QEMU_ARM64="${ZENTHO_QEMU_ARM64}"
                                                          ZENTHO_RUN_DIR="${ZENTHO_RUN_DIR}")
else()
    message(WARNING "No aarch64-linux-gnu-g++ or qemu-aarch64: the corpus is not checked on arm64")
    add_test(NAME arm64_replay_corpus
             COMMAND sh -c "echo 'install g++-aarch64-linux-gnu and qemu-user to check the corpus on arm64'; exit 1")
endif()
