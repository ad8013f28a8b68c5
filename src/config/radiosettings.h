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
    // The ID text padded to four characters.
    QString PaddedIdText() const;
    // The ID's last hexadecimal digit modulo 8, as "0"-"7" ("999" gives "1").
    QString HoppingChannelText() const;
    // The 64-character AES-256 network key. Empty when the mask has fewer
    // than eight octets or the padded ID is not four hex digits: a wrong key
    // must not reach the radio, so callers treat "" as failure.
    QString BuildKeyString() const;

private:
    const DongleTypeInfo &CurrentType() const;
    const DongleRecord &CurrentRecord() const;
};
