# Compiles SanitizerOptions.cpp into every executable defined under the given
# directory, so that each program of a sanitizer build carries the same
# default options however it is started (ctest, by hand, a script).
function(clinic_sanitizer_options_under dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tools/sanitizer/SanitizerOptions.cpp")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    clinic_sanitizer_options_under("${subdir}")
  endforeach()
endfunction()
