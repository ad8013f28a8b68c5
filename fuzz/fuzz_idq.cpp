// Any text as a private-ID file: decoding must return, and IDs it accepts
// must encode again to a file that decodes to the same IDs.
#include <QVector>

#include <cstdlib>

#include "privateidencoder.h"
#include "privateidmanager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static PrivateIdManager manager;
    PrivateIdData decoded;
    decoded.encoded = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    if (!manager.DecodeIdFile(decoded))
        return 0;

    QVector<quint16> ids;
    for (const QString &id : decoded.ids) {
        bool ok = false;
        ids.append(quint16(id.toUInt(&ok, 16)));
        if (!ok || id.size() != 4)
            std::abort();
    }
    PrivateIdData again;
    again.encoded = PrivateIdEncoder::EncodeIds(ids);
    if (!manager.DecodeIdFile(again) || again.ids != decoded.ids)
        std::abort();
    return 0;
}
