# Plays one script with the driver and checks the exit code named on its first line,
# "# exit: N". An optional second line "# output: REGEX" must match what the driver printed,
# so that a failing script fails where it is meant to.
#   cmake -DDRIVER=... -DSCRIPT=... -DPNG_DIR=... -P run_play.cmake
file(STRINGS "${SCRIPT}" head LIMIT_COUNT 2)
list(GET head 0 first)
if(NOT first MATCHES "^# exit: ([0-9]+)$")
  message(FATAL_ERROR "${SCRIPT}: the first line must be '# exit: N', not '${first}'")
endif()
set(want "${CMAKE_MATCH_1}")
set(pattern "")
list(LENGTH head lines)
if(lines GREATER 1)
  list(GET head 1 second)
  if(second MATCHES "^# output: (.+)$")
    set(pattern "${CMAKE_MATCH_1}")
  endif()
endif()

execute_process(
  COMMAND "${DRIVER}" "${SCRIPT}" --png-dir "${PNG_DIR}"
  RESULT_VARIABLE got
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}${err}")
if(NOT got STREQUAL want)
  message(FATAL_ERROR "${SCRIPT}: the driver ended with '${got}', expected exit ${want}")
endif()
if(pattern AND NOT "${out}${err}" MATCHES "${pattern}")
  message(FATAL_ERROR "${SCRIPT}: the output does not match '${pattern}'")
endif()
