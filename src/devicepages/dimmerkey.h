#pragma once

#include <QString>

// Which dimmer the page shows, as the settings record keys its colours: the
// serial number within the preset list of the model's channel count.
struct DimmerKey
{
    QString serialNumber;
    int deviceType = 0;   // 5 six-channel; 4 and 10 four-channel; else two-channel

    // The channel count of the model's preset list: 2, 4 or 6.
    int Outputs() const { return deviceType == 5 ? 6 : deviceType == 4 || deviceType == 10 ? 4 : 2; }
};
