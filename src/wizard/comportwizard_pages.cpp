// The wizard's page flow: what Next and Back do on each page.
#include "comportwizard.h"

#include <QMessageBox>

#include "channelselection.h"
#include "communicationsmanager.h"
#include "configdata.h"
#include "dongletype.h"
#include "selectableids.h"
#include "tarnwickform.h"
#include "wizardhost.h"

namespace {

// These values must match the page order of the form's SetupWizard stack, since Next and Back
// switch on its currentIndex.
enum WizardPage { Instructions = 0, PortPage = 1, ConnectionPage = 2, IdPage = 3, RadioPage = 4 };
// Page indices of dongleChannelStackedWidget: the 900 MHz style mask page or the DSSS channel
// page.
enum ChannelPage { MaskPage = 0, DsssPage = 1 };

constexpr int PortBaud = 115200;

} // namespace

// Each Leave... handler checks its page, stores its choices and changes the page itself. A failed
// check simply returns, so the user stays on the same page.
void COMportWizard::OnCOMNextButtonClicked()
{
    switch (form->SetupWizard->currentIndex()) {
    case Instructions:
        LeaveInstructionsPage();
        break;
    case PortPage:
        LeavePortPage();
        break;
    case ConnectionPage:
        LeaveConnectionPage();
        break;
    case IdPage:
        LeaveIdPage();
        break;
    case RadioPage:
        LeaveRadioPage();
        break;
    default:
        break;
    }
}

void COMportWizard::LeaveInstructionsPage()
{
    host.ShowProgressMessage(QStringLiteral("Detecting COM port modules ..."));
    // The listing scan rebuilds the row list that selectedPortRow indexes.
    const bool demoRows = DetectDongles(true);
    host.CloseProgressMessage();

    form->serialSelectLabel->setText(
        demoRows ? QStringLiteral("No hardware dongles were detected.\nTo continue in Demo Mode, select from ...")
                 : QStringLiteral("Click the serial port for the dongle hardware that you wish to use:"));
    // The chase widget and LED animations appear only when some listed port had a module that gave
    // no known type.
    if (discovery.NoDongleModePortListed()) {
        form->dongleModeChaseWidget->show();
        gatraLedAnimator.Start(false);
        otherLedAnimator.Start(false);
    } else {
        gatraLedAnimator.Stop();
        otherLedAnimator.Stop();
        form->dongleModeChaseWidget->hide();
    }
    form->SetupWizard->setCurrentIndex(PortPage);
    form->wizardBackButton->setEnabled(true);
    // Next stays disabled until OnPortSelectChanged records a row; Back from the port page resets
    // the row to -1.
    form->wizardNextButton->setEnabled(selectedPortRow >= 0);
}

void COMportWizard::LeavePortPage()
{
    // The row must still exist in discovery's current list.
    if (selectedPortRow < 0 || selectedPortRow >= discovery.Ports().size())
        return;
    const PortEntry &row = discovery.Ports()[selectedPortRow];
    // Any port left open from an earlier visit is closed before the chosen one is opened.
    comms->ClosePort();
    if (!comms->OpenPort(row.portName, PortBaud)) {
        ShowMessage(QStringLiteral("An error was encountered while trying to open this port."),
                    QMessageBox::Critical, QMessageBox::Ok);
        return;
    }
    // The port stays open for the dongle's configuration.
    ShowPortName(row.portName);
    // A port whose module answered ATDD, or a demo row, skips the connection page; otherwise the
    // user picks the radio type by hand.
    if (row.dongleFound)
        EnterIdPage(row.dongleType);
    else
        form->SetupWizard->setCurrentIndex(ConnectionPage);
}

void COMportWizard::LeaveConnectionPage()
{
    int type = DongleNone;
    if (form->GHz24RadioButton->isChecked())
        type = DongleDevice24A;
    else if (form->GHz24XB3RadioButton->isChecked())
        type = DongleDevice24B;
    else if (form->MHz900RadioButton->isChecked())
        type = DongleDevice900;
    else if (form->Kova900RadioButton->isChecked())
        type = DongleDeviceKova;
    // No radio type chosen (only the never-enabled cable button): nothing to
    // configure, so stay.
    if (type == DongleNone || selectedPortRow < 0 || selectedPortRow >= discovery.Ports().size())
        return;
    // The row keeps the hand-picked type but dongleFound stays false, so Back from the ID page
    // returns to this page.
    discovery.Ports()[selectedPortRow].dongleType = type;
    EnterIdPage(type);
}

