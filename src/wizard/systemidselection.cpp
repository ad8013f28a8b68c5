/*
 * Lets the user change the dongle's System ID and, depending on the dongle type, either its
 * starting DSSS channel or its RF channel mask. The constructor copies the radio settings and IDs,
 * lends the ID combo, label and load button to an IdSelectionHelper, sets up one of the two
 * stacked pages and preselects the current record's ID. The choices stay in the widgets and
 * editedMask until OK compares them with the record and ends with accept, ChannelUnchanged or
 * MaskUnchanged; the owner then reads them through the getters.
 */
#include "systemidselection.h"

#include <QMessageBox>

#include "channelselection.h"
#include "dongletype.h"
#include "messageboxdialog.h"
#include "stylebuilder.h"
#include "ui_systemidselection.h"
#include "wizardhost.h"

namespace {
const QString PublicId = QStringLiteral("999");
// Stands for automatic channel choice, both in the record and in GetChannelSelection's result.
const QString AutoChannel = QStringLiteral("AutoChan");

// Only DongleDeviceKova and DongleDemoKova get the 13-octet mask layout.
bool IsThirteenOctetType(int type)
{
    return type == DongleDeviceKova || type == DongleDemoKova;
}
} // namespace

SystemIdSelection::SystemIdSelection(const RadioSettings *radioSettings, const PrivateIdData *ids,
                                     const QString &folder, WizardHost *wizardHost)
    : QDialog(wizardHost->DialogParent())
    , host(wizardHost)
    , ui(std::make_unique<Ui::SystemIdSelection>())
    , radio(*radioSettings)
    , privateIds(*ids)
    , idFileFolder(folder)
{
    // The helper is set up before setupUi, but it gets its widgets only afterwards, once they
    // exist.
    idSelector.SetState(privateIds, idFileFolder);
    idSelector.SetCallback(this);
    idSelector.SetMarkerText(host->IdMarkerText());
    idSelector.SetDialogParent(this);

    ui->setupUi(this);
    setFixedSize(size());
    idSelector.SetWidgets(ui->sysIdComboBox, ui->adminIdsLabel, ui->sysIdButton);

    const QList<QPushButton *> buttons = {ui->dongleChan12Button, ui->dongleChan13Button, ui->dongleChan14Button,
                                          ui->dongleChan15Button, ui->dongleChan16Button, ui->dongleChan17Button,
                                          ui->dongleChan18Button, ui->dongleChan19Button, ui->dongleChan20Button,
                                          ui->dongleChan21Button, ui->dongleChan22Button, ui->dongleChan23Button};
    // Pairs each button with its channel number as text, 12 to 23 in list order, for matching
    // against startChannel24GHz.
    int channel = 12;
    for (QPushButton *button : buttons)
        channelButtons.append({button, QString::number(channel++)});

    ApplyStyleSheets();

    QString word;
    if (UsesMask()) {
        word = QStringLiteral("RF mask");
        SetUpMaskPage();
    } else {
        word = QStringLiteral("DSSS channel");
        SetUpChannelPage();
    }
    ui->infoLabel->setText(QStringLiteral("If the System ID or %1 is modified, the current list of Detected Devices "
                                          "will be cleared, the dongle will be reconfigured with the new values, and "
                                          "a new list of Detected Devices will be built.")
                               .arg(word));

    // Preselects the record's ID; an ID that no item carries leaves the combo at its first item.
    idSelector.PopulateIdCombo(Record().id);
    if (UsesMask())
        ui->editMaskButton->setEnabled(GetSelectedSystemId() != PublicId);

    connect(ui->sysIdButton, &QPushButton::clicked, this, &SystemIdSelection::OnSysIdButtonClicked);
    connect(ui->okButton, &QPushButton::clicked, this, &SystemIdSelection::OnOkButtonClicked);
}

SystemIdSelection::~SystemIdSelection() = default;

bool SystemIdSelection::UsesMask() const
{
    const int type = radio.currentDongleType;
    return type == DongleDevice900 || type == DongleDeviceKova || type == DongleDemo900 || type == DongleDemoKova;
}

