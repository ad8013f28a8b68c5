#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

#include "sensorgauge.h"

class QCheckBox;
class QLabel;
class QPoint;
class QWidget;
class SensorGaugeHost;
class Ui_TarnwickClass;

// The nine gauges of the main window's sensor panel and their reads: the
// set-up when a device has been read, then one gauge per poll tick, round
// robin over the gauges the device reports and the user has switched on.
class SensorGaugeSet
{
public:
    // Gauge index = sensor number on the device.
    enum GaugeIndex { Voltage = 0, Temperature = 1, TotalCurrent = 2, OutputA = 3 };
    static constexpr int GaugeCount = 9;

    // Creates the gauges on the form's sensor panel.
    SensorGaugeSet(SensorGaugeHost &host, Ui_TarnwickClass &ui);
    ~SensorGaugeSet();
    SensorGaugeSet(const SensorGaugeSet &) = delete;
    SensorGaugeSet &operator=(const SensorGaugeSet &) = delete;

    int Count() const { return int(m_gauges.size()); }
    SensorGauge &Gauge(int index) { return *m_gauges.at(std::size_t(index)); }

    // After the selected device has been read. A device whose firmware level
    // has sensors: the output labels follow its model, the panel is shown,
    // each gauge's range is read and each available, switched-on gauge is
    // read once; false when any read failed. Otherwise the panel is hidden,
    // every gauge is marked unavailable and nothing is sent. The round robin
    // starts again at the first gauge.
    bool SetUpForSelectedDevice(int modelCode);

    // One poll tick: reads the next available, switched-on gauge of the
    // selected device. False when nothing was read (no device, no sensors,
    // no such gauge, or the read failed; a failed gauge is tried again next
    // time).
    bool PollSelectedDeviceGauge();

    // Switches the gauge whose area contains the point (in the sensor
    // panel's coordinates) on or off; false when no gauge is there.
    bool ToggleGaugeAt(const QPoint &inSensorPanel);

    // Celsius or Fahrenheit for the temperature gauge.
    void SelectCelsius(bool celsius);

    // Models whose first two current gauges each carry three outputs; codes
    // 80 and up are first remapped as in the model table.
    static bool IsSixChannelModel(int modelCode);

private:
    // Reads both ends of every gauge's range; a gauge whose read failed is
    // left as it was.
    bool RefreshGauges();
    // Reads the gauge's value, then its lowest and highest values.
    bool ReadGauge(SensorGauge &gauge);
    bool SelectedDeviceHasSensors() const;

    SensorGaugeHost &m_host;
    QWidget *m_panel;
    QCheckBox *m_clearLowHigh;
    QLabel *m_outputLabelA;
    QLabel *m_outputLabelB;
    std::vector<std::unique_ptr<SensorGauge>> m_gauges;
    int m_next = 0; // round-robin index
};
