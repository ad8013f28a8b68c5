/*
 * Checks and decodes private-ID file text. The Base64 text is decoded, its first 20 bytes are
 * taken as the digest, and the rest is descrambled and hashed. Only when the digest matches are
 * the byte pairs turned into ID texts.
 */
#include "privateidmanager.h"

#include <QCryptographicHash>

#include "idscrambler.h"

namespace {
constexpr int DigestSize = 20;
constexpr int MinimumTextLength = 22;
} // namespace

PrivateIdManager::PrivateIdManager(QObject *parent)
    : QObject(parent)
{
}

bool PrivateIdManager::DecodeIdFile(PrivateIdData &data) const
{
    // Text this short is rejected before any decoding.
    if (data.encoded.size() < MinimumTextLength)
        return false;

    // The default decoder skips characters outside the Base64 alphabet.
    const QByteArray bytes = QByteArray::fromBase64(data.encoded.toUtf8());
    const QByteArray digest = bytes.left(DigestSize);
    // Apply drops a last odd byte, so the digest is checked against whole pairs only.
    const QByteArray payload = IdScrambler::Apply(bytes.mid(DigestSize));
    // A payload of zero bytes with a matching digest passes and yields an empty ID list.
    if (digest.size() != DigestSize
        || digest != QCryptographicHash::hash(payload, QCryptographicHash::Sha1))
        return false;

    QStringList ids;
    for (int i = 0; i + 1 < payload.size(); i += 2) {
        const uint id = (uint(quint8(payload[i])) << 8) | quint8(payload[i + 1]);
        // For example, the bytes 0x0A 0xF3 give "0AF3".
        ids.append(QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')).toUpper());
    }
    // data.ids is assigned only here, after the digest has matched.
    data.ids = ids;
    return true;
}
