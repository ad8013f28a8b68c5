# Turns uic's header for a form into the one the build uses.
# cmake -DINPUT=<uic output> -DOUTPUT=<header> -P prepareform.cmake
#
# Two changes, both for the cost of building a large form (the main window's
# has about a thousand widgets, two hundred of them with style sheets of
# their own):
# - uic makes each page of a stacked or tab widget without a parent and hands
#   it over when it is complete. In a window that has style sheets, that move
#   restyles the page's whole tree, once for every stack it is nested in.
#   Here each page is made where it ends up, inside its stack (for a tab
#   widget, the stack that holds its pages, TabPageStack); addWidget() and
#   addTab() then only file it.
# - Each name and each sheet goes through NameFormObject() and
#   SetFormStyleSheet(), so that a window can have its form built with the
#   sheets it would otherwise set on the finished form (FormLook).
# Both helpers are in formbuild.h.
file(READ "${INPUT}" form)

function(make_pages_in_place method parentExpression)
  string(REGEX MATCHALL "[A-Za-z_0-9]+->${method}\\([A-Za-z_0-9]+[,)]" additions "${form}")
  foreach(addition IN LISTS additions)
    string(REGEX REPLACE "^([A-Za-z_0-9]+)->${method}\\(([A-Za-z_0-9]+)[,)]$" "\\1;\\2" pair "${addition}")
    list(GET pair 0 container)
    list(GET pair 1 page)
    string(REPLACE "@" "${container}" parent "${parentExpression}")
    string(REPLACE " ${page} = new QWidget();" " ${page} = new QWidget(${parent});" form "${form}")
    string(FIND "${form}" " ${page} = new QWidget(${parent});" made)
    if(made EQUAL -1)
      message(FATAL_ERROR "prepareform: page ${page} of ${container} is not made as uic was expected to make it")
    endif()
  endforeach()
  set(form "${form}" PARENT_SCOPE)
endfunction()

make_pages_in_place(addWidget "@")
make_pages_in_place(addTab "TabPageStack(@)")

string(REGEX REPLACE "([A-Za-z_0-9]+)->setObjectName\\(" "NameFormObject(\\1, " form "${form}")
string(REGEX REPLACE "([A-Za-z_0-9]+)->setStyleSheet\\(" "SetFormStyleSheet(\\1, " form "${form}")

string(REPLACE "QT_BEGIN_NAMESPACE\n\nclass Ui_" "#include \"formbuild.h\"\n\nQT_BEGIN_NAMESPACE\n\nclass Ui_" form "${form}")
if(NOT form MATCHES "#include \"formbuild.h\"")
  message(FATAL_ERROR "prepareform: the header's layout is not the one expected from uic")
endif()

file(WRITE "${OUTPUT}.tmp" "${form}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
