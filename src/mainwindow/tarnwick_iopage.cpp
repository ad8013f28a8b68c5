// The input/output unit's page.

#include "tarnwick.h"

bool Tarnwick::ShowInputOutputPage()
{
    return gatraPage.LoadDeviceValues(quint8(selectedUnit), selectedVersion);
}