const DongleRecord &SystemIdSelection::Record() const
{
    // A shared empty record for a type outside records, so callers can read its fields without a
    // check.
    static const DongleRecord none;
    const int type = radio.currentDongleType;
    return type >= 0 && type < radio.records.size() ? radio.records.at(type) : none;
}

void SystemIdSelection::ApplyStyleSheets()
{
    const StyleBuilder &styles = host->Styles();
    const int follow = StyleBuilder::FollowTheme;
    setStyleSheet(styles.GetGradientStyleSheet(QStringLiteral("QDialog"), 238, 250, follow));
    const QString text = styles.GetFontStyleSheet(follow);
    ui->stylableWidget->setStyleSheet(QStringLiteral(" QRadioButton {") + text + QStringLiteral("} QLabel {") + text
                                      + QStringLiteral("} ") + styles.GetComboBoxStyleSheet(follow)
                                      + styles.GetPushButtonStyleSheet(false, QString(), follow));
    // Appends to the label's existing sheet, so the monospace font adds to any style the form
    // already set.
    ui->maskValueLabel->setStyleSheet(ui->maskValueLabel->styleSheet()
                                      + QStringLiteral("QLabel{font-family:Consolas;font-size:14px;padding-left: -4px;}"));
    styles.ApplyThemeToWidgets(findChildren<QWidget *>(), {}, follow);
}

void SystemIdSelection::SetUpChannelPage()
{
    ui->stackedWidget->setCurrentIndex(0);
    // The channel buttons are exclusive: checking the record's channel
    // leaves only it checked.
    ui->dongleChan12Button->setChecked(true);
    const QString channel = Record().startChannel24GHz;
    // A channel that is neither AutoChan nor 12 to 23 leaves both radio buttons as the form set
    // them, with channel 12 checked.
    if (channel == AutoChannel) {
        ui->autoChanRadioButton->setChecked(true);
        ui->manualChanWidget->setEnabled(false);
    } else {
        for (const auto &entry : channelButtons) {
            if (entry.second == channel) {
                ui->manualChanRadioButton->setChecked(true);
                ui->manualChanWidget->setEnabled(true);
                entry.first->setChecked(true);
                break;
            }
        }
    }
    connect(ui->autoChanRadioButton, &QRadioButton::clicked, this, &SystemIdSelection::OnAutoChannelClicked);
    connect(ui->manualChanRadioButton, &QRadioButton::clicked, this, &SystemIdSelection::OnManualChannelClicked);
}

void SystemIdSelection::SetUpMaskPage()
{
    ui->stackedWidget->setCurrentIndex(1);
    SetMask(Record().mask900Mhz);
    // activated is connected only on the mask page, so choosing an ID on the channel page changes
    // no mask.
    connect(ui->editMaskButton, &QPushButton::clicked, this, &SystemIdSelection::OnEditMaskButtonClicked);
    connect(ui->sysIdComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &SystemIdSelection::OnIdComboSelection);

    // A 13-octet mask needs the full width under its caption.
    if (IsThirteenOctetType(radio.currentDongleType)) {
        QWidget *caption = ui->channelMaskLabel;
        caption->move(caption->x(), 2);
        ui->maskValueLabel->setGeometry(caption->x(), 20, 210, ui->maskValueLabel->height());
        ui->defaultMaskLabel->move(caption->x(), 38);
        ui->editMaskButton->move(ui->editMaskButton->x(), 14);
    }
}

QString SystemIdSelection::GetSelectedSystemId() const
{
    const int index = ui->sysIdComboBox->currentIndex();
    if (index < 0)
        return QString();
    return idSelector.IdAt(index);
}

QString SystemIdSelection::GetChannelSelection() const
{
    // Auto takes precedence over any checked channel button, and with no button checked the result
    // is automatic as well.
    if (ui->autoChanRadioButton->isChecked())
        return AutoChannel;
    for (const auto &entry : channelButtons) {
        if (entry.first->isChecked())
            return entry.second;
    }
    return AutoChannel;
}

void SystemIdSelection::GetIdFileInfo(PrivateIdData &data, QString &folder) const
{
    idSelector.GetSelection(data, folder);
}

