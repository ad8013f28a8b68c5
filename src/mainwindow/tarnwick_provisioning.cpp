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

#include <utility>

#include "deviceregisters.h"
#include "octetvalue.h"

namespace {

constexpr int ProvisioningIntervalMs = 750;
constexpr int UnitZeroReadAttempts = 4;
constexpr int ProbeAttempts = 5;
// How often a number whose probe got an answer that failed its checks is asked.
constexpr int UnclearProbeAsks = 3;
// How many unclear numbers one search asks before it gives up.
constexpr int UnclearNumbersPerTick = 3;
constexpr int LastUnit = 255;
constexpr int WizardPage = 2;       // of mainStackedWidget
constexpr int BlankPage = 3;        // of mainStackedWidget, shown when the first sweep ends
constexpr int BackButtonWidening = 14;
constexpr int DoneButtonWidth = 75;

const QString Inf = QStringLiteral("Inf");
const QString SeveralNewDevicesText =
    QStringLiteral("More than one new device answers.\nPower down all but one of them.");
const QString NoisyLineText = QStringLiteral("The radio line is too noisy to count the new devices.\nNothing was written.");

enum class NumberProbe { Free, InUse, Unclear, LineNoisy };

// Whether no device answers at `unit`. Only a number that got no answer at
// all in every attempt is free: a lost reply must not make a used number
// look free, so each is asked as often as a unit-number change asks. Stray
// bytes that hold no frame are no answer, unless the line never falls
// quiet: a garbled answer may hide among them. An answer that failed its
// checks (a stale answer from another unit came first) is asked again on a
// quiet line; while it stays unclear the number is neither given nor taken
// for used. On a line that never falls quiet the probe stops rather than
// ask every number up to 255.
NumberProbe ProbeUnit(CommunicationsManager &comm, quint8 unit)
{
    for (int ask = 0; ask < UnclearProbeAsks; ++ask) {
        OctetValue probe{DeviceRegister::UnitNumber, 0};
        if (comm.ReadOctet(unit, probe, ProbeAttempts)) {
            comm.Log(Inf, QStringLiteral("Provisioning skips Unit Number %1: it is in use.").arg(unit));
            return NumberProbe::InUse;
        }
        if (ask == 0 && comm.LastReadUnanswered())
            return comm.LastReadHeardNoise() && !comm.WaitForQuietLine() ? NumberProbe::LineNoisy : NumberProbe::Free;
        if (ask == 0 && !comm.WaitForQuietLine())
            return NumberProbe::LineNoisy;
    }
    comm.Log(Inf, QStringLiteral("Provisioning skips Unit Number %1: its answer could not be verified.").arg(unit));
    return NumberProbe::Unclear;
}

struct FreeUnitSearch
{
    // Free: `unit` is free. InUse: every number from the start is in use.
    // Unclear, LineNoisy: no number is known to be free.
    NumberProbe result = NumberProbe::InUse;
    int unit = 0;
    // Where the next search begins: the first number not known to be in use.
    int resumeAt = -1;
};

// The first free number from `from` on. Numbers in use are passed over;
// unclear ones too, but they stay to be asked again by the next search. A
// few unclear numbers end the search (numbers in use between them do not
// break the run): each costs several asks, and on a line that garbles every
// answer the window would freeze while every number up to 255 is asked.
FreeUnitSearch FindFreeUnit(CommunicationsManager &comm, int from)
{
    FreeUnitSearch search;
    int unclear = 0;
    for (search.unit = from; search.unit <= LastUnit; ++search.unit) {
        const NumberProbe probe = ProbeUnit(comm, quint8(search.unit));
        if (probe == NumberProbe::InUse)
            continue;
        if (search.resumeAt < 0)
            search.resumeAt = search.unit;
        if (probe != NumberProbe::Unclear || ++unclear == UnclearNumbersPerTick) {
            search.result = probe;
            return search;
        }
    }
    if (unclear > 0)
        search.result = NumberProbe::Unclear;
    else
        search.resumeAt = search.unit;
    return search;
}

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
        provisionedUnit = -1;
        provisioningSharedUnit = false;
        provisioningLineNoisy = false;
        ui.SetupWizard->setCurrentWidget(ui.DeviceDetection);
        provisioningTimer->start(ProvisioningIntervalMs);
    } else if (page == ui.DeviceDetection && std::exchange(provisioningSharedUnit, false)) {
        // Two devices may share the shown number: naming it would name both.
        ui.SetupWizard->setCurrentWidget(ui.ProvisioningInstructions);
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

bool Tarnwick::DetectionPageShown() const
{
    return ui.mainStackedWidget->currentIndex() == WizardPage && ui.SetupWizard->currentWidget() == ui.DeviceDetection;
}

bool Tarnwick::ProvisioningPagesShown() const
{
    return DetectionPageShown()
           || (ui.mainStackedWidget->currentIndex() == WizardPage
               && ui.SetupWizard->currentWidget() == ui.SetDeviceName);
}

bool Tarnwick::ProvisioningWriteAllowed() const
{
    return provisioningTickRunning && DetectionPageShown();
}

bool Tarnwick::MayResumeTimer(const QTimer *timer) const
{
    // Once the user has left the detection page no tick may number a device.
    return timer != provisioningTimer || DetectionPageShown();
}

void Tarnwick::OnProvisioningTimer()
{
    // The link and the boxes process events, so the timer can fire inside a
    // tick; a nested tick would read and write the same device again. Once
    // shutdown began the dongle is left to its reset script.
    if (provisioningTickRunning || shuttingDown || !DetectionPageShown())
        return;
    provisioningTickRunning = true;
    ProvisioningTick();
    provisioningTickRunning = false;
}

// A read at unit 0 that two whole replies answer: more than one new device is
// powered, and a write would give all of them the same number. A count that
// the line kept from being told may hide a second one just as well.
bool Tarnwick::SeveralNewDevicesAnswer()
{
    if (!commMgr.LastAnswerCountKnown()) {
        ShowLineTooNoisy(QStringLiteral("Provisioning: the line did not fall quiet, so the number of new devices at "
                                        "unit 0 is unknown; nothing was written."));
        return true;
    }
    if (commMgr.LastAnswerCount() < 2)
        return false;
    provisioningLineNoisy = false;
    if (ui.deviceProvisioningStatusLabel->text() != SeveralNewDevicesText)
        commMgr.Log(QStringLiteral("Wrn"),
                    QStringLiteral("Provisioning: more than one new device answers at unit 0; nothing was written."));
    ui.deviceDetailsWidget->hide();
    ui.deviceProvisioningStatusLabel->setText(SeveralNewDevicesText);
    return true;
}

// Nothing is numbered while the line keeps carrying bytes; logged once until
// the line lets provisioning go further.
void Tarnwick::ShowLineTooNoisy(const QString &logLine)
{
    if (!std::exchange(provisioningLineNoisy, true))
        commMgr.Log(QStringLiteral("Wrn"), logLine);
    ui.deviceDetailsWidget->hide();
    ui.deviceProvisioningStatusLabel->setText(NoisyLineText);
}

// The numbering left two devices on one number: the pages stop there, and
// Next goes on to the next device instead of naming that number.
void Tarnwick::StopAtSharedUnit(quint8 unit, const QString &status)
{
    provisioningTimer->stop();
    provisioningSharedUnit = true;
    provisionedUnit = -1;
    ui.provisioningUnitNumLabel->setText(QString::number(unit));
    ui.deviceProvisioningStatusLabel->setText(status);
    ui.wizardNextButton->setEnabled(true);
    ui.wizardBackButton->setEnabled(true);
    // The sweep that follows the pages must see them.
    WidenDetectionRange(unit);
}

void Tarnwick::ProvisioningTick()
{
    // New devices answer in turns: the read listens until every one of
    // them could have answered, so that two are never taken for one.
    OctetValue reported{DeviceRegister::UnitNumber, 0};
    if (!commMgr.ReadOctetAndListen(0, reported, UnitZeroReadAttempts))
        return;   // no new device yet
    // The user may have left the pages while the read waited.
    if (!DetectionPageShown() || SeveralNewDevicesAnswer())
        return;
    const quint8 unit = reported.value;
    DataBlock name;
    OctetValue type;
    if (!ReadDeviceRegisterBlock(unit, &name, &type) || !DetectionPageShown())
        return;
    if (unit == 0 && SeveralNewDevicesAnswer())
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
        provisionedUnit = unit;
        ui.deviceProvisioningStatusLabel->setText(
            QStringLiteral("Detected a device with its Unit Number\nalready assigned!"));
        if (unit == provisioningNextUnit)
            ++provisioningNextUnit;
        ui.wizardNextButton->setEnabled(true);
        WidenDetectionRange(unit);
        return;
    }

    if (!AssignProvisioningUnit(name, type.value))
        return;   // unless it stopped, the timer goes on: the next tick tries again
    ui.deviceProvisioningStatusLabel->setText(QStringLiteral("Device Detected\nSuccessfully assigned Unit Number"));
    ui.wizardNextButton->setEnabled(true);
    // The sweep that follows the pages must see the new number.
    WidenDetectionRange(quint8(ui.provisioningUnitNumLabel->text().toInt()));
}

