# Runs a test program with its own empty temporary folder (TMPDIR) and fails when the
# program fails or leaves anything in that folder: tests remove what they create.
#   cmake -DPROGRAM=... -DWORK=... [-DFILTER=gtest-filter] -P LeavesNothingBehind.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(arguments)
if(FILTER)
    set(arguments --gtest_filter=${FILTER})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK} ${PROGRAM} ${arguments}
                RESULT_VARIABLE status)
file(GLOB left RELATIVE ${WORK} ${WORK}/*)
file(REMOVE_RECURSE ${WORK})
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} failed: ${status}")
endif()
if(left)
    message(FATAL_ERROR "${PROGRAM} left behind in its temporary folder: ${left}")
endif()
