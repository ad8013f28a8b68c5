#pragma once

#include <QtGlobal>

// A pixel replication plan of the pixel-driver page. Only used plans are
// stored, and a stored plan never has a zero length or group size.
struct PixPlan
{
    bool used = false;
    quint8 ChannelSequence = 0;
    quint16 KeyframeLength = 0;
    quint16 GroupSize = 0;
};
