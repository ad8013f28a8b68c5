#pragma once

#include <QDialog>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

#include "channelmask.h"
#include "idselectionhelper.h"
#include "idselectionhelpercallback.h"
#include "privateiddata.h"
#include "radiosettings.h"

class QPushButton;
class WizardHost;

namespace Ui {
class SystemIdSelection;
}

// The modal dialog "Velkra System ID Selection" that moves a running dongle
// to another System ID and, for the 2.4 GHz types, another DSSS channel or,
// for the 900 MHz types, another RF mask. It works on copies of the radio
// settings and the private IDs (an ID file may be loaded here) and never
// writes the caller's record; the caller reads the getters after the run.
//
// Results: Closed (0) rejected; Changed (1) the ID, channel or mask changed;
// ChannelUnchanged (2, DSSS types) and MaskUnchanged (3, mask types): OK with
// nothing changed. Any non-zero result carries the ID-file state.
class SystemIdSelection : public QDialog, public IdSelectionHelperCallback
{
    Q_OBJECT
public:
    enum Result { Closed = 0, Changed = 1, ChannelUnchanged = 2, MaskUnchanged = 3 };

    // Everything is copied; host must outlive the dialog, whose parent is
    // the host's dialog parent.
    SystemIdSelection(const RadioSettings *radio, const PrivateIdData *privateIds, const QString &idFileFolder,
                      WizardHost *host);
    ~SystemIdSelection() override;

    // "" without a current item, "999" for the public ID.
    QString GetSelectedSystemId() const;
    // "AutoChan", or the checked channel "12".."23".
    QString GetChannelSelection() const;
    ChannelMask GetMask() const { return editedMask; }
    void GetIdFileInfo(PrivateIdData &data, QString &folder) const;

    void SetMask(const ChannelMask &mask);

    MessageBoxAnswer ShowMessage(const QString &text, int icon, int buttons) override;

private slots:
    void OnAutoChannelClicked(bool);
    void OnManualChannelClicked(bool);
    void OnIdComboSelection();
    void OnEditMaskButtonClicked();
    void OnSysIdButtonClicked();
    void OnOkButtonClicked();

private:
    bool UsesMask() const;
    const DongleRecord &Record() const;
    void ApplyStyleSheets();
    void SetUpChannelPage();
    void SetUpMaskPage();
    void ApplyMaskForComboChoice();
    // True unless the user keeps the dialog open.
    bool ConfirmPartialChange(const QString &text);

    WizardHost *host;
    std::unique_ptr<Ui::SystemIdSelection> ui;
    RadioSettings radio;
    PrivateIdData privateIds;
    QString idFileFolder;
    ChannelMask editedMask;
    IdSelectionHelper idSelector;
    QVector<QPair<QPushButton *, QString>> channelButtons;
};
