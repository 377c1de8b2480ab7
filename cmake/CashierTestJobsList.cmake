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

  # Suites in listing order, each with its count of enabled cases.
  set(suites "")
  set(total 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(cases_${suite} 0)
    elseif(line MATCHES "^  ([^ ]+)" AND DEFINED suite)
      # Kept before the next MATCHES, which sets CMAKE_MATCH_1 anew.
      set(case_name "${CMAKE_MATCH_1}")
      if(NOT suite MATCHES "(^|/)DISABLED_" AND NOT case_name MATCHES "^DISABLED_")
        math(EXPR cases_${suite} "${cases_${suite}} + 1")
        math(EXPR total "${total} + 1")
        list(APPEND names_${suite} "${case_name}")
      endif()
    endif()
  endforeach()

  # The units jobs are made of: a suite, or a part of a suite larger than a job (a table of cases
  # that alone would be one long job on the critical path), named "<suite>[k/n]" and given by the
  # names of its cases.
  set(units "")
  foreach(suite IN LISTS suites)
    if(cases_${suite} GREATER CASHIER_TEST_JOB_CASES)
      math(EXPR parts "(${cases_${suite}} + ${CASHIER_TEST_JOB_CASES} - 1) / ${CASHIER_TEST_JOB_CASES}")
      set(left ${cases_${suite}})
      set(rest ${names_${suite}})
      foreach(part RANGE 1 ${parts})
        math(EXPR size "${left} / (${parts} - ${part} + 1)")
        math(EXPR last "${size} - 1")
        set(filters "")
        foreach(i RANGE ${last})
          list(GET rest ${i} name)
          list(APPEND filters "${suite}.${name}")
        endforeach()
        if(part LESS parts)
          list(SUBLIST rest ${size} -1 rest)
        endif()
        math(EXPR left "${left} - ${size}")
        set(unit "${suite}[${part}/${parts}]")
        list(APPEND units "${unit}")
        set(unit_cases_${unit} ${size})
        list(JOIN filters ":" unit_filter_${unit})
      endforeach()
    else()
      list(APPEND units "${suite}")
      set(unit_cases_${suite} ${cases_${suite}})
      set(unit_filter_${suite} "${suite}.*")
    endif()
  endforeach()

  # As many jobs as CASHIER_TEST_JOB_CASES asks for, of about equal size, cut between units.
  math(EXPR jobs "(${total} + ${CASHIER_TEST_JOB_CASES} - 1) / ${CASHIER_TEST_JOB_CASES}")
  if(jobs LESS 1)
    set(jobs 1)
  endif()
  set(content "")
  set(group_suites "")
  set(group_filters "")
  set(group_cases 0)
  set(done_cases 0)
  set(job 1)
  list(LENGTH units suite_count)
  set(index 0)
  foreach(suite IN LISTS units)
    math(EXPR index "${index} + 1")
    list(APPEND group_suites "${suite}")
    list(APPEND group_filters "${unit_filter_${suite}}")
    math(EXPR group_cases "${group_cases} + ${unit_cases_${suite}}")
    # The job ends once it holds its share of the cases not yet given to a job.
    math(EXPR share "(${total} - ${done_cases}) / (${jobs} - ${job} + 1)")
    if(job LESS jobs AND share LESS 1)
      set(share 1)
    endif()
    if(index LESS suite_count AND (group_cases LESS share OR group_cases EQUAL 0 OR job EQUAL jobs))
      continue()
    endif()
    math(EXPR done_cases "${done_cases} + ${group_cases}")
    list(JOIN group_suites "+" joined)
    # Every suite in the name, so that `ctest -R <suite>` finds its job.
    set(name "${CASHIER_TEST_PROGRAM}.${joined}")
    list(JOIN group_filters ":" filter)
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
    set(group_filters "")
    set(group_cases 0)
    math(EXPR job "${job} + 1")
  endforeach()
  file(WRITE "${CASHIER_TEST_JOBS_FILE}" "${content}")
endif()
include("${CASHIER_TEST_JOBS_FILE}")
