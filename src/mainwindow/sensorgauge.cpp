/*
 * Drives one gauge's widgets. SetRange sets the bar's span and shows or hides the gauge. SetValue
 * moves the fill, recolours it from the kind's colour stops and raises the value label as the bar
 * fills. SetLowHigh hands the lowest and highest readings to the overlay as fractions of the
 * range, in the colour of the last value set. Temperatures are shown as read or converted to
 * Fahrenheit tenths.
 */
#include "sensorgauge.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "sensorgaugehost.h"
#include "sensorpaintwidget.h"
#include "stylebuilder.h"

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
    // Temperature has no unit text, so its value label shows only the number.
    return QString();
}

QVector<SensorGaugeBand> Bands(SensorGauge::Kind kind)
{
    QVector<SensorGaugeBand> bands;
    switch (kind) {
    case SensorGauge::Kind::Voltage:
        // Red at both ends: a flat battery and an overcharged supply.
        bands = {{0.0, 255, 0, 0},    {0.0323, 255, 255, 0}, {0.0646, 0, 255, 0},
                 {0.99, 0, 255, 0},   {0.995, 255, 255, 0},  {1.0, 255, 0, 0}};
        break;
    case SensorGauge::Kind::Temperature:
        bands = {{0.0, 0, 0, 255}, {0.6, 0, 255, 255}, {0.8, 0, 255, 0}, {0.95, 255, 255, 0}, {1.0, 255, 0, 0}};
        break;
    case SensorGauge::Kind::Current:
        bands = {{0.0, 0, 255, 0}, {0.8, 0, 255, 0}, {0.9, 255, 255, 0}, {1.0, 255, 0, 0}};
        break;
    }
    // A stop far beyond the end, so that every fraction up to 1 lies between
    // two stops.
    SensorGaugeBand last = bands.last();
    last.position = 10000.0;
    bands.append(last);
    return bands;
}

} // namespace

SensorGauge::SensorGauge(Kind kind, QWidget *container, QProgressBar *bar, QLabel *minLabel,
                         QLabel *maxLabel, QLabel *valueLabel, quint8 sensor, const SensorGaugeHost *owner)
    : m_sensor(sensor)
    , m_unit(UnitText(kind))
    , m_bands(Bands(kind))
    , m_minLabel(minLabel)
    , m_maxLabel(maxLabel)
    , m_valueLabel(valueLabel)
    , m_owner(owner)
    , m_container(container)
    , m_bar(bar)
{
    SetSensorEnabled(sensor == 0);

    // Hidden until the selected device reports the sensor.
    m_container->hide();
    // Stays at 0-1 until SetRange supplies the device's real range.
    m_bar->setRange(0, 1);
    UpdateMinMaxLabels();
    m_valueLabel->hide();
    m_bar->setValue(0);

    // One pixel wider on each side, so the markers stand out from the bar.
    m_overlay = new SensorPaintWidget(m_container);
    m_overlay->setObjectName(m_bar->objectName() + QStringLiteral("Overlay"));
    m_overlay->setGeometry(m_bar->x() - 1, m_bar->y(), m_bar->width() + 2, m_bar->height());
    // Transparent, so the bar shows through except where the overlay paints its markers.
    m_overlay->setStyleSheet(QStringLiteral("background-color: none;"));
    m_overlay->raise();
}

void SensorGauge::SetSensorEnabled(bool on)
{
    m_container->setEnabled(on);
    m_container->setToolTip(QStringLiteral("Click to switch\nsensor %1")
                                .arg(on ? QStringLiteral("OFF") : QStringLiteral("ON")));
}

bool SensorGauge::IsSensorEnabled() const
{
    // isEnabled() is also false while an ancestor is disabled.
    return !m_container->testAttribute(Qt::WA_ForceDisabled);
}

void SensorGauge::SetRange(bool available, quint16 low, quint16 high)
{
    m_available = available;
    m_container->setVisible(available);
    m_rangeLow = low;
    m_rangeHigh = high;
    if (HasEmptyRange()) {
        // A range of 0-0 would turn the bar into a busy indicator.
        m_bar->setRange(0, 1);
        m_bar->setValue(0);
    } else {
        m_bar->setRange(low, high);
        // The fill restarts at the new low end until the next SetValue.
        m_bar->setValue(low);
    }
    UpdateMinMaxLabels();
    m_valueLabel->hide();
}

