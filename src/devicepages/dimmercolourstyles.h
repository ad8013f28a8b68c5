#pragma once

#include <QString>
#include <QVector>

// The looks of the Tintsync colour codes (the colour picker's codes 0-6):
// the colour button's text and the slider handle's style, enabled and
// disabled.
class DimmerColourStyles
{
public:
    static constexpr int Count = 7;
    static constexpr int None = 6;

    struct Style
    {
        QString sheet;
        QString text;
    };

    // Indexed by colour code.
    static const QVector<Style> &All();
    // The style of a code; a code outside 0-6 gets the look of "<none>".
    static const Style &Of(int code);
    // The button text of an output: the colour's text, or the output's own
    // name for "<none>" and for unknown codes.
    static QString ButtonText(int code, const QString &outputName);
};
