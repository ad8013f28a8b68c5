/*
 * Drives the form's dongle setup pages. Start binds to a ConfigData, snapshots its radio, private
 * IDs and ID folder, sets up the ID selector and animators, and detects dongles. With no port
 * found it opens the wizard pages; otherwise it shows the saved dongle's summary with Use and Run
 * buttons. HandOver marks the setup confirmed, puts the snapshot back for every other dongle type,
 * disconnects Next and Back, and lets the host apply the settings. DiscardUnconfirmedChanges puts
 * the whole snapshot back if no hand-over happened. radio, privateIds and config stay null until
 * Start, and the helpers check them.
 */
#include "comportwizard.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardItemModel>

#include "communicationsmanager.h"
#include "configdata.h"
#include "dongletype.h"
#include "stylebuilder.h"
#include "tarnwickform.h"
#include "wizardhost.h"

namespace {
// Baud rate used when the saved dongle's port is opened.
constexpr int PortBaud = 115200;
} // namespace

COMportWizard::COMportWizard(WizardHost &host, Ui_TarnwickClass *form, CommunicationsManager *comms,
                             QObject *parent)
    : QObject(parent)
    , host(host)
    , form(form)
    , comms(comms)
    , discovery(comms)
{
    idSelector.SetCallback(this);
}

COMportWizard::~COMportWizard() = default;

int COMportWizard::CurrentType() const
{
    // Gives DongleNone before Start has bound the radio settings.
    return radio ? radio->currentDongleType : DongleNone;
}

DongleRecord &COMportWizard::CurrentRecord()
{
    // A shared fallback for an unbound or out-of-range type. It is reset on each use, so writes
    // made through an earlier returned reference do not carry over.
    static DongleRecord none;
    const int type = CurrentType();
    if (radio && type >= 0 && type < radio->records.size())
        return radio->records[type];
    none = DongleRecord();
    return none;
}

const DongleTypeInfo &COMportWizard::CurrentTypeInfo() const
{
    static const DongleTypeInfo none;
    const int type = CurrentType();
    return radio && type >= 0 && type < radio->types.size() ? radio->types[type] : none;
}

bool COMportWizard::IsMaskType(int type)
{
    // These four types use a channel mask instead of a start channel, so GetChannelDisplayText
    // gives them no channel text.
    return type == DongleDevice900 || type == DongleDeviceKova || type == DongleDemo900 || type == DongleDemoKova;
}

bool COMportWizard::IsDemoType(int type)
{
    // Depends on the demo types being one contiguous range from DongleDemo24 to DongleDemoKova.
    return type >= DongleDemo24 && type <= DongleDemoKova;
}

