/*
 * Owns the nine gauges: voltage, temperature, total current and six output currents on sensors 3
 * to 8. It reads them through the host's communications manager, passing a request code and the
 * sensor number. SetUpForSelectedDevice runs after a device is selected. It hides everything below
 * firmware level 16; otherwise it relabels the outputs, reads every range, then reads each
 * available, switched-on gauge once. Each poll tick then reads one gauge, advancing m_next round
 * robin. The unit and firmware level are asked of the host on every call.
 */
#include "sensorgaugeset.h"

#include <QCheckBox>
#include <QLabel>
#include <QPoint>
#include <QProgressBar>
#include <QWidget>

#include "communicationsmanager.h"
#include "devicetypetable.h"
#include "sensorgaugehost.h"
#include "sensorreading.h"
#include "tarnwickform.h"

namespace {

// Sensor request codes; the sensor number is added to them.
enum SensorCode : quint8 {
    CurrentValue = 0x00,
    LowestValue = 0x10,
    HighestValue = 0x20,
    RangeLow = 0x30,
    RangeHigh = 0x40,
    // The clearing codes are sent instead of 0x10 and 0x20 while the clear box is checked.
    LowestValueClearing = 0x50,
    HighestValueClearing = 0x60,
};

// Devices below this level have no sensors.
constexpr int FirstSensorLevel = 16;

} // namespace

SensorGaugeSet::SensorGaugeSet(SensorGaugeHost &host, Ui_TarnwickClass &ui)
    : m_host(host)
    , m_panel(ui.sensorWidget)
    , m_clearLowHigh(ui.clearCheckBox)
    , m_outputLabelA(ui.currentDimA_Label)
    , m_outputLabelB(ui.currentDimB_Label)
{
    using Kind = SensorGauge::Kind;
    // Pushed in GaugeIndex order, so Gauge(index) is the gauge for sensor number index.
    m_gauges.push_back(std::make_unique<SensorGauge>(Kind::Voltage, ui.batteryWidget, ui.batteryProgressBar,
                                                     ui.batteryMinLabel, ui.batteryMaxLabel,
                                                     ui.batteryNowLabel, 0, &host));
    m_gauges.push_back(std::make_unique<SensorGauge>(Kind::Temperature, ui.tempWidget, ui.tempProgressBar,
                                                     ui.tempMinLabel, ui.tempMaxLabel, ui.tempNowLabel, 1,
                                                     &host));
    m_gauges.push_back(std::make_unique<SensorGauge>(Kind::Current, ui.currentTotalWidget,
                                                     ui.currentTotalProgressBar, ui.currentTotalMinLabel,
                                                     ui.currentTotalMaxLabel, ui.currentTotalNowLabel, 2,
                                                     &host));
    const struct {
        QWidget *area;
        QProgressBar *bar;
        QLabel *value;
    } outputs[] = {
        {ui.currentDimA_Widget, ui.currentDimA_ProgressBar, ui.currentDimA_NowLabel},
        {ui.currentDimB_Widget, ui.currentDimB_ProgressBar, ui.currentDimB_NowLabel},
        {ui.currentDimC_Widget, ui.currentDimC_ProgressBar, ui.currentDimC_NowLabel},
        {ui.currentDimD_Widget, ui.currentDimD_ProgressBar, ui.currentDimD_NowLabel},
        {ui.currentDimE_Widget, ui.currentDimE_ProgressBar, ui.currentDimE_NowLabel},
        {ui.currentDimF_Widget, ui.currentDimF_ProgressBar, ui.currentDimF_NowLabel},
    };
    // The output gauges take sensors 3 to 8 in table order, A to F.
    quint8 sensor = OutputA;
    for (const auto &output : outputs)
        m_gauges.push_back(std::make_unique<SensorGauge>(Kind::Current, output.area, output.bar, nullptr,
                                                         nullptr, output.value, sensor++, &host));
}

SensorGaugeSet::~SensorGaugeSet() = default;

bool SensorGaugeSet::IsSixChannelModel(int modelCode)
{
    int model = modelCode;
    if (modelCode >= DeviceTypeTable::RemapFirstCode
        && modelCode < DeviceTypeTable::RemapFirstCode + DeviceTypeTable::RemapSize)
        model = DeviceTypeTable::ModelCodeRemap()[std::size_t(modelCode - DeviceTypeTable::RemapFirstCode)];
    return model == 25 || model == 26;
}

bool SensorGaugeSet::SelectedDeviceHasSensors() const
{
    return m_host.SelectedFirmwareLevel() >= FirstSensorLevel;
}

