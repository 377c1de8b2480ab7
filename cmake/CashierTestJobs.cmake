# CTest runs the test cases of a test program in jobs of a few suites each. The program's main
# (tests/support/test_main.cpp) starts once per job and forks one child per case, so each case still
# runs in a process of its own (singletons start fresh) while the dear start of a sanitized test
# program is paid once per job instead of once per case. What a case still pays for its process
# (the fork, its own application, the exit) is some 30-50 ms of CPU, most of it in the kernel:
# about a tenth of the cases' CPU time, more for a flow case, whose process builds again what the
# first use of Qt Quick builds. The cases of a fixture marked CASHIER_CASES_SHARE_A_PROCESS
# (tests/support/shared_process.h) run several in one child instead.
#
# The jobs are made when CTest starts, from the program's `--gtest_list_tests` (again only when the
# program changed): its suites, in order, are cut into jobs of about CASHIER_TEST_JOB_CASES enabled
# cases each. A job is named after its program and suites,
# `test_ui_shell.LoginLogicTest+LoginPageView`, so `ctest -R LoginLogicTest` finds it; its output
# names every failed case and how it failed.
set(CASHIER_TEST_JOB_CASES 32 CACHE STRING "Enabled test cases CTest hands to one test program start")
set(CASHIER_TEST_CASE_TIMEOUT 120 CACHE STRING "Seconds one test case may take")

# cashier_add_test_jobs(<test program target> ENVIRONMENT <VAR=value>...)
function(cashier_add_test_jobs target)
  cmake_parse_arguments(J "" "" "ENVIRONMENT" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  file(GENERATE OUTPUT "${base}_jobs_include.cmake" CONTENT
"set(CASHIER_TEST_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(CASHIER_TEST_PROGRAM [==[${target}]==])
set(CASHIER_TEST_JOBS_FILE [==[${base}_jobs.cmake]==])
set(CASHIER_TEST_JOB_CASES [==[${CASHIER_TEST_JOB_CASES}]==])
set(CASHIER_TEST_CASE_TIMEOUT [==[${CASHIER_TEST_CASE_TIMEOUT}]==])
set(CASHIER_TEST_ENVIRONMENT [==[${J_ENVIRONMENT}]==])
set(CASHIER_TEST_WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/CashierTestJobsList.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_jobs_include.cmake")
endfunction()
