// Any bytes as a settings file: the parser must return, and whatever record
// it leaves must write out as a file that loads again.
#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdlib>

#include "configmanager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ConfigManager manager;
    ConfigData config;
    {
        QXmlStreamReader reader(QByteArray(reinterpret_cast<const char *>(data), int(size)));
        manager.ParseConfig(reader, config);
    }

    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    manager.WriteConfig(writer, config);
    buffer.close();

    QXmlStreamReader again(written);
    ConfigData reloaded;
    if (!manager.ParseConfig(again, reloaded))
        std::abort();
    return 0;
}
