#pragma once

// Small helpers the settings, show and .vtx file tests share.
#include <QtTest>

#include <functional>
#include <optional>

#include "enforcedpermissions.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "virtualtxconfig.h"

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

// A shared folder the user may not write, holding `file`, which the user may
// write only when fileWritable: runs save there with the permissions in
// force also for root and, when limitBytes is not 0, every file this process
// writes held to limitBytes, as on a full disk. Both folder and file are
// writable again afterwards. False when root's permission override could
// not be dropped (save did not run).
inline bool SaveInReadOnlyFolder(const QString &folder, const QString &file, bool fileWritable, rlim_t limitBytes,
                                 const std::function<void()> &save)
{
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    bool enforced = false;
    if (QFile::setPermissions(folder, readOnly)
        && (fileWritable || QFile::setPermissions(file, QFileDevice::ReadOwner))) {
        EnforcedPermissions permissions;
        std::optional<FileSizeLimit> limit;
        if (limitBytes != 0)
            limit.emplace(limitBytes);
        enforced = permissions.IsActive() && (!limit || limit->IsActive());
        if (enforced)
            save();
    }
    QFile::setPermissions(folder, readOnly | QFileDevice::WriteOwner);
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return enforced;
}
