# Run by CTest when it starts (see CashierTestJobs.cmake): lists the cases of one test program and
# adds its jobs. The list is kept in CASHIER_TEST_JOBS_FILE until the program or this file changes.
if(NOT EXISTS "${CASHIER_TEST_EXECUTABLE}")
  add_test("${CASHIER_TEST_PROGRAM}_NOT_BUILT" "${CASHIER_TEST_EXECUTABLE}")
  return()
endif()

if(NOT EXISTS "${CASHIER_TEST_JOBS_FILE}"
   OR "${CASHIER_TEST_EXECUTABLE}" IS_NEWER_THAN "${CASHIER_TEST_JOBS_FILE}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${CASHIER_TEST_JOBS_FILE}")
  execute_process(
    COMMAND "${CASHIER_TEST_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${CASHIER_TEST_WORKING_DIRECTORY}"
    OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE listed TIMEOUT 120)
  if(NOT listed EQUAL 0)
    message(WARNING "${CASHIER_TEST_PROGRAM} --gtest_list_tests failed (${listed}):\n${listing}\n${listing_errors}")
    # A test that fails, so that the run does not pass without this program's cases.
    add_test("${CASHIER_TEST_PROGRAM}_NOT_LISTED" /bin/sh -c "\"$0\" --gtest_list_tests; exit 1" "${CASHIER_TEST_EXECUTABLE}")
    return()
  endif()

  # Value comments ("  # GetParam() = ...") may hold any character; names cannot.
  string(REGEX REPLACE "  # [^\n]*" "" listing "${listing}")
  string(REPLACE ";" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")

  set(content "")
  set(group_suites "")
  set(group_cases 0)
  set(suite "")
  set(suite_cases 0)
  # Ends the current suite (adding it to the group) and, once the group is full or at the end, the
  # group (one job).
  macro(_cashier_close_suite last)
    set(_cashier_last ${last})
    if(NOT suite STREQUAL "")
      list(APPEND group_suites "${suite}")
      math(EXPR group_cases "${group_cases} + ${suite_cases}")
      set(suite "")
      set(suite_cases 0)
    endif()
    if(group_suites AND (group_cases GREATER_EQUAL CASHIER_TEST_JOB_CASES OR _cashier_last))
      list(JOIN group_suites "+" joined)
      set(name "${CASHIER_TEST_PROGRAM}.${joined}")
      string(LENGTH "${name}" name_length)
      if(name_length GREATER 120)
        list(LENGTH group_suites n)
        list(GET group_suites 0 first)
        list(GET group_suites -1 final)
        set(name "${CASHIER_TEST_PROGRAM}.${first}+...+${final} (${n} suites)")
      endif()
      list(TRANSFORM group_suites APPEND ".*" OUTPUT_VARIABLE patterns)
      list(JOIN patterns ":" filter)
      math(EXPR timeout "60 + ${CASHIER_TEST_CASE_TIMEOUT} * (${group_cases} + 1)")
      string(APPEND content
        "add_test([==[${name}]==] [==[${CASHIER_TEST_EXECUTABLE}]==] --cashier_fork "
        "[==[--gtest_filter=${filter}]==] --cashier_test_timeout=${CASHIER_TEST_CASE_TIMEOUT})\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${CASHIER_TEST_WORKING_DIRECTORY}]==] "
        "ENVIRONMENT [==[${CASHIER_TEST_ENVIRONMENT}]==] TIMEOUT ${timeout} COST ${group_cases} "
        "LABELS [==[${CASHIER_TEST_PROGRAM}]==]")
      if(group_cases EQUAL 0)
        string(APPEND content " DISABLED TRUE")
      endif()
      string(APPEND content ")\n")
      set(group_suites "")
      set(group_cases 0)
    endif()
  endmacro()

  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
      _cashier_close_suite(0)
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
      if(NOT suite MATCHES "(^|/)DISABLED_" AND NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
        math(EXPR suite_cases "${suite_cases} + 1")
      endif()
    endif()
  endforeach()
  _cashier_close_suite(1)
  file(WRITE "${CASHIER_TEST_JOBS_FILE}" "${content}")
endif()
include("${CASHIER_TEST_JOBS_FILE}")
