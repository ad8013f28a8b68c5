#pragma once

#include <QByteArray>
#include <QString>

// The name a device stores in its 20-octet name block.
class DeviceName
{
public:
    // The text up to the first zero octet, decoded as UTF-8. It is usable
    // when every octet decodes and no control character is in it; an empty
    // text is usable. An unusable name (a blank device's 0xFF octets, say)
    // gives an empty text.
    static QString Decode(const QByteArray &octets, bool *usable);

    // The name to list a detected device under: the decoded name when it is
    // usable, else the type's name for a known type (below 14) and
    // "Name unassigned" otherwise. unnamed tells which case it was.
    static QString ShownName(const QByteArray &octets, int productType, bool *unnamed);
};
