# Every file dialog of the program goes through the one helper in
# src/form/filedialog.cpp, which gives the dialog a background that suits the
# text colour it inherits from its window. Qt's static QFileDialog functions
# skip that, so on a night-themed window their captions are white on light
# grey. This scan fails on any call of them.
#
#   cmake -DSOURCE_DIR=<src folder> -P filedialogs.cmake
file(GLOB_RECURSE sources "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
set(calls "")
foreach(source ${sources})
  file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
  file(STRINGS "${source}" lines REGEX "QFileDialog[ \t]*::[ \t]*(get[A-Za-z]+|saveFileContent)")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    string(REPLACE ";" "," line "${line}")
    list(APPEND calls "${relative}: ${line}")
  endforeach()
endforeach()
if(NOT sources)
  message(FATAL_ERROR "No sources under ${SOURCE_DIR}")
endif()
if(calls)
  list(JOIN calls "\n  " text)
  message(FATAL_ERROR "File dialogs that bypass AskForOpenFile/AskForSaveFile:\n  ${text}")
endif()
message(STATUS "Every file dialog goes through the file dialog helper.")
