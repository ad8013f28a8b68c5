#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Makes private-ID file text that PrivateIdManager::DecodeIdFile accepts.
// Used by the resource tool and by tests; the program itself only decodes.
namespace PrivateIdEncoder {

// Digest, then the scrambled payload, as Base64 text.
QString EncodePayload(const QByteArray &payload);
// Each ID as two bytes, high byte first.
QString EncodeIds(const QVector<quint16> &ids);

} // namespace PrivateIdEncoder
