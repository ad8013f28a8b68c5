# Turns uic's header for the main window's form into the one the build uses.
# cmake -DINPUT=<uic output> -DOUTPUT=<header> -P prepareform.cmake
#
# Two changes, both for the cost of building the form (about a thousand
# widgets, two hundred of them with style sheets of their own):
# - uic makes each stacked-widget page without a parent and hands it to its
#   stack when it is complete. In a window that has style sheets, that move
#   restyles the page's whole tree again, once for every stack it is nested
#   in. Here each page is made inside its stack from the start; the stack's
#   addWidget() then only files it.
# - Each widget's sheet goes through SetFormStyleSheet(), so that the window
#   can have the form built in the look it starts in (see
#   formlook.h) rather than restyle it after it is built.
file(READ "${INPUT}" form)

string(REGEX MATCHALL "[A-Za-z_0-9]+->addWidget\\([A-Za-z_0-9]+\\)" additions "${form}")
foreach(addition IN LISTS additions)
  string(REGEX REPLACE "^([A-Za-z_0-9]+)->addWidget\\(([A-Za-z_0-9]+)\\)$" "\\1;\\2" pair "${addition}")
  list(GET pair 0 stack)
  list(GET pair 1 page)
  string(REPLACE " ${page} = new QWidget();" " ${page} = new QWidget(${stack});" form "${form}")
  string(FIND "${form}" " ${page} = new QWidget(${stack});" made)
  if(made EQUAL -1)
    message(FATAL_ERROR "prepareform: page ${page} of ${stack} is not made as uic was expected to make it")
  endif()
endforeach()

string(REGEX REPLACE "([A-Za-z_0-9]+)->setStyleSheet\\(" "SetFormStyleSheet(\\1, " form "${form}")
string(REPLACE "QT_BEGIN_NAMESPACE\n\nclass Ui_" "#include \"formlook.h\"\n\nQT_BEGIN_NAMESPACE\n\nclass Ui_" form "${form}")
if(NOT form MATCHES "#include \"formlook.h\"")
  message(FATAL_ERROR "prepareform: the header's layout is not the one expected from uic")
endif()

file(WRITE "${OUTPUT}.tmp" "${form}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
