/*
 * Asks for the first and last unit number (1-255) a device detection sweep visits, on two sliders
 * that push each other so the start never passes the end. The constructor clamps the incoming
 * range, lays out a translucent band over the span of known devices, and sets both sliders before
 * connecting their signals, so it updates their value labels itself. Afterwards OnStartSlider and
 * OnEndSlider keep each value label under its handle and call CheckRange. CheckRange colours a
 * label red and shows the warning whenever known devices fall outside the range. The caller reads
 * GetRange and HasDeviceLimits once the dialog has closed.
 */
#include "devicedetectionrangedialog.h"

#include "stylebuilder.h"
#include "ui_devicedetectionrangedialog.h"
#include "wizardhost.h"

namespace {
// Top of both sliders' range; the clamping of start and end in the constructor uses it.
constexpr int MaxUnit = 255;
// Pixels per unit number along the sliders.
constexpr double UnitStep = 1.1255;
} // namespace

DeviceDetectionRangeDialog::DeviceDetectionRangeDialog(uint start, uint end, int lowestDeviceUnit,
                                                       int highestDeviceUnit, const QString &radioColour,
                                                       bool showDevices, WizardHost *wizardHost)
    : QDialog(wizardHost->DialogParent())
    , ui(std::make_unique<Ui::DeviceDetectionRangeDialog>())
    , host(wizardHost)
{
    ui->setupUi(this);
    setFixedSize(size());

    const StyleBuilder &styles = host->Styles();
    const int follow = StyleBuilder::FollowTheme;
    setStyleSheet(styles.GetGradientStyleSheet(QStringLiteral("QDialog"), 238, 250, follow));
    const QString sliderShade =
        styles.NightApplies(follow)
            ? QStringLiteral("QSlider{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 "
                             "rgba(0,0,0,0), stop:0.25 rgba(0,0,0,0), stop:0.4 rgba(0,0,0,12), stop:0.55 "
                             "rgba(0,0,0,0), stop:1 rgba(0,0,0,0));}")
            : QString();
    ui->stylableWidget->setStyleSheet(sliderShade + QStringLiteral("QLabel {") + styles.GetFontStyleSheet(follow)
                                      + QStringLiteral("} ")
                                      + styles.GetPushButtonStyleSheet(false, QString(), follow));

    // Worked example: start 0 and end 300 open as 1 and 1. Start 20 and end 10 open as 20 and 20.
    const uint s = (start == 0 || start > MaxUnit) ? 1 : start;
    const uint e = (end < s || end > MaxUnit) ? s : end;

    this->lowestDeviceUnit = lowestDeviceUnit;
    this->highestDeviceUnit = highestDeviceUnit;
    // Zero in either bound means no known devices, so the band keeps its form geometry and
    // CheckRange does nothing. Example: units 10 to 40 put the band at x 70, with width 104 - 70 +
    // 1 = 35.
    if (lowestDeviceUnit != 0 && highestDeviceUnit != 0) {
        QWidget *band = ui->detectedDevWidget;
        const int x = BandX(lowestDeviceUnit);
        band->setGeometry(x, band->y(), BandX(highestDeviceUnit) - x + 1, band->height());
        band->setStyleSheet(QStringLiteral("QWidget { background-color: rgba(") + radioColour
                            + QStringLiteral(", 24); }"));
        ui->warningLabel->setText(showDevices
                                      ? QStringLiteral("The selected range is not sufficient to detect all Show devices.")
                                      : QStringLiteral("The selected range is not sufficient to detect all current devices."));
    }

    // The text was only chosen above; CheckRange decides whether the warning is shown.
    ui->warningLabel->hide();
    ApplyDialogTheme();

    // The sliders are still unconnected here, so setValue fires no slot. Each push between the
    // sliders and each label update is therefore done by hand, in the same order the slots use.
    ui->startSlider->setValue(int(s));
    SetValueLabel(ui->startSlider->value(), ui->startValueLabel);
    if (ui->endSlider->value() < ui->startSlider->value())
        ui->endSlider->setValue(ui->startSlider->value());
    CheckRange();

    // e is never below s, so the push-down check below only matters if the end slider clamps the
    // value to a smaller maximum.
    ui->endSlider->setValue(int(e));
    SetValueLabel(ui->endSlider->value(), ui->endValueLabel);
    if (ui->endSlider->value() < ui->startSlider->value())
        ui->startSlider->setValue(ui->endSlider->value());
    CheckRange();

    // The connections are made last, so the setup above runs no slot code twice.
    connect(ui->okButton, &QPushButton::clicked, this, &DeviceDetectionRangeDialog::OnOK);
    connect(ui->startSlider, &QSlider::valueChanged, this, &DeviceDetectionRangeDialog::OnStartSlider);
    connect(ui->endSlider, &QSlider::valueChanged, this, &DeviceDetectionRangeDialog::OnEndSlider);
}

