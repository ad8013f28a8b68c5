/*
 * Builds the three level-box formats, picks one by its stored code and converts between a 0..255
 * level and the value a box shows. The conversions look only at the box maximum, so a box that was
 * just reformatted must be read with its new maximum.
 */
#include "levelformat.h"

#include <QSpinBox>

namespace {
constexpr double kPercentStep = 2.55;   // one percent of the 0..255 range
}

LevelFormat LevelFormat::Decimal()
{
    return LevelFormat{255, 10, QString(), QString()};
}

LevelFormat LevelFormat::Hex()
{
    return LevelFormat{255, 16, QStringLiteral("0x"), QString()};
}

LevelFormat LevelFormat::Percent()
{
    return LevelFormat{100, 10, QString(), QStringLiteral("%")};
}

LevelFormat LevelFormat::FromCode(int code)
{
    switch (code) {
    case DecimalCode:
        return Decimal();
    case HexCode:
        return Hex();
    default:
        return Percent();
    }
}

int LevelFormat::BoxValue(int level, int boxMaximum)
{
    if (boxMaximum == 255)
        return level;
    // Adding 0.5 before truncation rounds half up; level 255 shows as 100.
    return int(level / kPercentStep + 0.5);
}

int LevelFormat::Level(int boxValue, int boxMaximum)
{
    if (boxMaximum == 255)
        return boxValue;
    return int(boxValue * kPercentStep + 0.5);
}

void LevelFormat::ApplyTo(QSpinBox *box) const
{
    box->setMaximum(maximum);
    box->setDisplayIntegerBase(base);
    box->setPrefix(prefix);
    box->setSuffix(suffix);
}
