# Run after a test program is linked (cmake -P): lists its test suites and writes the CTest file that
# runs each suite as one test, named <program>/<suite>. One process per suite instead of one per test
# case: starting a sanitizer-built program costs about a second of CPU, more than most test cases.
# Inputs: PROGRAM (the executable), NAME (the program's name), OUT (the file to write), TMP (the
# folder tests write into), WORKDIR.
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NAME}: listing its tests failed (${rc}):\n${listing}\n${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
# Suite lines start at column 0 and end their first word with a dot; test lines are indented.
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.( |$)")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(cases_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND DEFINED suite)
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
  endif()
endforeach()
set(script "")
foreach(suite IN LISTS suites)
  # The cost (its number of cases) lets CTest start the long suites first.
  string(APPEND script
    "add_test([==[${NAME}/${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${NAME}/${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]"
    " ENVIRONMENT [==[QUILLANE_TEST_TMP=${TMP}]==] COST ${cases_${suite}})\n")
endforeach()
if(script STREQUAL "")
  message(FATAL_ERROR "${NAME}: no test suite found in its listing:\n${listing}")
endif()
file(WRITE ${OUT} "${script}")
