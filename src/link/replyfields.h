#pragma once

#include "deviceinforeply.h"
#include "legacyversion.h"
#include "octetvalue.h"
#include "sensorreading.h"

// What reply verification fills. The caller sets expectedUnit (0 accepts any
// unit) and afterwards copies out the slot of the kind it asked for.
struct ReplyFields
{
    quint8 expectedUnit = 0;
    LegacyVersion legacyVersion;
    OctetValue octet;
    SensorReading sensor;
    DeviceInfoReply deviceInfo;
};
