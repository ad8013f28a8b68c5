#pragma once

#include <QDialog>

#include <memory>

class WizardHost;

namespace Ui {
class RepairDeviceTypeDialog;
}

// "Set Device Type": gives a device whose stored type is not valid its
// device type, once. The seven models are offered as radio buttons; OK asks
// for confirmation because the choice cannot be changed afterwards. Read
// ChosenType() after an accepted run.
class RepairDeviceTypeDialog : public QDialog
{
    Q_OBJECT
public:
    // host must outlive the dialog; its parent is the host's dialog parent.
    explicit RepairDeviceTypeDialog(WizardHost *host);
    ~RepairDeviceTypeDialog() override;

    // A device type code; 0 while nothing is chosen.
    int ChosenType() const { return chosenType; }

private slots:
    void OnGatraClicked();
    void OnLumbra2Clicked();
    void OnLumbra4Clicked();
    void OnLumbra6Clicked();
    void OnPeloraClicked();
    void OnCandra2Clicked();
    void OnCandra4Clicked();
    void OnOK();
    void OnCancel();

private:
    void Choose(int type);

    WizardHost *host;
    std::unique_ptr<Ui::RepairDeviceTypeDialog> ui;
    int chosenType = 0;
};
