#include "radiotext.h"

#include <QRegularExpression>

#include "systemidvalue.h"

namespace {
// Fixed parts of the network key; the ID and the mask's low eight octets are
// woven between them.
const char *const KeyGroups[5] = {"7A3C", "E19F", "4D06", "B852", "0C6E"};
const char *const KeyTail = "93F1A7C45E2D08B6F3A1C97E";
} // namespace

QString RadioText::PaddedIdText(const QString &idText)
{
    return SystemIdValue(idText).FormatPadded4();
}

QString RadioText::HoppingChannelText(const QString &idText)
{
    int digit = 0;
    if (!idText.isEmpty()) {
        const int found = QStringLiteral("0123456789abcdef").indexOf(idText.back().toLower());
        digit = found < 0 ? 0 : found;
    }
    return QString::number(digit % 8);
}

QString RadioText::BuildKeyString(const QString &idText, const ChannelMask &mask)
{
    if (mask.octets.size() < 8)
        return QString();
    const QString padded = PaddedIdText(idText);
    // An ID that is not four hex digits would make a key the radio rejects.
    static const QRegularExpression fourHexDigits(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    if (!fourHexDigits.match(padded).hasMatch())
        return QString();
    QString key = QLatin1String(KeyGroups[0]) + padded;
    for (int group = 1; group < 5; ++group) {
        const int high = 9 - 2 * group;   // octets 7-6, 5-4, 3-2, 1-0
        key += QLatin1String(KeyGroups[group]) + mask.OctetHex(high) + mask.OctetHex(high - 1);
    }
    key += QLatin1String(KeyTail);
    return key;
}
