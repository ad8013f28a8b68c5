#pragma once

#include <QString>

class QSpinBox;

// How the level boxes show a fader's 0..255 level: percent, decimal or
// hexadecimal. A box's maximum tells the arithmetic: 255 shows the level
// itself (decimal, hexadecimal), anything else (100) is percent.
struct LevelFormat
{
    // The code stored as LevelDisplay in the settings.
    enum Code { DecimalCode = 0, HexCode = 1, PercentCode = 2 };

    int maximum = 255;
    int base = 10;
    QString prefix;
    QString suffix;

    static LevelFormat Decimal();
    static LevelFormat Hex();
    static LevelFormat Percent();
    // 0 decimal, 1 hexadecimal, anything else percent.
    static LevelFormat FromCode(int code);

    // The value a box with the given maximum shows for a level, and the level
    // a box value stands for. Percent rounds half up in double precision, so
    // every percentage goes to a level and back unchanged.
    static int BoxValue(int level, int boxMaximum);
    static int Level(int boxValue, int boxMaximum);

    // Maximum, base, prefix and suffix on one box; the box clamps its value
    // to the new maximum.
    void ApplyTo(QSpinBox *box) const;
};
