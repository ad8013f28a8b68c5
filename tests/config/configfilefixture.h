#pragma once

// Small helpers the settings, show and .vtx file tests share.
#include <QtTest>

#include "virtualtxconfig.h"

// Replaces the file at path with bytes.
inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The file's bytes, or none when it cannot be read.
inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every virtual-transmitter field but the folder, as one text: the fourteen
// values in file order, then one "index:dmx:level:chase:name" per fader.
inline QString VtxText(const VirtualTxConfig &v)
{
    QStringList parts{QString::number(v.PacketPeriodDMX), QString::number(v.LevelDisplay),
                      QString::number(v.FadeRate), QString::number(v.ChannelRate),
                      QString::number(v.UsingFaders), QString::number(v.LowChanDMX),
                      QString::number(v.HighChanDMX), QString::number(v.TopRowAutoStep),
                      QString::number(v.BottomRowAutoStep), QString::number(v.UsingOverrides),
                      QString::number(v.Override0ChanDMX), QString::number(v.Override0Level),
                      QString::number(v.Override1ChanDMX), QString::number(v.Override1Level)};
    for (const Fader &f : v.faders)
        parts << QStringLiteral("%1:%2:%3:%4:%5").arg(f.Index).arg(f.ChannelDMX).arg(f.Level).arg(f.Chase).arg(f.Name);
    return parts.join('|');
}