DeviceDetectionRangeDialog::~DeviceDetectionRangeDialog() = default;

int DeviceDetectionRangeDialog::ValueLabelX(int unit)
{
    // Unit 100 gives 49 + int(112.55) = 161.
    return 49 + int(UnitStep * unit);
}

int DeviceDetectionRangeDialog::BandX(int unit)
{
    // Sits 10 pixels right of ValueLabelX for the same unit; unit 100 gives 171.
    return 59 + int(UnitStep * unit);
}

QPair<uint, uint> DeviceDetectionRangeDialog::GetRange() const
{
    // Reads the sliders directly, so it holds whatever was on screen however the dialog was
    // closed.
    return {uint(ui->startSlider->value()), uint(ui->endSlider->value())};
}

void DeviceDetectionRangeDialog::OnOK()
{
    // close() sets no Accepted result, so the caller goes by GetRange rather than by the dialog's
    // return code.
    close();
}

void DeviceDetectionRangeDialog::OnStartSlider()
{
    const int value = ui->startSlider->value();
    SetValueLabel(value, ui->startValueLabel);
    // Raising the end slider emits its valueChanged, so OnEndSlider moves the end label and checks
    // the range too.
    if (ui->endSlider->value() < value)
        ui->endSlider->setValue(value);
    CheckRange();
}

void DeviceDetectionRangeDialog::OnEndSlider()
{
    const int value = ui->endSlider->value();
    SetValueLabel(value, ui->endValueLabel);
    // Lowering the start slider triggers OnStartSlider the same way.
    if (ui->startSlider->value() > value)
        ui->startSlider->setValue(value);
    CheckRange();
}

void DeviceDetectionRangeDialog::CheckRange()
{
    // Without known devices both flags stay false, so HasDeviceLimits reports false.
    if (lowestDeviceUnit == 0 || highestDeviceUnit == 0)
        return;
    // Example: with devices at units 5 to 40, a start of 10 misses units 5 to 9, and an end of 30
    // misses units 31 to 40.
    startMissesDevices = lowestDeviceUnit < ui->startSlider->value();
    ui->startValueLabel->setStyleSheet(LabelStyle(startMissesDevices));
    endMissesDevices = ui->endSlider->value() < highestDeviceUnit;
    ui->endValueLabel->setStyleSheet(LabelStyle(endMissesDevices));
    ui->warningLabel->setVisible(startMissesDevices || endMissesDevices);
}

void DeviceDetectionRangeDialog::SetValueLabel(int value, QLabel *label)
{
    // The label moves along with its value so it stays under the handle.
    label->setText(QString::number(value));
    label->move(ValueLabelX(value), label->y());
}

QString DeviceDetectionRangeDialog::LabelStyle(bool missesDevices) const
{
    // Red marks a bound that leaves out known devices. Otherwise the text is white in the night
    // theme and black in the day theme, so it stays readable on either gradient.
    QString colour;
    if (missesDevices)
        colour = QStringLiteral("red");
    else
        colour = host->Styles().NightApplies(StyleBuilder::FollowTheme) ? QStringLiteral("white")
                                                                        : QStringLiteral("black");
    return QStringLiteral("QLabel{ font-weight: bold; color: ") + colour + QStringLiteral("; };");
}

// The band's translucent colour has its alpha raised in the night theme
// rather than its colours swapped.
void DeviceDetectionRangeDialog::ApplyDialogTheme()
{
    QList<QWidget *> swapList;
    QList<QWidget *> alphaList;
    for (QWidget *widget : findChildren<QWidget *>()) {
        // The band is matched by its object name in the form.
        if (widget->objectName() == QLatin1String("detectedDevWidget"))
            alphaList.append(widget);
        else
            swapList.append(widget);
    }
    host->Styles().ApplyThemeToWidgets(swapList, alphaList, StyleBuilder::FollowTheme);
}
