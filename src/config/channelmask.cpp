/*
 * Converts a channel mask between its text form, raw bytes and a vector of octets stored lowest
 * octet first. Each path that accepts its input ends in SetupFrequencies, which derives the
 * per-bit frequency labels, the input mask and the channel counts from the octet count alone. The
 * label tables are built once per mask kind in function statics and copied into each mask.
 */
#include "channelmask.h"

namespace {

constexpr int Octets64 = 8;
constexpr int Octets101 = 13;
constexpr int Channels64 = 64;
constexpr int Channels101 = 101;

// The spaced form puts single spaces between pairs: 8 octets take 16 digits plus 7 spaces, so 23
// characters, and 13 octets take 26 plus 12, so 38; any other length gives 0, which callers treat
// as a rejection.
int OctetCountForText(int length, bool spaced)
{
    if (spaced)
        return length == 23 ? Octets64 : length == 38 ? Octets101 : 0;
    return length == 16 ? Octets64 : length == 26 ? Octets101 : 0;
}

int HexDigit(QChar c)
{
    // Returns -1 for a character outside 0-9 and a-f, after lowering its case.
    return QStringLiteral("0123456789abcdef").indexOf(c.toLower());
}

// Number of bits that are channels for a given octet count.
int ChannelBits(int octetCount)
{
    // The 13-octet kind holds 104 bits, but only 101 of them are channels; the 8-octet kind uses
    // all 64.
    return octetCount == Octets101 ? Channels101 : octetCount * 8;
}

} // namespace

ChannelMask::ChannelMask(const QString &text, bool spaced)
{
    FromHexString(text, spaced);
}

ChannelMask::ChannelMask(const QByteArray &bytes)
{
    if (bytes.size() != Octets64 && bytes.size() != Octets101)
        return;
    for (const char b : bytes)
        octets.append(quint8(b));
    SetupFrequencies();
}

ChannelMask ChannelMask::FromOctets8(quint8 o7, quint8 o6, quint8 o5, quint8 o4,
                                     quint8 o3, quint8 o2, quint8 o1, quint8 o0)
{
    ChannelMask mask;
    mask.octets = {o0, o1, o2, o3, o4, o5, o6, o7};
    mask.SetupFrequencies();
    return mask;
}

ChannelMask ChannelMask::FromOctets13(quint8 o12, quint8 o11, quint8 o10, quint8 o9,
                                      quint8 o8, quint8 o7, quint8 o6, quint8 o5,
                                      quint8 o4, quint8 o3, quint8 o2, quint8 o1,
                                      quint8 o0)
{
    ChannelMask mask;
    mask.octets = {o0, o1, o2, o3, o4, o5, o6, o7, o8, o9, o10, o11, o12};
    mask.SetupFrequencies();
    return mask;
}

bool ChannelMask::FromHexString(const QString &text, bool spaced)
{
    const int count = OctetCountForText(text.size(), spaced);
    if (count == 0)
        return false;
    const int stride = spaced ? 3 : 2;
    // Resizes to the new count and zeroes it, so a mask of the other kind is replaced completely.
    octets.fill(0, count);
    for (int k = 0; k < count; ++k) {
        // Pair k of the text is octet count-1-k: in the 8-octet form the first pair fills octet 7
        // and the last fills octet 0.
        const int high = HexDigit(text[k * stride]);
        const int low = HexDigit(text[k * stride + 1]);
        // A pair that is not hexadecimal reads as 0; separators are not examined.
        octets[count - 1 - k] = (high < 0 || low < 0) ? 0 : quint8(high * 16 + low);
    }
    SetupFrequencies();
    return true;
}

QString ChannelMask::ToString(bool spaced) const
{
    QString text;
    // Walks from the highest octet down, the same order that FromHexString reads.
    for (int i = octets.size() - 1; i >= 0; --i) {
        text += OctetHex(i);
        if (spaced && i > 0)
            text += QLatin1Char(' ');
    }
    return text;
}

QByteArray ChannelMask::ToByteArray() const
{
    QByteArray bytes;
    bytes.reserve(octets.size());
    for (const quint8 o : octets)
        bytes.append(char(o));
    return bytes;
}

QString ChannelMask::OctetHex(int index) const
{
    if (index < 0 || index >= octets.size())
        return QString();
    // Pads to two digits, so 10 gives "0A".
    return QStringLiteral("%1").arg(uint(octets[index]), 2, 16, QLatin1Char('0')).toUpper();
}

int ChannelMask::CountSelected() const
{
    const int bits = ChannelBits(octets.size());
    int count = 0;
    for (int n = 0; n < bits; ++n)
        count += (octets[n / 8] >> (n % 8)) & 1;
    return count;
}

namespace {

QVector<QStringList> BuildLabels(int octetCount)
{
    const bool wide = octetCount == Octets101;
    QVector<QStringList> labels(octetCount);
    for (int n = 0; n < octetCount * 8; ++n) {
        QString label;
        if (wide) {
            // 902.50 MHz + 0.25 MHz per channel, in hundredths to stay exact.
            const int hundredths = 90250 + 25 * n;
            label = n < Channels101
                        ? QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'))
                        : QStringLiteral(" ");
        } else {
            // 902.4 MHz + 0.4 MHz per channel, in tenths.
            const int tenths = 9024 + 4 * n;
            label = QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
        }
        labels[n / 8].append(label);
    }
    return labels;
}

} // namespace

bool ChannelMask::SetupFrequencies()
{
    // Cleared before the size check, so a rejected count leaves no labels behind.
    labels.clear();
    const int count = octets.size();
    if (count != Octets64 && count != Octets101)
        return false;

    // Built once per kind; masks share them.
    static const QVector<QStringList> labels64 = BuildLabels(Octets64);
    static const QVector<QStringList> labels101 = BuildLabels(Octets101);
    const bool wide = count == Octets101;
    labels = wide ? labels101 : labels64;
    // An 8-octet mask gives ">" followed by 16 "H".
    inputMask = QLatin1Char('>') + QString(count * 2, QLatin1Char('H'));
    requiredCount = wide ? 50 : 25;
    availableCount = wide ? Channels101 : Channels64;
    return true;
}
