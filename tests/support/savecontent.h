#pragma once

// Two versions of a show, of a .vtx file and of the settings, large enough
// that writing them takes many pages and a kill can land inside the write.
// The save child (savechild/) and the tests that kill it build the same
// versions from here.
#include <QBuffer>
#include <QXmlStreamWriter>

#include "configdata.h"
#include "configmanager.h"
#include "showinfo.h"
#include "virtualtxconfig.h"

// The large version holds twice as many devices, under other names.
inline ShowInfo SaveTestShow(bool large)
{
    ShowInfo show;
    show.RadioType = QStringLiteral("VelkraB");
    const int subShows = large ? 8 : 4;
    for (int s = 0; s < subShows; ++s) {
        SubShow &sub = show.subShows[QStringLiteral("%1").arg(0x3000 + s, 4, 16, QLatin1Char('0')).toUpper()];
        for (int unit = 1; unit <= 255; ++unit)
            sub.devices.append({quint8(unit),
                                QStringLiteral("%1 dimmer %2 on line %3").arg(large ? "Stage" : "Hall").arg(unit).arg(s),
                                unit % 14});
    }
    return show;
}

// Long fader names make a .vtx file of many pages.
inline VirtualTxConfig SaveTestVtx(bool large)
{
    VirtualTxConfig vtx;
    for (Fader &fader : vtx.faders)
        fader.Name = QString(large ? 3000 : 1500, large ? QLatin1Char('L') : QLatin1Char('s'))
                     + QString::number(fader.Index);
    vtx.LowChanDMX = large ? 10 : 20;
    return vtx;
}

inline ConfigData SaveTestSettings()
{
    ConfigData config;
    config.searchStart = 12;
    config.searchEnd = 34;
    return config;
}

// The bytes a save of the version writes.
inline QByteArray SaveTestBytes(bool vtx, bool large)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    ConfigManager manager;
    if (vtx)
        manager.WriteVtx(writer, SaveTestVtx(large));
    else
        manager.WriteShow(writer, SaveTestShow(large));
    return bytes;
}
