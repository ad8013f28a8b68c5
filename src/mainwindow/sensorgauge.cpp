#include "sensorgauge.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace {

QString UnitText(SensorGauge::Kind kind)
{
    switch (kind) {
    case SensorGauge::Kind::Voltage:
        return QStringLiteral("V");
    case SensorGauge::Kind::Current:
        return QStringLiteral("A");
    case SensorGauge::Kind::Temperature:
        break;
    }
    return QString();
}

} // namespace

SensorGauge::SensorGauge(Kind kind, QWidget *container, QProgressBar *bar, QLabel *minLabel,
                         QLabel *maxLabel, QLabel *valueLabel, quint8 sensor)
    : m_sensor(sensor)
    , m_unit(UnitText(kind))
    , m_minLabel(minLabel)
    , m_maxLabel(maxLabel)
    , m_valueLabel(valueLabel)
    , m_container(container)
    , m_bar(bar)
{
    SetSensorEnabled(sensor == 0);

    // Hidden until the selected device reports the sensor.
    m_container->hide();
    m_bar->setRange(0, 0);
    UpdateMinMaxLabels();
    m_valueLabel->hide();
    m_bar->setValue(0);
}

void SensorGauge::SetSensorEnabled(bool on)
{
    m_container->setEnabled(on);
    m_container->setToolTip(QStringLiteral("Click to switch\nsensor %1")
                                .arg(on ? QStringLiteral("OFF") : QStringLiteral("ON")));
}

int SensorGauge::DisplayTenths(quint16 value) const
{
    // Fahrenheit tenths are 9/5 of Celsius tenths plus 320.
    return m_celsius ? value : 9 * value / 5 + 320;
}

void SensorGauge::UpdateMinMaxLabels()
{
    if (m_minLabel)
        m_minLabel->setText(QString::number(DisplayTenths(m_rangeLow) / 10));
    if (m_maxLabel)
        m_maxLabel->setText(QString::number(DisplayTenths(m_rangeHigh) / 10));
}

void SensorGauge::UpdateNowLabel()
{
    const int tenths = DisplayTenths(m_value);
    m_valueLabel->setText(QStringLiteral("%1.%2%3").arg(tenths / 10).arg(tenths % 10).arg(m_unit));
}
