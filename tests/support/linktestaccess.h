#pragma once

#include "devicewritekey.h"

// The tests' key to the link's device writes, restart and serial port
// (DeviceWriteKey): for the link's own tests, and for set-ups that put a
// device into a state the parameter writer would refuse to write (a DEMO
// device sent to unit 0, a register changed behind the window's back). Only
// the test rig has this header.
struct LinkTestAccess
{
    static DeviceWriteKey Key() { return DeviceWriteKey(); }
};
