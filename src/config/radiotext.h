#pragma once

#include <QString>

#include "channelmask.h"

// Texts the dongle scripts build from a dongle record's System ID and mask.
// RadioSettings offers them for its current dongle type.
namespace RadioText {

// The ID text padded to four characters.
QString PaddedIdText(const QString &idText);
// The ID's last hexadecimal digit modulo 8, as "0"-"7" ("999" gives "1").
QString HoppingChannelText(const QString &idText);
// The 64-character AES-256 network key. Empty when the mask has fewer than
// eight octets: a shorter key would be wrong, so callers treat "" as failure.
QString BuildKeyString(const QString &idText, const ChannelMask &mask);

} // namespace RadioText