void COMportWizard::EnterIdPage(int type)
{
    // The current type is set before the image is redrawn; Back mirrors this by setting DongleNone
    // before redrawing.
    radio->currentDongleType = type;
    ShowDongleTypeImage();
    // Preselects the list entry matching the record's saved ID by prefix.
    idSelector.SelectIdByPrefix(CurrentRecord().id);
    UpdateIdPageState();
    form->SetupWizard->setCurrentIndex(IdPage);
}

void COMportWizard::LeaveIdPage()
{
    pointerAnimator.Stop();
    // These are the in-place writes to the record, the private IDs and the ID folder that
    // DiscardUnconfirmedChanges undoes when no dongle is confirmed.
    CurrentRecord().id = idSelector.CurrentId();
    idSelector.GetSelection(*privateIds, config->idFileFolder);
    UpdateIdLabel();
    // The radio page is rebuilt from the record on each entry, so it shows the latest saved
    // values.
    PrepareRadioPage();
    form->SetupWizard->setCurrentIndex(RadioPage);
}

void COMportWizard::PrepareRadioPage()
{
    DongleRecord &record = CurrentRecord();
    const DongleTypeInfo &info = CurrentTypeInfo();

    // Auto channel and channel 12 are the defaults. PrepareChannelSettings overrides them only for
    // a saved channel it recognises, so an unmatched channel text leaves auto selected.
    OnAutoChannelClicked(true);
    form->dongleChan12Button->setChecked(true);
    // Clearing first stops repeated visits from appending the power texts again.
    form->dongleRfTxPowerComboBox->clear();

    if (IsMaskType(CurrentType()))
        PrepareMaskSettings(record, info);
    else
        PrepareChannelSettings(record);

    form->dongleRfTxPowerComboBox->addItems(info.powerLevels);
    bool numeric = false;
    // Example: a stored "2" with five power texts selects index 2; a stored "4" with four texts
    // selects index 0.
    const int power = record.powerLevel.toInt(&numeric);
    // A stored index outside the type's texts (an edited settings file)
    // would leave no power chosen and send "ATPL -1": fall back to the
    // lowest power.
    const bool inRange = numeric && power >= 0 && power < info.powerLevels.size();
    form->dongleRfTxPowerComboBox->setCurrentIndex(inRange ? power : 0);

    if (info.aesCapable) {
        form->aesCheckBox->show();
        form->aesCheckBox->setChecked(record.useEncryption);
    } else {
        form->aesCheckBox->hide();
        // A type without AES never keeps the encryption flag from an earlier record value.
        record.useEncryption = false;
    }
}

void COMportWizard::PrepareMaskSettings(DongleRecord &record, const DongleTypeInfo &info)
{
    const int type = CurrentType();
    form->dongleChannelStackedWidget->setCurrentIndex(MaskPage);
    // The public mask is the default. Only a type with at least three ID masks and an ID that
    // StandardMaskIndex places in the private IDs gets that ID's mask, and only then can the mask
    // be edited.
    record.mask900Mhz = radio->GetPublicMask();
    bool editable = false;
    if (info.idMasks.size() >= 3) {
        const int maskIndex = StandardMaskIndex(record.id, privateIds->ids);
        if (maskIndex >= 0) {
            record.mask900Mhz = radio->GetIdMask(maskIndex);
            editable = true;
        }
    }
    ShowMask(record.mask900Mhz.ToString(false));
    form->editMaskButton->setEnabled(editable);

    QWidget *edit = form->editMaskButton;
    QWidget *caption = form->defaultMaskLabel;
    // The 900 MHz types restore the saved mask label and button positions, undoing the wider
    // layout a 2.4 GHz or Kova visit may have set.
    if (type == DongleDevice900 || type == DongleDemo900) {
        form->maskLabel->setGeometry(savedMaskLabelRect);
        edit->move(edit->x(), savedEditMaskButtonY);
        caption->move(caption->x(), savedDefaultMaskLabelY);
    } else {
        // 26 digits need the wider line below the heading.
        form->maskLabel->setGeometry(form->aesCheckBox->x(), 60, 211, 17);
        edit->move(edit->x(), 53);
        caption->move(caption->x(), 43);
    }
}