void COMportWizard::Start(ConfigData &configData)
{
    config = &configData;
    radio = &configData.radio;
    privateIds = &configData.privateIds;
    portName.clear();
    handedOver = false;
    // The snapshot that DiscardUnconfirmedChanges and HandOver restore from.
    radioAtStart = configData.radio;
    privateIdsAtStart = configData.privateIds;
    idFileFolderAtStart = configData.idFileFolder;

    idSelector.SetState(*privateIds, configData.idFileFolder);
    idSelector.SetWidgets(form->sysIdComboBox, form->adminIdsLabel, form->sysIdButton);
    idSelector.SetMarkerText(host.IdMarkerText());
    idSelector.SetDialogParent(host.DialogParent());

    const QString png = QStringLiteral(".png");
    pointerAnimator.Configure(form->novicePointerLabel, QStringLiteral("Pointer"), png,
                              {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                              150, true);
    gatraLedAnimator.Configure(form->ioChaseLabel, QStringLiteral("GatraDM"), png,
                               {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("4"), QStringLiteral("5")},
                               90, false);
    otherLedAnimator.Configure(form->otherChaseLabel, QStringLiteral("otherDM"), png,
                               {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                                QStringLiteral("1")},
                               200, false);

    // Also decides whether UpdateIdPageState does anything and whether the force-provisioning box
    // appears.
    noPrivateIds = privateIds->ids.isEmpty();
    form->idScreenSuplementalStackedWidget->setCurrentIndex(noPrivateIds ? 0 : 1);
    form->GHz24RadioButton->setChecked(true);
    savedMaskLabelRect = form->maskLabel->geometry();
    savedEditMaskButtonY = form->editMaskButton->y();
    savedDefaultMaskLabelY = form->defaultMaskLabel->y();
    PlaceTrademarkSign();

    QPushButton *const buttons[] = {
        form->dongleChan12Button, form->dongleChan13Button, form->dongleChan14Button, form->dongleChan15Button,
        form->dongleChan16Button, form->dongleChan17Button, form->dongleChan18Button, form->dongleChan19Button,
        form->dongleChan20Button, form->dongleChan21Button, form->dongleChan22Button, form->dongleChan23Button};
    channelButtons.clear();
    // The buttons map to channels 12 to 23 in order; GetSelectedChannel returns the paired number
    // as text.
    int channel = 12;
    for (QPushButton *button : buttons)
        channelButtons.append({button, QString::number(channel++)});

    // Runs without building the port list; the portName check below is read after this detection.
    DetectDongles(false);

    // Start can run more than once, and UniqueConnection stops the slots from firing twice per
    // click.
    const auto unique = Qt::UniqueConnection;
    connect(form->wizardNextButton, &QPushButton::clicked, this, &COMportWizard::OnCOMNextButtonClicked, unique);
    connect(form->wizardBackButton, &QPushButton::clicked, this, &COMportWizard::OnCOMBackButtonClicked, unique);
    connect(form->sysIdButton, &QPushButton::clicked, this, &COMportWizard::OnSysIdButtonClicked, unique);
    connect(form->editMaskButton, &QPushButton::clicked, this, &COMportWizard::OnEditMaskButtonClicked, unique);
    connect(form->dongleAutoChanRadioButton, &QRadioButton::clicked, this, &COMportWizard::OnAutoChannelClicked,
            unique);
    connect(form->dongleManualChanRadioButton, &QRadioButton::clicked, this,
            &COMportWizard::OnManualChannelClicked, unique);
    idSelector.PopulateIdCombo(QString());

    if (portName.isEmpty()) {
        OnRunWizardButtonClicked();
        return;
    }
    ShowSavedDongleSummary();
}

// The sign belongs right after the cable's name, in the gap of spaces the
// first page's line leaves for it. Where that gap starts depends on the
// fonts installed, so it is measured rather than taken from the form.
void COMportWizard::PlaceTrademarkSign()
{
    QLabel *line = form->label_20;
    QLabel *sign = form->wizardTmLabel;
    line->ensurePolished();
    sign->ensurePolished();
    const QString text = line->text();
    // With no double space in the text, the sign stays where the form put it.
    const int gap = text.indexOf(QLatin1String("  "));
    if (gap < 0)
        return;
    // The name's end is the label's x, plus its contents inset and margin, plus the pixel width of
    // the text before the gap.
    const int nameEnd = line->x() + line->contentsRect().left() + line->margin()
                        + line->fontMetrics().horizontalAdvance(text.left(gap));
    sign->move(nameEnd - sign->contentsRect().left() - sign->margin(), sign->y());
}

void COMportWizard::ShowSavedDongleSummary()
{
    const int type = CurrentType();
    const DongleRecord &record = CurrentRecord();
    // Only demo types replace the title and message; other types keep the form's texts.
    if (IsDemoType(type)) {
        form->wizardPrevDetectTitleLabel->setText(QStringLiteral("Previously Configured DEMO Dongle Found"));
        form->prevDetectLabel->setText(
            QStringLiteral("A DEMO dongle used during a previous session has been detected."));
    }
    form->preConfigComLabel->setText(DongleDiscovery::GetPortDisplayName(portName, true));
    form->preConfigRadioTypeLabel->setText(GetChannelDisplayText(record.startChannel24GHz, QStringLiteral("  "))
                                           + discovery.TypeEntry(type).shortName);
    form->preConfigRadioTypeLabel->setToolTip(BuildRadioInfoText());
    form->preConfigIdLabel->setText(host.IdSuffixText(record.id, privateIds->ids));
    form->mainStackedWidget->setCurrentIndex(1);
    form->forceProvisioningWidget->setVisible(!noPrivateIds);

    const auto unique = Qt::UniqueConnection;
    connect(form->useDongleButton, &QPushButton::clicked, this, &COMportWizard::OnUseDongleButtonClicked, unique);
    connect(form->runWizardButton, &QPushButton::clicked, this, &COMportWizard::OnRunWizardButtonClicked, unique);
}

MessageBoxAnswer COMportWizard::ShowMessage(const QString &text, int icon, int buttons)
{
    return host.ShowMessageBox(text, icon, buttons);
}

bool COMportWizard::DetectDongles(bool listPorts)
{
    if (!radio)
        return false;
    const bool demoRows = discovery.DetectDongles(listPorts, *radio, portName);
    // Without listPorts, the list view and its model are left as they are.
    if (!listPorts)
        return demoRows;

    // A new model is built each call, parented to this object.
    auto *model = new QStandardItemModel(this);
    for (const QString &text : discovery.DisplayTexts()) {
        auto *item = new QStandardItem(text);
        item->setEditable(false);
        model->appendRow(item);
    }
    QItemSelectionModel *oldSelection = form->portListView->selectionModel();
    form->portListView->setModel(model);
    // The view keeps neither the old model nor its old selection model.
    delete oldSelection;
    if (portModel)
        portModel->deleteLater();
    portModel = model;
    // setModel gave the view a new selection model, so the signal has to be connected again each
    // time.
    connect(form->portListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &COMportWizard::OnPortSelectChanged);
    return demoRows;
}

void COMportWizard::OnUseDongleButtonClicked()
{
    // Stops a second click while the port is opening.
    form->preConfigButtonWidget->setEnabled(false);
    comms->ClosePort();
    if (!comms->OpenPort(portName, PortBaud)) {
        // No dialout permission or a busy port: say so and let the user try
        // again or run the wizard instead of leaving both buttons dead.
        ShowMessage(QStringLiteral("An error was encountered while trying to open this port."),
                    QMessageBox::Critical, QMessageBox::Ok);
        form->preConfigButtonWidget->setEnabled(true);
        return;
    }
    ShowPortName(portName);
    const DongleRecord &record = CurrentRecord();
    form->idLabel->setText(host.IdSuffixText(record.id, privateIds->ids));
    ShowDongleTypeImage();
    SetChannelLabel(GetChannelDisplayText(record.startChannel24GHz, QString()));
    HandOver(form->provisionOverrideCheckBox->isChecked());
}

void COMportWizard::OnRunWizardButtonClicked()
{
    form->mainStackedWidget->setCurrentIndex(2);
    form->SetupWizard->setCurrentIndex(0);
    form->wizardBackButton->setEnabled(false);
}

void COMportWizard::DiscardUnconfirmedChanges()
{
    // Nothing is restored before Start or after a hand-over.
    if (!config || handedOver)
        return;
    config->radio = radioAtStart;
    config->privateIds = privateIdsAtStart;
    config->idFileFolder = idFileFolderAtStart;
}

void COMportWizard::HandOver(bool provisionAfterSetup)
{
    handedOver = true;
    // Only the confirmed dongle's record takes what the pages wrote: the
    // pages of a dongle the user walked and then left wrote into its record
    // too, and saved it would join that dongle to the wrong network.
    const int confirmed = CurrentType();
    // Bounded by both lists, so a records list whose size differs from the snapshot's is never
    // read past its end.
    for (int type = 0; type < radio->records.size() && type < radioAtStart.records.size(); ++type) {
        if (type != confirmed)
            radio->records[type] = radioAtStart.records[type];
    }
    // The wizard pages stop answering Next and Back once the dongle is handed over.
    disconnect(form->wizardNextButton, &QPushButton::clicked, this, &COMportWizard::OnCOMNextButtonClicked);
    disconnect(form->wizardBackButton, &QPushButton::clicked, this, &COMportWizard::OnCOMBackButtonClicked);
    host.ApplyRadioSettings(provisionAfterSetup);
}

QString COMportWizard::GetSelectedChannel() const
{
    // Gives "AutoChan" when auto is selected or when no channel button is checked.
    if (!form->dongleAutoChanRadioButton->isChecked()) {
        for (const auto &entry : channelButtons) {
            if (entry.first->isChecked())
                return entry.second;
        }
    }
    return QStringLiteral("AutoChan");
}

QString COMportWizard::GetChannelDisplayText(const QString &channel, const QString &suffix) const
{
    if (IsMaskType(CurrentType()))
        return QString();
    return host.RfChannelText(channel, suffix);
}

// Besides building the text, it sets the accent colour and the summary widget's sheet. A typical
// result looks like "Power Level: <text>\nMask: …\nAES-256 Encryption: Enabled".
QString COMportWizard::BuildRadioInfoText()
{
    const int type = CurrentType();
    const DongleRecord &record = CurrentRecord();
    const DongleTypeInfo &info = CurrentTypeInfo();
    host.SetAccentColour(discovery.TypeEntry(type).rgbText);
    form->preConfigWidget->setStyleSheet(QStringLiteral("QLabel { ") + host.Styles().RgbaBackgroundStyle(QStringLiteral("24"))
                                         + QStringLiteral("}"));

    // value(): a power index outside the type's texts shows no text rather
    // than reading past the list.
    QString text = QStringLiteral("Power Level: ") + info.powerLevels.value(record.powerLevel.toInt())
        + QStringLiteral("\n");
    if (IsMaskType(type))
        text += QStringLiteral("Mask: ") + record.mask900Mhz.ToString(true);
    if (info.aesCapable) {
        text += QStringLiteral("\nAES-256 Encryption: ")
            + (record.useEncryption ? QStringLiteral("Enabled") : QStringLiteral("Disabled"));
    }
    return text;
}

void COMportWizard::ShowDongleTypeImage()
{
    const int type = CurrentType();
    const DongleTypeEntry &entry = discovery.TypeEntry(type);
    form->radioTypeLabel->setText(entry.shortName);
    // The image resource name is built from the type's colour name.
    form->radioImageLabel->setPixmap(
        QPixmap(QStringLiteral(":/Tarnwick/Resources/Radio%1.png").arg(entry.colourName)));
    // The host re-applies the device-page button styles with the new colour.
    if (type != DongleNone)
        host.SetAccentColour(entry.rgbText);
}

void COMportWizard::SetChannelLabel(const QString &text)
{
    form->startRFchanLabel->setText(text);
    // Demo types right-align the channel text; every other type left-aligns it.
    const Qt::Alignment side = IsDemoType(CurrentType()) ? Qt::AlignRight : Qt::AlignLeft;
    form->startRFchanLabel->setAlignment(side | Qt::AlignVCenter);
}

void COMportWizard::UpdateIdLabel()
{
    // Uses an empty ID list before Start binds privateIds.
    form->idLabel->setText(host.IdSuffixText(CurrentRecord().id, privateIds ? privateIds->ids : QStringList()));
}

void COMportWizard::UpdateIdPageState()
{
    // Only the novice layout chosen when Start found no private IDs is updated here.
    if (!noPrivateIds)
        return;
    // With no selectable ID the pointer animates and the load instructions show; with exactly
    // three the preselect note shows.
    const int count = idSelector.SelectableIdCount();
    if (count > 0)
        pointerAnimator.Stop();
    else
        pointerAnimator.Start(config && config->useNightTheme);
    form->noviceLoadInstructionsLabel->setVisible(count == 0);
    form->novicePointerLabel->setVisible(count == 0);
    form->novicePreselectLabel->setVisible(count == 3);
}

void COMportWizard::ShowPortName(const QString &name)
{
    form->helpHintWidget->hide();
    form->comLabel->setText(DongleDiscovery::GetPortDisplayName(name, false));
}
