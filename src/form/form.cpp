// The library's one source: it makes the generated form header part of the
// build, so uic runs before anything that includes ui_tarnwick.h.
#include "tarnwickform.h"
