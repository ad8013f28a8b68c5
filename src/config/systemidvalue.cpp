/*
 * Parses System ID text as hexadecimal into 16 bits and keeps the original text for display.
 */
#include "systemidvalue.h"

namespace {

// Strict hexadecimal: every character a hex digit, value within 16 bits.
quint16 ParseHex16(const QString &text)
{
    if (text.isEmpty())
        return 0;
    uint value = 0;
    for (const QChar c : text) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (digit < 0)
            return 0;
        value = value * 16 + uint(digit);
        // The check runs after each digit, so "10000" fails on its fifth digit and reads 0.
        if (value > 0xFFFF)
            return 0;
    }
    return quint16(value);
}

} // namespace

SystemIdValue::SystemIdValue(const QString &idText)
    : value(ParseHex16(idText)), text(idText)
{
}

QString SystemIdValue::FormatPadded4() const
{
    // Longer text is not truncated.
    return text.rightJustified(4, QLatin1Char('0'));
}

QString SystemIdValue::SystemIdText() const
{
    // "0999" also parses to 0x0999, so it is shown as "999".
    return value == PublicId ? QStringLiteral("999") : text;
}
