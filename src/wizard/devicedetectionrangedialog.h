#pragma once

#include <QDialog>
#include <QPair>
#include <QString>

#include <memory>

class QLabel;
class WizardHost;

namespace Ui {
class DeviceDetectionRangeDialog;
}

// The modal dialog "Device Detection Unit Number Range": two sliders set the
// first and last unit number (1-255) the detection sweep visits. A
// translucent band in the radio's colour marks the span of the devices the
// main window knows of, and a red warning says when the chosen range leaves
// any of them out. The sliders push each other, so the start never passes
// the end.
//
// The caller reads GetRange() after the run whatever closed the dialog (OK,
// the close button and Escape all apply the range shown), then
// HasDeviceLimits() to know whether known devices fell outside it.
class DeviceDetectionRangeDialog : public QDialog
{
    Q_OBJECT
public:
    // A start of 0 or above 255 opens as 1; an end below the start or above
    // 255 opens as the start. Lowest and highest device units are 0 when no
    // device is known. radioColour: "r, g, b" of the current dongle type;
    // showDevices: the units are those of the show being compared.
    DeviceDetectionRangeDialog(uint start, uint end, int lowestDeviceUnit, int highestDeviceUnit,
                               const QString &radioColour, bool showDevices, WizardHost *host);
    ~DeviceDetectionRangeDialog() override;

    QPair<uint, uint> GetRange() const;
    bool HasDeviceLimits() const { return startMissesDevices || endMissesDevices; }

    // Where the value label of unit u and the band's edge at u sit, in
    // stylableWidget coordinates, following the slider handles.
    static int ValueLabelX(int unit);
    static int BandX(int unit);

private slots:
    void OnOK();
    void OnStartSlider();
    void OnEndSlider();

private:
    void CheckRange();
    void SetValueLabel(int value, QLabel *label);
    QString LabelStyle(bool missesDevices) const;
    void ApplyDialogTheme();

    std::unique_ptr<Ui::DeviceDetectionRangeDialog> ui;
    WizardHost *host;
    int lowestDeviceUnit = 0;
    int highestDeviceUnit = 0;
    bool startMissesDevices = false;
    bool endMissesDevices = false;
};
