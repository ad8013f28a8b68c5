#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

#include "channelmask.h"

class QComboBox;
class RadioSettings;
class WizardHost;

namespace Ui {
class AssignPrivateIds;
}

// "Device Private IDs": gives the selected device its three private System
// IDs and chooses which System ID (and, on channel-mask radios, which RF
// mask) it uses once restarted. With fewer than four loaded IDs it restores
// a fixed set; with four or more each slot is chosen from the loaded list.
// Run it modally and read GetResult() after Accepted.
class AssignPrivateIds : public QDialog
{
    Q_OBJECT
public:
    struct Result
    {
        int restartIdIndex = 0; // 0-2: ID0-ID2, 3: the public ID
        ChannelMask mask;       // set for channel-mask radios only
    };

    // loadedIds, radio and host must outlive the dialog; currentIds are the
    // device's ID0-ID2, used to preselect the slots.
    AssignPrivateIds(const QStringList *loadedIds, const RadioSettings *radio, const QStringList &currentIds,
                     WizardHost *host);
    ~AssignPrivateIds() override;

    // Fills result and returns the chosen IDs in slot order ID0, ID1, ID2.
    QStringList GetResult(Result &result) const;
    static void FillIdCombo(const QStringList &ids, QComboBox *combo, const QString &current, int defaultIndex);
    void SetMask(const ChannelMask &mask);
    // The standard RF mask of a device that uses `id` from its slot (0-2, 3
    // for the public ID): the public mask for the public ID and "FFFF",
    // else the mask that goes with the ID's place among the loaded IDs, as
    // the dongle would take it; the slot's mask for an ID not loaded.
    static ChannelMask StandardMaskOf(const QString &id, int slot, const QStringList &loadedIds,
                                      const RadioSettings &radio);

private slots:
    void OnNextClicked();
    void OnBackClicked();
    void OnRestartClicked();
    void OnIdComboSelection();
    void OnEditMaskButtonClicked();

private:
    void ApplyStyleSheets();
    void ShowMaskText();
    bool UsesMask() const;

    std::unique_ptr<Ui::AssignPrivateIds> ui;
    WizardHost *host;
    const QStringList *loadedIds;
    const RadioSettings *radio;
    ChannelMask rfMask;
    QStringList slotIds;   // ID0-ID2 as taken by the last Next
};
