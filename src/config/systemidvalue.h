#pragma once

#include <QString>

// A radio network's System ID: the number and the text it was given as.
// The text is kept as passed (not re-derived), so "999" stays "999".
struct SystemIdValue
{
    quint16 value = 0;
    QString text;

    SystemIdValue() = default;
    // The number is the text read as hexadecimal; 0 when the text is not
    // plain hexadecimal or does not fit 16 bits.
    explicit SystemIdValue(const QString &idText);

    // The text left-padded with "0" to four characters ("999" -> "0999").
    QString FormatPadded4() const;
    // "999" for the public ID, otherwise the text as stored.
    QString SystemIdText() const;

    static constexpr quint16 PublicId = 0x0999;
};