bool Tarnwick::AssignProvisioningUnit(const DataBlock &name, quint8 type)
{
    // A number that some device already answers to is not given again.
    // After a tick that found the line noisy, a line still noisy is told at
    // once: the noise keeps the link waiting out late answers to the
    // probes' unanswered attempts, which would make every probe slow.
    FreeUnitSearch search;
    if (provisioningLineNoisy && !commMgr.WaitForQuietLine())
        search = {NumberProbe::LineNoisy, provisioningNextUnit, provisioningNextUnit};
    else
        search = FindFreeUnit(commMgr, provisioningNextUnit);
    provisioningNextUnit = search.resumeAt;
    if (!DetectionPageShown())
        return false;
    if (search.result == NumberProbe::LineNoisy) {
        ShowLineTooNoisy(QStringLiteral("Provisioning: the line did not fall quiet, so no free Unit Number could be "
                                        "found; nothing was written."));
        return false;
    }
    if (search.result == NumberProbe::Unclear) {
        ShowLineTooNoisy(QStringLiteral("Provisioning: answers at the free Unit Numbers were unclear on a noisy line; "
                                        "nothing was written."));
        return false;
    }
    provisioningLineNoisy = false;
    if (search.result == NumberProbe::InUse) {
        provisioningTimer->stop();
        ui.deviceProvisioningStatusLabel->setText(QStringLiteral("No free Unit Number is left."));
        ShowMessageBox(QStringLiteral("Every Unit Number up to 255 is in use, so this device cannot be given "
                                      "one.\nNo more devices can be provisioned."),
                       QMessageBox::Warning, QMessageBox::Ok);
        return false;
    }

    const quint8 newUnit = quint8(search.unit);
    // Once a device answers at the new number, the next search need not ask
    // it, unless an unclear number before it is asked again anyway.
    const auto taken = [&] {
        if (provisioningNextUnit == newUnit)
            ++provisioningNextUnit;
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = paramWriter.WriteNewDeviceUnitNumber(newUnit);
    // Left while the write waited: whatever it did, the pages are gone and
    // nothing more is asked of the device.
    if (!DetectionPageShown()) {
        QApplication::restoreOverrideCursor();
        return false;
    }
    // The read-back only says that some device answers at the new number:
    // it must be the one that was read at unit 0, and it alone. A lost
    // read-back of a device that did move is confirmed the same way.
    DataBlock nameThere;
    OctetValue typeThere;
    const bool readThere = ReadDeviceRegisterBlock(newUnit, &nameThere, &typeThere);
    // A count the line kept from being told may be several.
    bool severalThere = false;
    bool uncounted = false;
    const auto count = [&] {
        severalThere = severalThere || (commMgr.LastAnswerCountKnown() && commMgr.LastAnswerCount() > 1);
        uncounted = uncounted || !commMgr.LastAnswerCountKnown();
    };
    if (readThere)
        count();
    // Devices that share the number answer in turns: one read listens for
    // them all.
    OctetValue unitThere{DeviceRegister::UnitNumber, 0};
    if (commMgr.ReadOctetAndListen(newUnit, unitThere, ProbeAttempts))
        count();
    QApplication::restoreOverrideCursor();
    if (!DetectionPageShown())
        return false;

    // The names read back are the newest answer's: another device's when
    // they differ from the new device's.
    bool usable = false;
    const QString other = DeviceName::Decode(nameThere.data, &usable);
    const bool otherNamed = readThere && (nameThere.data != name.data || typeThere.value != type);
    if (severalThere) {
        commMgr.Log(QStringLiteral("Err"),
                    QStringLiteral("Provisioning: more than one device answers at Unit Number %1.").arg(newUnit));
        const QString which = otherNamed ? QStringLiteral("'%1' (%2) and '%3' (%4) may share it.")
                                               .arg(provisioningDetectedName, DeviceTypeName(type), other,
                                                    DeviceTypeName(typeThere.value))
                                         : QStringLiteral("they may share it.");
        StopAtSharedUnit(newUnit, QStringLiteral("More than one device now answers at Unit Number %1:\n%2 Power all "
                                                 "but one down and renumber the others.")
                                      .arg(newUnit)
                                      .arg(which));
        taken();
        return false;
    }
    if (otherNamed) {
        commMgr.Log(QStringLiteral("Err"),
                    QStringLiteral("Provisioning: another device answered at Unit Number %1.").arg(newUnit));
        StopAtSharedUnit(newUnit, QStringLiteral("Two devices may now share Unit Number %1:\n'%2' (%3) and '%4' (%5).")
                                      .arg(newUnit)
                                      .arg(provisioningDetectedName, DeviceTypeName(type), other,
                                           DeviceTypeName(typeThere.value)));
        taken();
        return false;
    }
    if (uncounted) {
        commMgr.Log(QStringLiteral("Err"), QStringLiteral("Provisioning: the line did not fall quiet, so how many "
                                                          "devices answer at Unit Number %1 is unknown.")
                                               .arg(newUnit));
        StopAtSharedUnit(newUnit, QStringLiteral("More than one device may now answer at Unit Number %1:\nthe radio "
                                                 "line is too noisy to count them. Power all but one down and "
                                                 "renumber the others.")
                                      .arg(newUnit));
        taken();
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
    provisionedUnit = newUnit;
    ui.provisioningUnitNumLabel->setText(QString::number(newUnit));
    taken();
    commMgr.Log(Inf, QStringLiteral("Provisioning assigned Unit Number %1.").arg(newUnit));
    return true;
}
