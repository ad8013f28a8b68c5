// Makes the generated form header part of the library's build, so uic runs
// before anything that includes ui_virtualtx.h.
#include "virtualtxform.h"
