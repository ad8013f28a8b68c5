#pragma once

#include <QColor>
#include <QString>
#include <QVector>
#include <QtGlobal>

class QLabel;
class QProgressBar;
class QWidget;
class SensorGaugeHost;
class SensorPaintWidget;

// A colour stop of a gauge: at `position` (fraction of the range) the bar
// has this colour; between stops the colour is blended.
struct SensorGaugeBand
{
    double position;
    quint8 red;
    quint8 green;
    quint8 blue;
};

// One of the selected device's sensor gauges: a vertical bar in its group
// widget with minimum, maximum and value labels and an overlay marking the
// lowest and highest values the device reports. A gauge is switched on and
// off by a click on its area; only the voltage gauge starts switched on.
// Values and ranges are in tenths of the unit.
class SensorGauge
{
public:
    enum class Kind { Voltage, Temperature, Current };

    // minLabel and maxLabel may be null (the output current gauges). The
    // owner tells the night look; without one the day look is used.
    SensorGauge(Kind kind, QWidget *container, QProgressBar *bar, QLabel *minLabel,
                QLabel *maxLabel, QLabel *valueLabel, quint8 sensor,
                const SensorGaugeHost *owner = nullptr);

    QWidget *Container() const { return m_container; }
    quint8 Sensor() const { return m_sensor; }
    bool IsAvailable() const { return m_available; }
    quint16 RangeLow() const { return m_rangeLow; }
    quint16 RangeHigh() const { return m_rangeHigh; }
    quint16 Value() const { return m_value; }
    QColor CurrentColour() const { return m_colour; }
    SensorPaintWidget *Overlay() const { return m_overlay; }

    // Enables or disables the gauge's area and tells the user what a click
    // will do.
    void SetSensorEnabled(bool on);
    // The user's switch, whatever the enabled state of the areas around.
    bool IsSensorEnabled() const;

    // Shows (available) or hides the gauge with its range; the value label
    // stays hidden until the first value.
    void SetRange(bool available, quint16 low, quint16 high);
    // Moves the bar, its colour and the value label to a reading.
    void SetValue(quint16 value);
    // Places the markers at the lowest and highest values reported.
    void SetLowHigh(quint16 lowest, quint16 highest);

    // Celsius shows the values as read; otherwise they are converted to
    // Fahrenheit. Call the two label refreshes afterwards.
    void SetCelsius(bool celsius) { m_celsius = celsius; }
    bool IsCelsius() const { return m_celsius; }
    void UpdateMinMaxLabels();
    void UpdateNowLabel();

private:
    // A value in tenths of the unit, converted for display.
    int DisplayTenths(quint16 value) const;
    // Where a value lies in the range, 0-1. Computed in floating point: a
    // value below the low end is 0 (not a wrapped-around large number), and
    // an empty or inverted range has every value at 0.
    double Fraction(quint16 value) const;
    bool HasEmptyRange() const { return m_rangeHigh <= m_rangeLow; }
    QColor ColourAt(double fraction) const;

    quint8 m_sensor;
    QString m_unit;
    QVector<SensorGaugeBand> m_bands;
    QLabel *m_minLabel;
    QLabel *m_maxLabel;
    QLabel *m_valueLabel;
    quint16 m_rangeLow = 0;
    quint16 m_rangeHigh = 0;
    quint16 m_value = 0;
    bool m_celsius = true;
    bool m_available = false;
    const SensorGaugeHost *m_owner;
    QWidget *m_container;
    QProgressBar *m_bar;
    SensorPaintWidget *m_overlay = nullptr; // a child of the container
    QColor m_colour = Qt::black;
};
