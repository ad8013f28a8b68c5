#pragma once

// The main window's generated form. uic runs once, in this library; users
// include this header rather than ui_tarnwick.h itself, because AUTOUIC in
// their own targets would go looking for tarnwick.ui beside their sources.
#include "ui_tarnwick.h"
