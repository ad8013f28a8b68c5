/*
 * Builds private-ID file text in the layout PrivateIdManager::DecodeIdFile checks: a SHA-1 digest
 * of the unscrambled payload, then the scrambled payload, as Base64.
 */
#include "privateidencoder.h"

#include <QCryptographicHash>

#include "idscrambler.h"

QString PrivateIdEncoder::EncodePayload(const QByteArray &payload)
{
    // The digest covers the payload before scrambling, since the decoder descrambles first and
    // then hashes.
    const QByteArray bytes = QCryptographicHash::hash(payload, QCryptographicHash::Sha1)
                             + IdScrambler::Apply(payload);
    return QString::fromLatin1(bytes.toBase64());
}

QString PrivateIdEncoder::EncodeIds(const QVector<quint16> &ids)
{
    QByteArray payload;
    for (const quint16 id : ids) {
        // For example, ID 0x12AB becomes the bytes 0x12 then 0xAB.
        payload.append(char(id >> 8));
        payload.append(char(id & 0xFF));
    }
    return EncodePayload(payload);
}
