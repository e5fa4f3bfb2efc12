# Starts the game where it cannot start and checks that it says why in one line and exits 1.
#   cmake -DGAME=... -DSETTINGS="NAME=VALUE|..." -DSAYS=REGEX -P run_start_up.cmake
# Nothing of the caller's display reaches the game but the SETTINGS given.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
string(REPLACE "|" ";" settings "${SETTINGS}")
foreach(setting IN LISTS settings)
  if(setting MATCHES "^([A-Z_]+)=(.*)$")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endif()
endforeach()

execute_process(
  COMMAND "${GAME}"
  RESULT_VARIABLE got
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
message("${out}${err}")
if(NOT got STREQUAL "1")
  message(FATAL_ERROR "the game ended with '${got}', expected exit 1")
endif()
if(NOT "${out}${err}" MATCHES "^crease: [^\n]*\n$")
  message(FATAL_ERROR "the game said more (or less) than one line")
endif()
if(NOT "${err}" MATCHES "${SAYS}")
  message(FATAL_ERROR "the game's line does not match '${SAYS}'")
endif()
