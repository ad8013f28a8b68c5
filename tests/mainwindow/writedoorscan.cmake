# The scan behind writedoor.cmake, as a function so that its cases
# (writedoorscancase.cmake) run it over trees of their own.
#
# writedoor_scan(<source dir> <result variable>) sets the variable to the
# bypasses found, one "<file>: <line>" each; empty when there are none.
#
# A bypass is
# - a call of the link's write, restart or serial-port functions above the
#   link, other than the parameter writer's own functions of those names;
# - the address of one of those members above the link, through whatever
#   name or alias (a member pointer, or a function pointer cast from it);
# - a definition of a class named ParameterWriter other than the writer's
#   own: the key makes a friend of that name;
# - the tests' key maker, LinkTestAccess, named anywhere in the program but
#   in the key's own forward declaration and friend line.
function(writedoor_scan source_dir result)
  set(names "(WriteOctet|WriteDataBlock|RestartDevice|Serial)")
  set(calls "(\\.|->)[ \t]*${names}[ \t]*\\(")
  set(addresses "&[ \t]*[A-Za-z0-9_:<> \t]*::[ \t]*${names}([^A-Za-z0-9_]|$)")
  set(own_addresses "&[ \t]*(::[ \t]*)?ParameterWriter[ \t]*::")
  # Attributes and alignas may stand between the class key and the name.
  set(writer_definition
      "(^|[^A-Za-z0-9_])(class|struct)[ \t\r\n]+((alignas[ \t\r\n]*\\([^;{}]*\\)|\\[\\[[^;{}]*\\]\\])[ \t\r\n]*)*ParameterWriter[ \t\r\n]*(final[ \t\r\n]*)?[:{]")
  set(key_declaration "^[ \t]*(friend[ \t]+)?(struct|class)[ \t]+LinkTestAccess[ \t]*;[ \t]*$")

  file(GLOB_RECURSE sources "${source_dir}/*.cpp" "${source_dir}/*.h")
  set(found "")
  foreach(source ${sources})
    file(RELATIVE_PATH relative "${source_dir}" "${source}")
    set(in_link FALSE)
    if(relative MATCHES "^link/")
      set(in_link TRUE)
    endif()

    if(NOT relative STREQUAL "mainwindow/parameterwriter.h")
      file(READ "${source}" content)
      string(REGEX MATCH "${writer_definition}" definition "${content}")
      if(definition)
        string(REGEX REPLACE "[ \t\r\n]+" " " definition "${definition}")
        string(STRIP "${definition}" definition)
        list(APPEND found "${relative}: ${definition} (a class of the writer's name)")
      endif()
    endif()

    file(STRINGS "${source}" lines REGEX "${calls}|${addresses}|LinkTestAccess")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      if(line MATCHES "LinkTestAccess")
        # The key befriends the tests' key maker: its declarations there
        # (and the comment that says so) are the one place it is named.
        if(relative STREQUAL "link/devicewritekey.h" AND (line MATCHES "${key_declaration}" OR line MATCHES "^//"))
          continue()
        endif()
      elseif(in_link OR relative STREQUAL "mainwindow/parameterwriter.cpp")
        # The link implements them; the writer is the one caller.
        continue()
      elseif(line MATCHES "${calls}")
        # The writer's own functions of those names are the door itself.
        string(REGEX REPLACE "[Ww]riter(\\.|->)[ \t]*${names}" "" rest "${line}")
        string(REGEX REPLACE "${own_addresses}" "" rest "${rest}")
        if(NOT rest MATCHES "${calls}|${addresses}")
          continue()
        endif()
      else()
        string(REGEX REPLACE "${own_addresses}" "" rest "${line}")
        if(NOT rest MATCHES "${addresses}")
          continue()
        endif()
      endif()
      string(REPLACE ";" "," line "${line}")
      list(APPEND found "${relative}: ${line}")
    endforeach()
  endforeach()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()
