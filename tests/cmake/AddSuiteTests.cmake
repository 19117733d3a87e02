# Run after a test binary is linked: lists its GoogleTest suites and writes
# one ctest test per suite, which runs that suite's cases in one process.
#
#   cmake -DTEST_EXECUTABLE=<binary> -DCTEST_FILE=<file> -P AddSuiteTests.cmake
#
# A process per case would start the sanitizers and scan for leaks over a
# thousand times, which costs more than most cases take to run.
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot list the tests of ${TEST_EXECUTABLE}: ${result}\n${listing}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(content "")
set(count 0)
foreach(line IN LISTS lines)
  # Suite lines start at the first column and end the name with a dot; a
  # typed suite adds a comment after it.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test([=[${suite}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${suite}]=] PROPERTIES\n"
      "  ENVIRONMENT [=[SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy]=])\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test suites")
endif()
file(WRITE "${CTEST_FILE}" "${content}")
