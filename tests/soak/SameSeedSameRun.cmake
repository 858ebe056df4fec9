# Two soaks with the same seed end in the same game state.
#   cmake -DSOAK=<clinic_soak> -DOUT=<dir> -P SameSeedSameRun.cmake
foreach(run a b)
  execute_process(COMMAND "${SOAK}" --seed 7 --events 150 --state-out "${OUT}/soak-state-${run}.json"
                  RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "soak run ${run} failed: ${status}")
  endif()
endforeach()
file(READ "${OUT}/soak-state-a.json" a)
file(READ "${OUT}/soak-state-b.json" b)
if(NOT a STREQUAL b)
  message(FATAL_ERROR "the same seed gave different end states:\n${a}\n---\n${b}")
endif()
