// Provisioning of new devices: after the dongle is configured the user powers
// one new device at a time; it answers at unit 0, gets the next free unit
// number and a name, and the next one follows. Leaving the pages starts the
// first sweep.

#include "tarnwick.h"

#include <QApplication>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

#include "deviceregisters.h"
#include "octetvalue.h"

namespace {

constexpr int ProvisioningIntervalMs = 750;
constexpr int UnitZeroReadAttempts = 4;
constexpr int ProbeAttempts = 1;
constexpr int LastUnit = 255;
constexpr int WizardPage = 2;       // of mainStackedWidget
constexpr int BlankPage = 3;        // of mainStackedWidget, shown when the first sweep ends
constexpr int BackButtonWidening = 14;
constexpr int DoneButtonWidth = 75;

const QString Inf = QStringLiteral("Inf");

} // namespace

void Tarnwick::OpenProvisioningPages()
{
    dongleConfigurator->EndConfigurationWait();
    ui.mainStackedWidget->setCurrentIndex(WizardPage);
    ui.wizardTitleLabel->setText(QStringLiteral("Provisioning Wizard for New Devices"));
    ui.SetupWizard->setCurrentWidget(ui.ProvisioningInstructions);
    const QRect back = ui.wizardBackButton->geometry();
    ui.wizardBackButton->setGeometry(back.x() - BackButtonWidening / 2, back.y(), back.width() + BackButtonWidening,
                                     back.height());
    ui.wizardBackButton->setText(QStringLiteral("Exit Wizard"));
    // Only the provisioning slots may act on these buttons now; the wizard
    // may still hold its own connections to them.
    disconnect(ui.wizardNextButton, nullptr, &dongleWizard, nullptr);
    disconnect(ui.wizardBackButton, nullptr, &dongleWizard, nullptr);
    connect(ui.wizardNextButton, &QPushButton::clicked, this, &Tarnwick::OnProvisioningNextButtonClicked,
            Qt::UniqueConnection);
    connect(ui.wizardBackButton, &QPushButton::clicked, this, &Tarnwick::OnProvisioningBackOrQuitButtonClicked,
            Qt::UniqueConnection);
    ui.wizardNextButton->setEnabled(true);
    ui.wizardBackButton->setEnabled(true);
}

void Tarnwick::OnProvisioningNextButtonClicked()
{
    QWidget *page = ui.SetupWizard->currentWidget();
    if (page == ui.ProvisioningInstructions) {
        ui.wizardNextButton->setEnabled(false);
        ui.deviceDetailsWidget->hide();
        ui.deviceProvisioningStatusLabel->setText(QStringLiteral("Attempting to detect isolated device ..."));
        // The starting number is asked for once, before the first device.
        if (!ui.startingUnitNumWidget->isHidden()) {
            provisioningNextUnit = ui.autoUnitNumSpinBox->value();
            ui.startingUnitNumWidget->hide();
            ui.powerInstructionWidget->move(ui.powerInstructionWidget->x(), ui.startingUnitNumWidget->y());
        }
        ui.SetupWizard->setCurrentWidget(ui.DeviceDetection);
        provisioningTimer->start(ProvisioningIntervalMs);
    } else if (page == ui.DeviceDetection) {
        ui.provisioningNameLineEdit->setText(ui.provisioningNameLabel->text());
        ui.SetupWizard->setCurrentWidget(ui.SetDeviceName);
    } else if (page == ui.SetDeviceName) {
        const int unit = ui.provisioningUnitNumLabel->text().toInt();
        QString name = ui.provisioningNameLineEdit->text();
        if (name != provisioningDetectedName && !WriteDeviceName(quint8(unit), name))
            return;   // the error box was shown; the user may try again
        ui.SetupWizard->setCurrentWidget(ui.DeviceProvisioned);
    } else if (page == ui.DeviceProvisioned) {
        ui.SetupWizard->setCurrentWidget(ui.ProvisioningInstructions);
    }
}

void Tarnwick::OnProvisioningBackOrQuitButtonClicked()
{
    QWidget *page = ui.SetupWizard->currentWidget();
    if (page == ui.Goodbye) {
        StartDetectionAfterProvisioning();
        return;
    }
    if (page == ui.DeviceDetection)
        provisioningTimer->stop();
    ShowProvisioningDone();
}

void Tarnwick::ShowProvisioningDone()
{
    const QRect back = ui.wizardBackButton->geometry();
    const int x = (back.x() + ui.wizardNextButton->x()) / 2;
    ui.wizardBackButton->setGeometry(x, back.y(), DoneButtonWidth, back.height());
    ui.wizardBackButton->setText(QStringLiteral("OK"));
    ui.wizardNextButton->hide();
    ui.SetupWizard->setCurrentWidget(ui.Goodbye);
}

void Tarnwick::StartDetectionAfterProvisioning()
{
    disconnect(ui.wizardNextButton, &QPushButton::clicked, this, &Tarnwick::OnProvisioningNextButtonClicked);
    disconnect(ui.wizardBackButton, &QPushButton::clicked, this, &Tarnwick::OnProvisioningBackOrQuitButtonClicked);
    provisioningTimer->stop();
    // The same wait as after the dongle configuration; the first sweep ends
    // by showing the blank page, which is when this wait ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!graphicsEffect()) {
        provisioningBlur = NewBlurEffect(this);
        setGraphicsEffect(provisioningBlur);
    }
    provisioningSweepEnd = connect(ui.mainStackedWidget, &QStackedWidget::currentChanged, this, [this](int index) {
        if (index == BlankPage)
            EndProvisioningSweepWait();
    });
    StartFirstSweep();
}

