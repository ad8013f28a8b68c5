# Compiles one case of writedoorcases.cmake inside a device page's source
# file, with the compiler, flags and include paths of the device pages. The
# "read" case must compile: it proves the set-up sound, so that the other
# cases cannot pass for a broken include path. Every other case must fail,
# and for the key: a device write, the restart and the serial port take a
# DeviceWriteKey, which only the parameter writer can make.
#
#   cmake -DCASE=<name> -DFLAGS_FILE=<flags.cmake> -DWORK_DIR=<dir> -P writedoorcompile.cmake
include(${CMAKE_CURRENT_LIST_DIR}/writedoorcases.cmake)
include(${FLAGS_FILE})
if(NOT DEFINED WRITEDOOR_CASE_${CASE})
  message(FATAL_ERROR "No write-door case named '${CASE}'")
endif()

set(source "${WORK_DIR}/writedoor_${CASE}.cpp")
file(WRITE "${source}" "// A device page that holds the communications manager, as the pages do.
#include <QByteArray>

#include \"communicationsmanager.h\"
#include \"devicepagehost.h\"

class WritingPage
{
public:
    explicit WritingPage(DevicePageHost &host) : m_host(&host) {}
    bool Apply();

private:
    DevicePageHost *m_host;
};

bool WritingPage::Apply()
{
    CommunicationsManager &comm = m_host->Comms();
    OctetValue octet{0x60, 7};
    DataBlock block;
    block.baseAddress = 0x40;
    block.data = QByteArray(2, '\\0');
    ${WRITEDOOR_CASE_${CASE}}
}
")

set(arguments ${WRITEDOOR_FLAGS} ${WRITEDOOR_OPTIONS})
foreach(directory ${WRITEDOOR_INCLUDES})
  list(APPEND arguments "-I${directory}")
endforeach()
foreach(definition ${WRITEDOOR_DEFINES})
  list(APPEND arguments "-D${definition}")
endforeach()
execute_process(COMMAND ${WRITEDOOR_COMPILER} ${arguments} -fsyntax-only "${source}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(CASE STREQUAL "read")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "A page's read does not compile, so the other cases prove nothing:\n${output}")
  endif()
  message(STATUS "A page's reads compile.")
elseif(result EQUAL 0)
  message(FATAL_ERROR "A page compiles a device write without the parameter writer (${CASE}):\n"
                      "${WRITEDOOR_CASE_${CASE}}")
elseif(NOT output MATCHES "DeviceWriteKey")
  message(FATAL_ERROR "The case ${CASE} failed to compile for another reason than the write key:\n${output}")
else()
  message(STATUS "A page cannot compile ${CASE}.")
endif()
