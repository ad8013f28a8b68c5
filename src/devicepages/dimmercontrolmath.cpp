/*
 * Pure arithmetic and fixed tables behind dimmer page controls; nothing here touches a widget or
 * the device.
 */
#include "dimmercontrolmath.h"

QString DimmerControlMath::BlinkDurationText(int value)
{
    // Example: 250 * 0.004 gives 1, printed as "1" and padded to "1.00"; 37 gives "0.148", which
    // already has a point.
    QString text = QString::number(value * 0.004, 'g', 3);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".00");
    return text;
}

int DimmerControlMath::BlinkLabelX(int sliderX, int value)
{
    // Integer arithmetic: a value of 100 puts the label 30 pixels right of sliderX (35 - 5).
    return sliderX + value * 35 / 100 - 5;
}

int DimmerControlMath::AcWavePartnerStart(int shownStart)
{
    // The modulo wraps the range: 1 gives 2, 511 gives 512, and 512 gives 1.
    return shownStart % 512 + 1;
}

const QStringList &DimmerControlMath::SmoothingNames()
{
    static const QStringList names{QStringLiteral("OFF (no smoothing)"), QStringLiteral("Very Fast"),
                                   QStringLiteral("Fast"),               QStringLiteral("Fast Medium"),
                                   QStringLiteral("Medium"),             QStringLiteral("Slow Medium"),
                                   QStringLiteral("Slow"),               QStringLiteral("Very Slow (max smoothing)")};
    return names;
}

int DimmerControlMath::SmoothingPosition(int code)
{
    // There are eight names, so codes 0-7 map to themselves and any other code, negative ones
    // included, gives -1.
    return code >= 0 && code < SmoothingNames().size() ? code : -1;
}
