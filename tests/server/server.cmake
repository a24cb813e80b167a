# The score server's tests: its pieces alone, and the real zentho-scores on SQLite and on a PostgreSQL of the
# tests' own. The test command starts that PostgreSQL once, before the tests that use it, and stops it after
# them, also when one fails (ctest's fixtures); a test binary run by hand starts one of its own.
set(ZENTHO_TEST_POSTGRES_RECORD "${CMAKE_CURRENT_BINARY_DIR}/postgres-for-tests.record")
add_test(NAME server_postgres_start
         COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/server/postgres-for-tests.sh" start "${ZENTHO_TEST_POSTGRES_RECORD}")
add_test(NAME server_postgres_stop
         COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/server/postgres-for-tests.sh" stop "${ZENTHO_TEST_POSTGRES_RECORD}")
set_tests_properties(server_postgres_start PROPERTIES FIXTURES_SETUP zentho_postgres)
set_tests_properties(server_postgres_stop PROPERTIES FIXTURES_CLEANUP zentho_postgres)

add_library(zentho_server_test_support STATIC
    server/ServerUnderTest.cpp server/SubmittedReplays.cpp server/TestDatabases.cpp)
target_include_directories(zentho_server_test_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/server")
target_link_libraries(zentho_server_test_support PUBLIC zentho_scores zentho_test_support)
target_compile_definitions(zentho_server_test_support PRIVATE
    ZENTHO_RUN_DIR="${ZENTHO_RUN_DIR}" ZENTHO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

zentho_unit_test(test_server_pieces server/test_server_pieces.cpp)
target_link_libraries(test_server_pieces PRIVATE zentho_scores)

# Tests of the running server: it and its checker are built first.
function(zentho_server_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE zentho_server_test_support GTest::gtest_main)
    add_dependencies(${name} zentho-scores zentho-scores-check zentho_run_dir)
    target_compile_definitions(${name} PRIVATE
        ZENTHO_RUN_DIR="${ZENTHO_RUN_DIR}" ZENTHO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES FIXTURES_REQUIRED zentho_postgres
                   ENVIRONMENT "ZENTHO_TEST_POSTGRES=${ZENTHO_TEST_POSTGRES_RECORD}" TIMEOUT 600)
endfunction()
zentho_server_test(test_score_server server/test_score_server.cpp)
zentho_server_test(test_server_bounds server/test_server_bounds.cpp)
zentho_server_test(test_server_durability server/test_server_durability.cpp)
