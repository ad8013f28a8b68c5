# Every device write, block write and restart goes through the parameter
# writer, which checks that it goes to the device the user chose. The write
# key makes any other call fail to compile (writedoorcompile.cmake); this scan
# is a second guard: it fails when code above the radio link calls the link's
# write or restart functions directly, or names the tests' key maker.
#
#   cmake -DSOURCE_DIR=<src folder> -P writedoor.cmake
file(GLOB_RECURSE sources "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
set(bypasses "")
foreach(source ${sources})
  file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
  # The link implements them; the writer is the one caller.
  if(relative MATCHES "^link/" OR relative MATCHES "^mainwindow/parameterwriter\\.cpp$")
    continue()
  endif()
  file(STRINGS "${source}" lines REGEX "(\\.|->)(WriteOctet|WriteDataBlock|RestartDevice)[ \t]*\\(|LinkTestAccess")
  foreach(line ${lines})
    # The writer's own functions of those names are the door itself.
    if(line MATCHES "[Ww]riter(\\.|->)(WriteOctet|WriteDataBlock|RestartDevice)")
      continue()
    endif()
    string(STRIP "${line}" line)
    string(REPLACE ";" "," line "${line}")
    list(APPEND bypasses "${relative}: ${line}")
  endforeach()
endforeach()
if(bypasses)
  list(JOIN bypasses "\n  " text)
  message(FATAL_ERROR "Device writes that bypass the parameter writer:\n  ${text}")
endif()
message(STATUS "Every device write goes through the parameter writer.")
