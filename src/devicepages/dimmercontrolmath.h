#pragma once

#include <QString>
#include <QStringList>

// The value mappings of the dimmer page's controls that need no widget.
class DimmerControlMath
{
public:
    // Power-up blink duration (register 0x59, steps of 4 ms) in seconds:
    // three significant digits, always with a point (0 gives "0.00", 250
    // gives "1.00").
    static QString BlinkDurationText(int value);
    // x of the duration label, so that it follows the slider's handle.
    static int BlinkLabelX(int sliderX, int value);

    // Start address (shown 1-512) of the second output of an AC wave pair:
    // the address after the first, 1 after 512.
    static int AcWavePartnerStart(int shownStart);

    // Smoothing names; the code is the position.
    static const QStringList &SmoothingNames();
    // The combo position of a smoothing code read from a device, -1 for a
    // code the list does not name.
    static int SmoothingPosition(int code);
};
