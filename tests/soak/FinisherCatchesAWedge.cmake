# The finisher catches a wedged room and names the run that replays it: in
# the wedged build (a next button, once hidden, never shown again) the first
# seed whose run hides the diagnosis room's next button fails with a replay
# command, the replay fails the same way, and the real build leaves the room
# after the same run.
#   cmake -DSOAK=<clinic_soak> -DWEDGED=<clinic_soak_wedged> -P FinisherCatchesAWedge.cmake
foreach(seed RANGE 1 8)
  set(args --seed ${seed} --screen Phase1 --events 400)
  execute_process(COMMAND "${WEDGED}" ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT status EQUAL 0)
    break()
  endif()
endforeach()
set(wedged_line "soak: WEDGED: Phase1 is not left by the next button after events 0-399 of seed ${seed}")
if(status EQUAL 0 OR NOT out MATCHES "${wedged_line}")
  message(FATAL_ERROR "no run of seeds 1-8 was caught wedged (last exit ${status}):\n${out}")
endif()
if(NOT out MATCHES "soak: replay: clinic_soak_wedged ([^\n]*)\n")
  message(FATAL_ERROR "no replay command:\n${out}")
endif()
separate_arguments(replay UNIX_COMMAND "${CMAKE_MATCH_1}")
execute_process(COMMAND "${WEDGED}" ${replay} RESULT_VARIABLE status OUTPUT_VARIABLE again ERROR_QUIET)
if(status EQUAL 0 OR NOT again MATCHES "${wedged_line}")
  message(FATAL_ERROR "the replay (${CMAKE_MATCH_1}) did not wedge again (exit ${status}):\n${again}")
endif()
execute_process(COMMAND "${SOAK}" ${args} RESULT_VARIABLE status OUTPUT_VARIABLE real ERROR_QUIET)
if(NOT status EQUAL 0 OR real MATCHES "WEDGED")
  message(FATAL_ERROR "the real room did not leave after the same run (exit ${status}):\n${real}")
endif()
