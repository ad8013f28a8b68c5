// Any bytes as a ".vtx" file: the parser must return with 24 faders in place,
// and the settings it leaves must write out and load again unchanged in size.
#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdlib>

#include "configmanager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ConfigManager manager;
    VirtualTxConfig vtx;
    {
        QXmlStreamReader reader(QByteArray(reinterpret_cast<const char *>(data), int(size)));
        manager.ParseVtx(reader, vtx);
    }
    if (vtx.faders.size() != VirtualTxConfig::FaderCount)
        std::abort();

    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    manager.WriteVtx(writer, vtx);
    buffer.close();

    QXmlStreamReader again(written);
    VirtualTxConfig reloaded;
    if (!manager.ParseVtx(again, reloaded) || reloaded.faders.size() != VirtualTxConfig::FaderCount)
        std::abort();
    return 0;
}
