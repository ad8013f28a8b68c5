#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The channel mask of a 900 MHz frequency-hopping network, one bit per
// channel: 8 octets (64 channels, 25 to select) or 13 octets (101 channels,
// 50 to select); any other size is the empty mask. Channel n is bit n % 8 of
// octet n / 8. The text form is two uppercase hex digits per octet, highest
// octet first, optionally separated by single spaces.
class ChannelMask
{
public:
    QVector<quint8> octets;
    QVector<QStringList> labels;   // per octet, the frequency of bits 0-7
    QString inputMask;             // ">" and one "H" per hex digit
    int requiredCount = 0;
    int availableCount = 0;

    ChannelMask() = default;
    // Parses the text form; a text of the wrong length gives the empty mask.
    ChannelMask(const QString &text, bool spaced);
    // 8 or 13 bytes, byte 0 is octet 0; any other length gives the empty mask.
    explicit ChannelMask(const QByteArray &bytes);

    // Octets listed highest first, as in the text form.
    static ChannelMask FromOctets8(quint8 o7, quint8 o6, quint8 o5, quint8 o4,
                                   quint8 o3, quint8 o2, quint8 o1, quint8 o0);
    static ChannelMask FromOctets13(quint8 o12, quint8 o11, quint8 o10, quint8 o9,
                                    quint8 o8, quint8 o7, quint8 o6, quint8 o5,
                                    quint8 o4, quint8 o3, quint8 o2, quint8 o1,
                                    quint8 o0);

    // Replaces the octets from the text form. A text of the wrong length
    // returns false and leaves the mask as it was.
    bool FromHexString(const QString &text, bool spaced);
    QString ToString(bool spaced) const;
    QByteArray ToByteArray() const;
    // One octet as two uppercase hex digits; "" for an index out of range.
    QString OctetHex(int index) const;
    // Selected channels. Bits that are no channels (bits 5-7 of octet 12 of
    // the 101-channel kind) are not counted.
    int CountSelected() const;
    // Rebuilds labels, input mask and counts from the octet count. False for
    // a count other than 8 or 13 (labels cleared, the rest left as it was).
    bool SetupFrequencies();

    bool IsEmpty() const { return octets.isEmpty(); }

    friend bool operator==(const ChannelMask &a, const ChannelMask &b) { return a.octets == b.octets; }
    friend bool operator!=(const ChannelMask &a, const ChannelMask &b) { return !(a == b); }
};