void COMportWizard::PrepareChannelSettings(const DongleRecord &record)
{
    form->dongleChannelStackedWidget->setCurrentIndex(DsssPage);
    const QString &channel = record.startChannel24GHz;
    if (channel == QLatin1String("AutoChan")) {
        form->dongleAutoChanRadioButton->setChecked(true);
        form->dongleManualChanWidget->setEnabled(false);
        return;
    }
    // The first button whose channel text equals the saved channel is checked and the manual
    // widget enabled.
    for (const auto &entry : channelButtons) {
        if (entry.second == channel) {
            form->dongleManualChanRadioButton->setChecked(true);
            form->dongleManualChanWidget->setEnabled(true);
            entry.first->setChecked(true);
            return;
        }
    }
}

void COMportWizard::ShowMask(const QString &plainMaskText)
{
    form->maskLabel->setText(plainMaskText);
    form->defaultMaskLabel->setText(radio->GetDefaultMaskLabel(plainMaskText));
}

void COMportWizard::LeaveRadioPage()
{
    DongleRecord &record = CurrentRecord();
    const int power = form->dongleRfTxPowerComboBox->currentIndex();
    if (power < 0)
        return;   // a type without power texts cannot be configured
    // The index is stored as text; PrepareRadioPage parses it back on the next visit.
    record.powerLevel = QString::number(power);
    record.startChannel24GHz = GetSelectedChannel();
    SetChannelLabel(GetChannelDisplayText(GetSelectedChannel(), QString()));
    if (CurrentTypeInfo().aesCapable)
        record.useEncryption = form->aesCheckBox->isChecked();
    // Marking the record valid is what lets the next start's silent discovery accept this dongle.
    record.valid = true;
    // Provisioning follows setup when there are no private IDs or the user ticks the override box.
    HandOver(noPrivateIds || form->provisionOverrideCheckBox->isChecked());
}

// Each case reverses the page change made by the matching Next handler.
void COMportWizard::OnCOMBackButtonClicked()
{
    switch (form->SetupWizard->currentIndex()) {
    case PortPage:
        form->SetupWizard->setCurrentIndex(Instructions);
        form->wizardBackButton->setEnabled(false);
        form->wizardNextButton->setEnabled(true);
        selectedPortRow = -1;
        break;
    case ConnectionPage:
        form->comLabel->clear();
        form->SetupWizard->setCurrentIndex(PortPage);
        break;
    case IdPage: {
        radio->currentDongleType = DongleNone;
        ShowDongleTypeImage();
        // Goes back to the page the user came from: the port page for an identified dongle,
        // otherwise the connection page.
        const bool found = selectedPortRow >= 0 && selectedPortRow < discovery.Ports().size()
            && discovery.Ports()[selectedPortRow].dongleFound;
        if (found) {
            form->comLabel->clear();
            form->SetupWizard->setCurrentIndex(PortPage);
        } else {
            form->SetupWizard->setCurrentIndex(ConnectionPage);
        }
        break;
    }
    case RadioPage:
        // Clears the summary labels before the ID page is redrawn.
        form->idLabel->clear();
        form->startRFchanLabel->clear();
        UpdateIdPageState();
        form->SetupWizard->setCurrentIndex(IdPage);
        break;
    default:
        break;
    }
}

void COMportWizard::OnPortSelectChanged()
{
    const QModelIndex current = form->portListView->currentIndex();
    // A click that leaves no current row changes nothing.
    if (!current.isValid())
        return;
    form->wizardNextButton->setEnabled(true);
    selectedPortRow = current.row();
}

// The checked argument is ignored: each handler forces its own radio button and enables the manual
// widget only for manual. PrepareRadioPage calls this one directly to reset the page.
void COMportWizard::OnAutoChannelClicked(bool)
{
    form->dongleAutoChanRadioButton->setChecked(true);
    form->dongleManualChanWidget->setEnabled(false);
}

void COMportWizard::OnManualChannelClicked(bool)
{
    form->dongleManualChanRadioButton->setChecked(true);
    form->dongleManualChanWidget->setEnabled(true);
}

void COMportWizard::OnSysIdButtonClicked()
{
    // The ID page is refreshed only when a file was actually loaded.
    if (idSelector.LoadIdFile())
        UpdateIdPageState();
}

void COMportWizard::OnEditMaskButtonClicked()
{
    DongleRecord &record = CurrentRecord();
    ChannelSelection editor(record.mask900Mhz, radio, &host);
    // The record takes the editor's mask and the labels are redrawn only when the dialog is
    // accepted.
    if (host.ExecModalBlurred(&editor) != QDialog::Accepted)
        return;
    record.mask900Mhz = editor.GetMask();
    ShowMask(record.mask900Mhz.ToString(false));
}
