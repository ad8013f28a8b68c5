# Every device write, block write and restart goes through the parameter
# writer, which checks that it goes to the device the user chose. The write
# key makes any other call fail to compile (writedoorcompile.cmake); this scan
# is a second guard: it fails when code above the radio link calls the link's
# write, restart or serial-port functions directly or takes their address,
# when a class takes the writer's name (the key's friend), or when the
# program names the tests' key maker (writedoorscan.cmake).
#
#   cmake -DSOURCE_DIR=<src folder> -P writedoor.cmake
include(${CMAKE_CURRENT_LIST_DIR}/writedoorscan.cmake)
writedoor_scan("${SOURCE_DIR}" bypasses)
if(bypasses)
  list(JOIN bypasses "\n  " text)
  message(FATAL_ERROR "Device writes that bypass the parameter writer:\n  ${text}")
endif()
message(STATUS "Every device write goes through the parameter writer.")
