#pragma once

#include <QString>
#include <QtGlobal>

class QLabel;
class QProgressBar;
class QWidget;

// One of the selected device's sensor gauges: a vertical bar in its group
// widget with minimum, maximum and value labels. A gauge is switched on and
// off by a click on its area; only the voltage gauge starts switched on.
class SensorGauge
{
public:
    enum class Kind { Voltage, Temperature, Current };

    // minLabel and maxLabel may be null (the output current gauges).
    SensorGauge(Kind kind, QWidget *container, QProgressBar *bar, QLabel *minLabel,
                QLabel *maxLabel, QLabel *valueLabel, quint8 sensor);

    QWidget *Container() const { return m_container; }
    quint8 Sensor() const { return m_sensor; }

    // Enables or disables the gauge's area and tells the user what a click
    // will do.
    void SetSensorEnabled(bool on);

    // Celsius shows the values as read; otherwise they are converted to
    // Fahrenheit. Call the two label refreshes afterwards.
    void SetCelsius(bool celsius) { m_celsius = celsius; }
    bool IsCelsius() const { return m_celsius; }
    void UpdateMinMaxLabels();
    void UpdateNowLabel();

private:
    // A value in tenths of the unit, converted for display.
    int DisplayTenths(quint16 value) const;

    quint8 m_sensor;
    QString m_unit;
    QLabel *m_minLabel;
    QLabel *m_maxLabel;
    QLabel *m_valueLabel;
    quint16 m_rangeLow = 0;
    quint16 m_rangeHigh = 0;
    quint16 m_value = 0;
    bool m_celsius = true;
    QWidget *m_container;
    QProgressBar *m_bar;
};