double SensorGauge::Fraction(quint16 value) const
{
    if (HasEmptyRange())
        return 0.0;
    // Example: a range of 100-150 and a value of 120 give (120 - 100) / 50 = 0.4. A value of 90
    // gives -0.2, which is clamped to 0.
    const double fraction = (double(value) - m_rangeLow) / (double(m_rangeHigh) - m_rangeLow);
    return std::clamp(fraction, 0.0, 1.0);
}

QColor SensorGauge::ColourAt(double fraction) const
{
    // Uses the first pair of stops that encloses the fraction. Example for temperature: 0.7 lies
    // between 0.6 (0,255,255) and 0.8 (0,255,0), so t = 0.5 and blue = int(127.5) = 127, giving
    // (0,255,127).
    for (int i = 0; i + 1 < m_bands.size(); ++i) {
        const SensorGaugeBand &from = m_bands.at(i);
        const SensorGaugeBand &to = m_bands.at(i + 1);
        if (from.position <= fraction && fraction <= to.position) {
            const double t = (fraction - from.position) / (to.position - from.position);
            const auto blend = [t](quint8 a, quint8 b) { return int(a * (1.0 - t) + b * t); };
            return QColor(blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue));
        }
    }
    return m_colour;
}

void SensorGauge::SetValue(quint16 value)
{
    m_value = value;
    if (HasEmptyRange())
        m_bar->setValue(0);
    else
        m_bar->setValue(std::clamp(value, m_rangeLow, m_rangeHigh));

    const double fraction = Fraction(value);
    const int labelHeight = m_valueLabel->height();
    // Example: with a bar height of 100, a label height of 20 and a fraction of 0.5, rise =
    // floor(84 * 0.5) = 42, so the label top is at bar.y + 39. At fraction 0 it sits at bar.y +
    // 81, and at fraction 1 at bar.y - 3.
    const int rise = int(std::floor((m_bar->height() - labelHeight + 4) * fraction));
    m_valueLabel->move(m_valueLabel->x(), m_bar->y() + m_bar->height() - labelHeight - rise + 1);
    m_valueLabel->show();

    m_colour = ColourAt(fraction);
    // The disabled chunk turns grey, so a switched-off gauge does not keep its last colour.
    m_bar->setStyleSheet(QStringLiteral("QProgressBar::chunk {background-color: rgb(%1, %2, %3);} "
                                        "QProgressBar::chunk:disabled {background-color: rgb(192, 192, 192);}")
                             .arg(m_colour.red())
                             .arg(m_colour.green())
                             .arg(m_colour.blue()));

    QString labelSheet;
    // Red text is used only when the colour is strongly red: red at 225 or more and green below
    // 128. For example, (255,0,0) gives red text, while yellow (255,255,0) keeps black.
    if (m_colour.red() < 225 || m_colour.green() >= 128) {
        labelSheet = QStringLiteral("QLabel {color: black;} QLabel:disabled{color: rgb(208,208,208);}");
        if (m_owner && m_owner->IsNightTheme())
            StyleBuilder::SwapThemeColours(labelSheet);
    } else {
        // A red bar: the text turns red in both looks.
        labelSheet = QStringLiteral("QLabel {color: red;} QLabel:disabled{color: rgb(176,160,160);}");
    }
    m_valueLabel->setStyleSheet(labelSheet);
    UpdateNowLabel();
}

void SensorGauge::SetLowHigh(quint16 lowest, quint16 highest)
{
    // The markers use the same clamped fractions as the bar and the colour from the last SetValue,
    // so calling this after SetValue keeps them in step.
    m_overlay->SetMarkers(Fraction(lowest), Fraction(highest));
    m_overlay->SetColour(m_colour);
    m_overlay->update();
}

int SensorGauge::DisplayTenths(quint16 value) const
{
    // Fahrenheit tenths are 9/5 of Celsius tenths plus 320.
    return m_celsius ? value : 9 * value / 5 + 320;
}

void SensorGauge::UpdateMinMaxLabels()
{
    // The division drops the tenths, so 770 appears as 77. Both labels are null on the output
    // current gauges.
    if (m_minLabel)
        m_minLabel->setText(QString::number(DisplayTenths(m_rangeLow) / 10));
    if (m_maxLabel)
        m_maxLabel->setText(QString::number(DisplayTenths(m_rangeHigh) / 10));
}

void SensorGauge::UpdateNowLabel()
{
    const int tenths = DisplayTenths(m_value);
    // Example: 123 tenths on the voltage gauge gives "12.3V".
    m_valueLabel->setText(QStringLiteral("%1.%2%3").arg(tenths / 10).arg(tenths % 10).arg(m_unit));
}
