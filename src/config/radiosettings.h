#pragma once

#include <QString>
#include <QVector>

#include "channelmask.h"
#include "donglerecord.h"
#include "dongletype.h"
#include "dongletypeinfo.h"

// The radio part of the settings record: the current dongle type, one
// persisted record and one built-in capability entry per dongle type.
class RadioSettings
{
public:
    int currentDongleType = DongleNone;
    QVector<DongleRecord> records;     // indexed by DongleType
    QVector<DongleTypeInfo> types;     // indexed by DongleType

    RadioSettings();

    ChannelMask GetPublicMask() const;
    // Index 3 or more gives the ID2 mask; a type without masks an empty one.
    ChannelMask GetIdMask(int index) const;
    // An index beyond the aux masks gives an empty mask.
    ChannelMask GetAuxMask(int index) const;
    // "(default mask for ID0)" ... "(default mask for Public ID)" for a
    // plain mask text equal to one of the current type's presets, else "".
    QString GetDefaultMaskLabel(const QString &plainText) const;

    // Texts for the dongle scripts, from the current type's record.
    QString PaddedIdText() const;
    QString HoppingChannelText() const;
    // The 64-character network key; "" when it cannot be built (see RadioText).
    QString BuildKeyString() const;

private:
    const DongleTypeInfo &CurrentType() const;
    const DongleRecord &CurrentRecord() const;
};
