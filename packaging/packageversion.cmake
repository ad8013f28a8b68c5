# Read by cpack when it makes the package. The package's version is the
# program's version with the number of commits behind the build's source
# (3.5.0+316), so that a package made from a later commit sorts above one
# made from an earlier commit and installing it upgrades.
#
# Without the whole history (a shallow clone, a source tarball) that number
# cannot be known, and a guess could make a lower version that apt would not
# install over the old one: the package is then not made, unless the number
# is given as BRENNICK_PACKAGE_REVISION=<commits> in the environment.
set(revision "$ENV{BRENNICK_PACKAGE_REVISION}")
if(revision STREQUAL "")
  set(why "")
  find_program(BRENNICK_GIT git)
  if(NOT BRENNICK_GIT)
    set(why "git is not installed")
  else()
    execute_process(COMMAND ${BRENNICK_GIT} -C "${CPACK_BRENNICK_SOURCE_DIR}" rev-parse --is-shallow-repository
                    OUTPUT_VARIABLE shallow ERROR_VARIABLE error RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
    if(failed)
      set(why "${CPACK_BRENNICK_SOURCE_DIR} is not a git checkout: ${error}")
    elseif(NOT shallow STREQUAL "false")
      set(why "the checkout is shallow; 'git fetch --unshallow' fetches the rest")
    else()
      execute_process(COMMAND ${BRENNICK_GIT} -C "${CPACK_BRENNICK_SOURCE_DIR}" rev-list --count HEAD
                      OUTPUT_VARIABLE revision ERROR_VARIABLE error RESULT_VARIABLE failed
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
      if(failed)
        set(why "git could not count the commits: ${error}")
      endif()
    endif()
  endif()
  if(NOT why STREQUAL "")
    message(FATAL_ERROR "The package's version counts the commits behind the source, and they cannot be "
                        "counted here: ${why}.\nMake the package from a full git clone, or give the count "
                        "by hand: BRENNICK_PACKAGE_REVISION=<commits> cpack -G DEB")
  endif()
endif()
if(NOT revision MATCHES "^[0-9]+$")
  message(FATAL_ERROR "BRENNICK_PACKAGE_REVISION must be a whole number of commits, not '${revision}'")
endif()
set(CPACK_PACKAGE_VERSION "${CPACK_PACKAGE_VERSION}+${revision}")
set(CPACK_DEBIAN_PACKAGE_VERSION "${CPACK_PACKAGE_VERSION}")
