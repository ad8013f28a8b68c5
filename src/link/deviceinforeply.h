#pragma once

#include <QByteArray>
#include <QString>

// A decoded enhanced-information reply.
struct DeviceInfoReply
{
    QString firmwareVersion; // "1.2.0.14"
    QString buildDate;       // "2021-Mar-05" (month in the system locale); empty if impossible
    quint8 modelCode = 0;
    QByteArray serialBytes;  // 6 bytes
    quint8 auxByte = 0;      // carried, not interpreted
};