void Tarnwick::EndProvisioningSweepWait()
{
    disconnect(provisioningSweepEnd);
    if (provisioningBlur && graphicsEffect() == provisioningBlur)
        setGraphicsEffect(nullptr);   // deletes the effect
    provisioningBlur = nullptr;
    CloseProgressMessage();
    QApplication::restoreOverrideCursor();
}

void Tarnwick::OnProvisioningTimer()
{
    // The link and the boxes process events, so the timer can fire inside a
    // tick; a nested tick would read and write the same device again. Once
    // shutdown began the dongle is left to its reset script.
    if (provisioningTickRunning || shuttingDown)
        return;
    provisioningTickRunning = true;
    ProvisioningTick();
    provisioningTickRunning = false;
}

void Tarnwick::ProvisioningTick()
{
    OctetValue reported{DeviceRegister::UnitNumber, 0};
    if (!commMgr.ReadOctet(0, reported, UnitZeroReadAttempts))
        return;   // no new device yet
    const quint8 unit = reported.value;
    DataBlock name;
    OctetValue type;
    if (!ReadDeviceRegisterBlock(unit, &name, &type))
        return;

    bool usable = false;
    provisioningDetectedName = DeviceName::Decode(name.data, &usable);
    ui.deviceProvisioningStatusLabel->setText(QStringLiteral("Device Detected"));
    ui.provisioningNameLabel->setText(provisioningDetectedName);
    ui.provisioningTypeLabel->setText(DeviceTypeName(type.value));
    ui.provisioningUnitNumLabel->setText(unit == 0 ? QStringLiteral("<unassigned>") : QString::number(unit));
    ui.deviceDetailsWidget->show();

    if (unit != 0) {
        provisioningTimer->stop();
        ui.deviceProvisioningStatusLabel->setText(
            QStringLiteral("Detected a device with its Unit Number\nalready assigned!"));
        if (unit == provisioningNextUnit)
            ++provisioningNextUnit;
        ui.wizardNextButton->setEnabled(true);
        WidenDetectionRange(unit);
        return;
    }

    if (!AssignProvisioningUnit(name, type.value))
        return;   // the timer goes on: the next tick tries again
    ui.deviceProvisioningStatusLabel->setText(QStringLiteral("Device Detected\nSuccessfully assigned Unit Number"));
    ui.wizardNextButton->setEnabled(true);
    // The sweep that follows the pages must see the new number.
    WidenDetectionRange(quint8(ui.provisioningUnitNumLabel->text().toInt()));
}

bool Tarnwick::AssignProvisioningUnit(const DataBlock &name, quint8 type)
{
    // A number that some device already answers to is not given again.
    while (provisioningNextUnit <= LastUnit) {
        OctetValue probe{DeviceRegister::UnitNumber, 0};
        if (!commMgr.ReadOctet(quint8(provisioningNextUnit), probe, ProbeAttempts))
            break;
        commMgr.Log(Inf, QStringLiteral("Provisioning skips Unit Number %1: it is in use.").arg(provisioningNextUnit));
        ++provisioningNextUnit;
    }
    if (provisioningNextUnit > LastUnit) {
        provisioningTimer->stop();
        ui.deviceProvisioningStatusLabel->setText(QStringLiteral("No free Unit Number is left."));
        ShowMessageBox(QStringLiteral("Every Unit Number up to 255 is in use, so this device cannot be given "
                                      "one.\nNo more devices can be provisioned."),
                       QMessageBox::Warning, QMessageBox::Ok);
        return false;
    }

    const quint8 newUnit = quint8(provisioningNextUnit);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    provisioningUnitZeroWrite = true;
    const bool written = WriteParamByte(0, OctetValue{DeviceRegister::UnitNumber, newUnit}, newUnit, false);
    provisioningUnitZeroWrite = false;
    // The read-back only says that some device answers at the new number:
    // it must be the one that was read at unit 0. A lost read-back of a
    // device that did move is confirmed the same way.
    DataBlock nameThere;
    OctetValue typeThere;
    const bool readThere = ReadDeviceRegisterBlock(newUnit, &nameThere, &typeThere);
    QApplication::restoreOverrideCursor();

    if (readThere && (nameThere.data != name.data || typeThere.value != type)) {
        commMgr.Log(QStringLiteral("Err"),
                    QStringLiteral("Provisioning: another device answered at Unit Number %1.").arg(newUnit));
        ShowMessageBox(QStringLiteral("A different device answered at Unit Number %1, so the new device could not "
                                      "be given that number.\nPower only the new device and try again.")
                           .arg(newUnit),
                       QMessageBox::Critical, QMessageBox::Ok);
        return false;
    }
    if (!readThere) {
        commMgr.Log(QStringLiteral("Err"), QStringLiteral("Provisioning: Unit Number %1 could not be assigned%2.")
                                               .arg(newUnit)
                                               .arg(written ? QStringLiteral(" (not confirmed)") : QString()));
        ShowMessageBox(ParameterWriter::WriteErrorText, QMessageBox::Critical, QMessageBox::Ok);
        return false;
    }

    provisioningTimer->stop();
    ui.provisioningUnitNumLabel->setText(QString::number(newUnit));
    ++provisioningNextUnit;
    commMgr.Log(Inf, QStringLiteral("Provisioning assigned Unit Number %1.").arg(newUnit));
    return true;
}
