#pragma once

#include <QObject>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

#include "donglediscovery.h"
#include "idselectionhelper.h"
#include "idselectionhelpercallback.h"
#include "imageanimator.h"
#include "privateiddata.h"
#include "radiosettings.h"

class CommunicationsManager;
class QPushButton;
class QStandardItemModel;
class Ui_TarnwickClass;
class WizardHost;
struct ConfigData;
struct DongleRecord;
struct DongleTypeInfo;

// The dongle set-up pages of the main window's form. At start it either
// offers the dongle configuration saved from the previous run or goes
// straight into the wizard (instructions, serial port, connection type,
// System ID, radio settings); on confirmation it writes the choices into the
// settings record and hands over to the host, which configures the dongle.
// It owns no widgets: every widget is the main window's, reached through the
// form.
class COMportWizard : public QObject, public IdSelectionHelperCallback
{
    Q_OBJECT

public:
    COMportWizard(WizardHost &host, Ui_TarnwickClass *form, CommunicationsManager *comms,
                  QObject *parent = nullptr);
    ~COMportWizard() override;

    // Runs once from the main window's start-up continuation. The settings
    // record is edited in place and must outlive the wizard.
    void Start(ConfigData &config);

    MessageBoxAnswer ShowMessage(const QString &text, int icon, int buttons) override;

    // Puts the radio settings and the private IDs back as they stood at
    // Start unless a dongle was confirmed: the pages write into the record
    // as the user goes, and a program closed half way through the wizard
    // must not save a dongle nobody confirmed over the one saved before.
    void DiscardUnconfirmedChanges();

    // Scans the serial ports (see DongleDiscovery); the listing scan also
    // fills the port view. True when the DEMO rows were listed.
    bool DetectDongles(bool listPorts);

    QString GetSelectedChannel() const;
    QString GetChannelDisplayText(const QString &channel, const QString &suffix) const;
    QString BuildRadioInfoText();
    void ShowDongleTypeImage();
    void SetChannelLabel(const QString &text);
    void UpdateIdLabel();
    void UpdateIdPageState();
    void ShowPortName(const QString &portName);

    // The port of the saved dongle chosen at start; empty when none.
    QString PortName() const { return portName; }
    const QVector<PortEntry> &Ports() const { return discovery.Ports(); }

public slots:
    void OnCOMNextButtonClicked();
    void OnCOMBackButtonClicked();
    void OnSysIdButtonClicked();
    void OnEditMaskButtonClicked();
    void OnAutoChannelClicked(bool checked);
    void OnManualChannelClicked(bool checked);
    void OnPortSelectChanged();
    void OnUseDongleButtonClicked();
    void OnRunWizardButtonClicked();

private:
    void PlaceTrademarkSign();
    void ShowSavedDongleSummary();
    void LeaveInstructionsPage();
    void LeavePortPage();
    void LeaveConnectionPage();
    void EnterIdPage(int type);
    void LeaveIdPage();
    void PrepareRadioPage();
    void PrepareMaskSettings(DongleRecord &record, const DongleTypeInfo &info);
    void PrepareChannelSettings(const DongleRecord &record);
    void LeaveRadioPage();
    void ShowMask(const QString &plainMaskText);
    // Puts every record but the confirmed dongle's back as it stood at
    // Start, stops answering Next and Back (the provisioning pages reuse
    // them) and lets the host configure the dongle.
    void HandOver(bool provisionAfterSetup);

    int CurrentType() const;
    DongleRecord &CurrentRecord();
    const DongleTypeInfo &CurrentTypeInfo() const;
    static bool IsMaskType(int type);
    static bool IsDemoType(int type);

    int selectedPortRow = -1;
    WizardHost &host;
    Ui_TarnwickClass *form;
    CommunicationsManager *comms;
    QString portName;
    ConfigData *config = nullptr;
    RadioSettings *radio = nullptr;
    PrivateIdData *privateIds = nullptr;
    QRect savedMaskLabelRect;
    int savedEditMaskButtonY = 0;
    int savedDefaultMaskLabelY = 0;
    DongleDiscovery discovery;
    QVector<QPair<QPushButton *, QString>> channelButtons;
    IdSelectionHelper idSelector;
    ImageAnimator pointerAnimator;
    ImageAnimator gatraLedAnimator;
    ImageAnimator otherLedAnimator;
    bool noPrivateIds = true;
    QPointer<QStandardItemModel> portModel;
    bool handedOver = false;
    RadioSettings radioAtStart;
    PrivateIdData privateIdsAtStart;
    QString idFileFolderAtStart;
};