void SystemIdSelection::SetMask(const ChannelMask &mask)
{
    editedMask = mask;
    // The label shows ToString(false), while OnOkButtonClicked compares the ToString(true) forms.
    const QString plain = mask.ToString(false);
    ui->maskValueLabel->setText(plain);
    ui->defaultMaskLabel->setText(radio.GetDefaultMaskLabel(plain));
}

// Over this dialog, not through the main window: the main window's blur is
// this dialog's own and stays while the dialog is open.
MessageBoxAnswer SystemIdSelection::ShowMessage(const QString &text, int icon, int buttons)
{
    return MessageBoxDialog::Exec(this, host->Styles(), text, icon, buttons);
}

void SystemIdSelection::OnAutoChannelClicked(bool)
{
    ui->autoChanRadioButton->setChecked(true);
    // Only disables the manual buttons; the checked channel button is kept in case manual is
    // chosen again.
    ui->manualChanWidget->setEnabled(false);
}

void SystemIdSelection::OnManualChannelClicked(bool)
{
    ui->manualChanRadioButton->setChecked(true);
    ui->manualChanWidget->setEnabled(true);
}

void SystemIdSelection::OnIdComboSelection()
{
    ApplyMaskForComboChoice();
}

// The standard mask of the chosen ID: the public mask for the public ID,
// else the ID mask of its place in the list (the third for any later one).
void SystemIdSelection::ApplyMaskForComboChoice()
{
    const QString id = GetSelectedSystemId();
    // A combo without a current item is treated like the public ID.
    if (id.isEmpty() || id == PublicId) {
        ui->editMaskButton->setEnabled(false);
        SetMask(radio.GetPublicMask());
        return;
    }
    ui->editMaskButton->setEnabled(true);
    // For example, index 3 asks for GetIdMask(2).
    SetMask(radio.GetIdMask(qMin(ui->sysIdComboBox->currentIndex(), 2)));
}

void SystemIdSelection::OnEditMaskButtonClicked()
{
    // The editor starts from editedMask, and a cancelled edit leaves the shown mask unchanged.
    ChannelSelection editor(editedMask, &radio, host);
    if (editor.exec() == QDialog::Accepted)
        SetMask(editor.GetMask());
}

void SystemIdSelection::OnSysIdButtonClicked()
{
    // A new file lists its IDs from the first: keep the ID chosen before
    // when the file holds it, so that loading alone never moves the dongle.
    const QString before = GetSelectedSystemId();
    // When the new file lacks the earlier ID, the combo stays at its first item after
    // repopulation.
    if (idSelector.LoadIdFile() && !before.isEmpty())
        idSelector.SelectIdByPrefix(before);
    // Resets the mask to the standard one of the current selection even when no file was loaded,
    // which discards any edited mask.
    if (UsesMask())
        ApplyMaskForComboChoice();
}

bool SystemIdSelection::ConfirmPartialChange(const QString &text)
{
    return ShowMessage(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No).Is(QMessageBox::Yes);
}

void SystemIdSelection::OnOkButtonClicked()
{
    const DongleRecord &record = Record();
    const bool idChanged = GetSelectedSystemId() != record.id;
    if (!UsesMask()) {
        // On the channel page, only an unchanged ID and channel end with ChannelUnchanged; any
        // change accepts without asking.
        if (!idChanged && GetChannelSelection() == record.startChannel24GHz)
            done(ChannelUnchanged);
        else
            accept();
        return;
    }

    // Compares the ToString(true) texts, not the shown form.
    const bool maskChanged = editedMask.ToString(true) != record.mask900Mhz.ToString(true);
    // Changing only one of ID and mask needs a Yes to accept, and a No keeps the dialog open.
    if (idChanged && !maskChanged) {
        if (ConfirmPartialChange(QStringLiteral("You have modified the Velkra System ID but not the RF mask.\n\nAre you "
                                                "sure you want to reset the dongle and use these values?")))
            accept();
    } else if (!idChanged && maskChanged) {
        if (ConfirmPartialChange(QStringLiteral("You have modified the RF mask but not the Velkra System ID.\n\nAre you "
                                                "sure you want to reset the dongle and use these values?")))
            accept();
    } else if (!idChanged && !maskChanged) {
        // When nothing changed, the dialog ends with MaskUnchanged instead of accept.
        done(MaskUnchanged);
    } else {
        accept();
    }
}
