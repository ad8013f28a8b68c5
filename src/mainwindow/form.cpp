// Compiles the main window form so that its generated header
// (ui_tarnwick.h) exists for every user of this library.
#include "ui_tarnwick.h"
