#pragma once

// The check the XML loaders' fuzz targets share: any bytes parse without
// harm into a record that keeps its invariants, and that record written out
// is a file that parses again, still keeping them.
#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdint>
#include <cstdlib>

template <typename Record, typename Parse, typename Write, typename Valid>
void CheckRoundTrip(const uint8_t *data, size_t size, Parse parse, Write write, Valid valid)
{
    Record record;
    {
        QXmlStreamReader reader(QByteArray(reinterpret_cast<const char *>(data), int(size)));
        parse(reader, record);
    }
    if (!valid(record))
        std::abort();

    QByteArray written;
    {
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&buffer);
        write(writer, record);
    }

    QXmlStreamReader again(written);
    Record reloaded;
    if (!parse(again, reloaded) || !valid(reloaded))
        std::abort();
}
