# Read by ctest as it loads the tests (SOAK is the clinic_soak program,
# SOAK_CMAKE the cmake that configured the build): one
# test per screen that clinic_soak lists, each the soak of that screen alone.
# Each screen's events follow from the seed and the screen's name, so a
# screen's test plays what it plays in a soak of every screen.
execute_process(COMMAND "${SOAK}" --list OUTPUT_VARIABLE soak_screens RESULT_VARIABLE soak_status ERROR_QUIET)
string(REGEX REPLACE "\n$" "" soak_screens "${soak_screens}")
string(REPLACE "\n" ";" soak_screens "${soak_screens}")
if(NOT soak_status EQUAL 0 OR soak_screens STREQUAL "")
  # Not built yet, or broken: one test that fails and says so.
  add_test(soak.EveryScreen "${SOAK_CMAKE}" -E echo "clinic_soak --list gave no screens (status ${soak_status})")
  set_tests_properties(soak.EveryScreen PROPERTIES WILL_FAIL TRUE)
else()
  foreach(screen IN LISTS soak_screens)
    add_test(soak.EveryScreen.${screen} "${SOAK}" --seed 1 --events 2000 --screen "${screen}")
    set_tests_properties(soak.EveryScreen.${screen} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen" TIMEOUT 900)
  endforeach()
endif()
