#pragma once

// The virtual transmitter's generated form (Ui_VirtualTx). uic runs once, in
// the brennick_vtxform library; users include this header rather than
// ui_virtualtx.h, because AUTOUIC in their own targets would compile the form
// a second time.
#include "ui_virtualtx.h"
