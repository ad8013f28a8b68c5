#pragma once

#include <QString>
#include <QVector>

#include "dimmerpreset.h"
#include "pixplan.h"
#include "privateiddata.h"
#include "radiosettings.h"
#include "virtualtxconfig.h"

// The program's one settings record, with the defaults it starts from
// before the settings file is loaded over it.
struct ConfigData
{
    bool useNightTheme = true;
    bool sortByAddresses = false;
    PrivateIdData privateIds;
    QString idFileFolder;              // last folder of ".idq" files
    RadioSettings radio;
    quint32 searchStart = 1;           // device detection range
    quint32 searchEnd = 10;
    QString showFileFolder;
    QString showFilename;
    VirtualTxConfig virtualTx;
    QVector<DimmerPreset> lumbra2Presets;
    QVector<quint16> lumbra2DefaultFaders{6, 6};
    QVector<DimmerPreset> lumbra4Presets;
    QVector<quint16> lumbra4DefaultFaders{6, 6, 6, 6};
    QVector<DimmerPreset> lumbra6Presets;
    QVector<quint16> lumbra6DefaultFaders{6, 6, 6, 6, 6, 6};
    QVector<PixPlan> pixPlans;
};