bool SensorGaugeSet::SetUpForSelectedDevice(int modelCode)
{
    // The round robin restarts at gauge 0 for the new device, on both paths.
    m_next = 0;
    if (!SelectedDeviceHasSensors()) {
        // Gauges of an earlier device must not stay available for this one.
        m_panel->hide();
        // Marking each gauge unavailable hides it and keeps the poll tick from choosing it.
        for (const auto &gauge : m_gauges)
            gauge->SetRange(false, 0, 1);
        return true;
    }

    const bool sixChannels = IsSixChannelModel(modelCode);
    m_outputLabelA->setText(sixChannels ? QStringLiteral("DimABC") : QStringLiteral("DimA"));
    m_outputLabelB->setText(sixChannels ? QStringLiteral("DimDEF") : QStringLiteral("DimB"));
    m_panel->show();

    // A failed range read stops here, before any value is read.
    if (!RefreshGauges())
        return false;
    for (const auto &gauge : m_gauges) {
        // Unavailable or switched-off gauges send nothing. The first failed read ends the loop,
        // leaving the later gauges unread.
        if (gauge->IsAvailable() && gauge->IsSensorEnabled() && !ReadGauge(*gauge))
            return false;
    }
    return true;
}

bool SensorGaugeSet::RefreshGauges()
{
    CommunicationsManager &comms = m_host.Comms();
    const quint8 unit = quint8(m_host.SelectedUnit());
    bool ok = true;
    for (const auto &gauge : m_gauges) {
        SensorReading low;
        if (!comms.ReadDeviceSensor(unit, RangeLow, gauge->Sensor(), low)) {
            ok = false;
            // This gauge keeps its previous range, and the remaining gauges are still read; the
            // result becomes false.
            continue;
        }
        // Flags 0: the device has no such sensor.
        if (low.flags == 0) {
            gauge->SetRange(false, 0, 1);
            continue;
        }
        SensorReading high;
        if (!comms.ReadDeviceSensor(unit, RangeHigh, gauge->Sensor(), high)) {
            ok = false;
            continue;
        }
        // Both range ends must report non-zero flags; if only the low end does, the gauge is still
        // marked unavailable.
        if (high.flags != 0)
            gauge->SetRange(true, low.value, high.value);
        else
            gauge->SetRange(false, 0, 1);
    }
    return ok;
}

bool SensorGaugeSet::ReadGauge(SensorGauge &gauge)
{
    CommunicationsManager &comms = m_host.Comms();
    const quint8 unit = quint8(m_host.SelectedUnit());
    SensorReading reading;
    // Without the current value, the lowest and highest reads are skipped.
    if (!comms.ReadDeviceSensor(unit, CurrentValue, gauge.Sensor(), reading))
        return false;
    gauge.SetValue(reading.value);

    // The clearing reads start the device's lowest and highest values afresh.
    const bool clear = m_clearLowHigh->isChecked();
    SensorReading lowest;
    SensorReading highest;
    // The highest value is read only after the lowest succeeds. If either read fails, the markers
    // stay as they were, yet the call still returns true because the value itself was read.
    if (comms.ReadDeviceSensor(unit, clear ? LowestValueClearing : LowestValue, gauge.Sensor(), lowest)
        && comms.ReadDeviceSensor(unit, clear ? HighestValueClearing : HighestValue, gauge.Sensor(), highest))
        gauge.SetLowHigh(lowest.value, highest.value);
    return true;
}

bool SensorGaugeSet::PollSelectedDeviceGauge()
{
    // Nothing is polled when the selected unit is 0 or the device is below the sensor level.
    if (m_host.SelectedUnit() == 0 || !SelectedDeviceHasSensors() || m_gauges.empty())
        return false;

    const int count = Count();
    const auto pollable = [](const SensorGauge &gauge) { return gauge.IsAvailable() && gauge.IsSensorEnabled(); };
    // Skips unpollable gauges starting from m_next; count misses means every gauge was tried.
    // Example: with count 9 and m_next 7, if gauges 7 and 8 are off and gauge 0 is on, there are
    // two misses and m_next becomes 0.
    for (int misses = 0; !pollable(Gauge(m_next));) {
        m_next = (m_next + 1) % count;
        if (++misses == count)
            return false;
    }
    // A failed read keeps the index, so the same gauge is tried next tick.
    if (!ReadGauge(Gauge(m_next)))
        return false;
    // The index advances only after a successful read.
    m_next = (m_next + 1) % count;
    return true;
}

bool SensorGaugeSet::ToggleGaugeAt(const QPoint &inSensorPanel)
{
    for (const auto &gauge : m_gauges) {
        // A container's geometry is in its parent's coordinates, so this relies on each container
        // sitting directly in the sensor panel. The first gauge that contains the point wins.
        if (gauge->Container()->geometry().contains(inSensorPanel)) {
            // Only the switch flips; nothing is read now, so a gauge switched on is updated by a
            // later poll tick.
            gauge->SetSensorEnabled(!gauge->IsSensorEnabled());
            return true;
        }
    }
    return false;
}

void SensorGaugeSet::SelectCelsius(bool celsius)
{
    // Only the temperature gauge switches units; voltages and currents always show as read.
    SensorGauge &temperature = Gauge(Temperature);
    temperature.SetCelsius(celsius);
    // Both labels are refreshed here, because SetCelsius only stores the choice.
    temperature.UpdateMinMaxLabels();
    temperature.UpdateNowLabel();
}
