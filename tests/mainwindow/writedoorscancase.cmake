# Runs the write-door scan (writedoorscan.cmake) over a source folder that
# holds one case of writedoorcases.cmake: a bypass must be reported, naming
# its file, and a clean case must pass.
#
#   cmake -DCASE=<name> -DWORK_DIR=<dir> -P writedoorscancase.cmake
cmake_policy(SET CMP0057 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/writedoorcases.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/writedoorscan.cmake)
if(NOT DEFINED WRITEDOOR_SCAN_FILE_${CASE})
  message(FATAL_ERROR "No write-door scan case named '${CASE}'")
endif()

set(tree "${WORK_DIR}/scan_${CASE}")
file(REMOVE_RECURSE "${tree}")
file(WRITE "${tree}/${WRITEDOOR_SCAN_FILE_${CASE}}" "${WRITEDOOR_SCAN_TEXT_${CASE}}\n")
writedoor_scan("${tree}" found)
list(JOIN found "\n  " text)

if(CASE IN_LIST WRITEDOOR_SCAN_BYPASSES)
  if(NOT found)
    message(FATAL_ERROR "The scan passes a bypass of the parameter writer (${CASE}):\n"
                        "${WRITEDOOR_SCAN_TEXT_${CASE}}")
  endif()
  foreach(entry ${found})
    if(NOT entry MATCHES "^${WRITEDOOR_SCAN_FILE_${CASE}}: ")
      message(FATAL_ERROR "The scan reports another file than the case's (${CASE}):\n  ${text}")
    endif()
  endforeach()
  message(STATUS "The scan reports ${CASE}:\n  ${text}")
elseif(found)
  message(FATAL_ERROR "The scan reports code that does not bypass the parameter writer (${CASE}):\n  ${text}")
else()
  message(STATUS "The scan passes ${CASE}.")
endif()
