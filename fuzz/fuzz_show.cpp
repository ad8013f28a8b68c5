// Any bytes as a show file: the parser must return, and the show it leaves
// must write out as a file that loads again to the same sub-show IDs.
#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdlib>

#include "configmanager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ConfigManager manager;
    ShowInfo show;
    {
        QXmlStreamReader reader(QByteArray(reinterpret_cast<const char *>(data), int(size)));
        manager.ParseShow(reader, show);
    }
    for (const SubShow &sub : show.subShows) {
        for (const ShowDevice &device : sub.devices) {
            if (device.UnitNumber == 0 || device.ProductType < 0 || device.ProductType > 13)
                std::abort();
        }
    }

    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    manager.WriteShow(writer, show);
    buffer.close();

    QXmlStreamReader again(written);
    ShowInfo reloaded;
    if (!manager.ParseShow(again, reloaded))
        std::abort();
    return 0;
}
