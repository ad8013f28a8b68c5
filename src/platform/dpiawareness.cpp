/*
 * Asks Windows whether the process is DPI aware; other platforms report false.
 */
#include "dpiawareness.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

bool IsProcessDpiAware()
{
#ifdef Q_OS_WIN
    return ::IsProcessDPIAware() != FALSE;
#else
    return false;
#endif
}
