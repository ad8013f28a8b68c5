/*
 * Turns a device's stored name octets into text. Decode cuts at the first zero octet, decodes the
 * rest as strict UTF-8 and rejects control characters. When the result is unusable, ShownName
 * falls back to a type name or to a fixed text.
 */
#include "devicename.h"

#include <QTextCodec>

#include "devicetypetable.h"

namespace {

// Covers the C0 controls, DEL, the C1 range, and anything else Qt classes as a control character.
bool IsControl(QChar c)
{
    const ushort u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || c.category() == QChar::Other_Control;
}

} // namespace

QString DeviceName::Decode(const QByteArray &octets, bool *usable)
{
    const int end = octets.indexOf('\0');
    const QByteArray text = end < 0 ? octets : octets.left(end);

    // IgnoreHeader keeps a leading byte-order mark as a character instead
    // of silently dropping it, so the text is exactly what the octets say.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString decoded = QTextCodec::codecForName("UTF-8")->toUnicode(text.constData(), text.size(), &state);
    // remainingChars is non-zero when the text ends inside a multi-byte sequence, so a name cut
    // off mid-character is also unusable.
    bool ok = state.invalidChars == 0 && state.remainingChars == 0;
    for (int i = 0; ok && i < decoded.size(); ++i)
        ok = !IsControl(decoded.at(i));

    if (usable)
        *usable = ok;
    return ok ? decoded : QString();
}

QString DeviceName::ShownName(const QByteArray &octets, int productType, bool *unnamed)
{
    bool usable = false;
    const QString name = Decode(octets, &usable);
    if (unnamed)
        *unnamed = !usable;
    if (usable)
        return name;
    // Type 0 is in range, so it gives row 0's name rather than the fixed text.
    if (productType >= 0 && productType < DeviceTypeTable::TypeCount)
        return DeviceTypeTable::DeviceTypeName(productType);
    return QStringLiteral("Name unassigned");
}
