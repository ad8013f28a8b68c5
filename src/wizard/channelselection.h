#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

#include "channelmask.h"
#include "iwizardanimationcallback.h"
#include "wizardanimator.h"

class PaintWidget;
class QLabel;
class QPushButton;
class RadioSettings;
class WizardHost;

namespace Ui {
class ChannelSelection;
}

// The modal dialog "FHSS Frequency Selection" that edits the channel mask of
// a 900 MHz hopping network (8 octets, 25 of 64 channels, or 13 octets, 50 of
// 101). The user picks a standard mask of the current dongle type, types the
// mask in hexadecimal, or builds it one octet of eight frequencies at a time.
// OK is offered only for the required number of channels (the public mask
// whatever its count). Run it modally and read GetMask() after Accepted;
// closing the window rejects.
class ChannelSelection : public QDialog, public IWizardAnimationCallback
{
    Q_OBJECT
public:
    // settings and host must outlive the dialog; its parent is the host's
    // dialog parent.
    ChannelSelection(ChannelMask mask, const RadioSettings *settings, WizardHost *host);
    ~ChannelSelection() override;

    ChannelMask GetMask() const { return editedMask; }
    // The combo index of the standard mask equal to the edited mask, -1 if none.
    int FindStandardMaskIndex() const;

    void OnWizardAnimationFinished() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void OnStandardMaskComboSelection();
    void OnManualMaskEdited(const QString &text);
    void OnStandardMaskRadioButtonClicked();
    void OnManualMaskRadioButtonClicked();
    void OnBuildMaskRadioButtonClicked();
    void OnOkButtonClicked();
    void OnRaiseFreqClicked();
    void OnLowerFreqClicked();
    void OnFreqClicked();

private:
    struct FreqButton
    {
        QPushButton *button = nullptr;
        quint8 weight = 0;
    };

    void ApplyStyleSheets();
    void FillStandardMasks();
    void EnablePerRadio();
    ChannelMask StandardMaskAt(int index) const;
    ChannelMask ManualMask() const;
    void UpdateSelectionCount();
    void RefreshFreqButtons();
    void HighlightOctetLabel();
    void SelectOctetAt(QWidget *strip, int x, int labelCount, int firstOctet);
    void StepOctet(int step, bool towardsLeft);
    void EnableOctetSteps();
    int CurrentOctetValue() const;
    const QVector<FreqButton> &CurrentPage() const;

    WizardHost *host;
    std::unique_ptr<Ui::ChannelSelection> ui;
    int extraMaskCount = 0;
    int currentOctet = 0;
    ChannelMask editedMask;
    const RadioSettings *radioSettings;
    QString manualText;
    QVector<QLabel *> octetLabels;
    QVector<FreqButton> evenButtons;
    QVector<FreqButton> oddButtons;
    QVector<QStringList> freqLabels;
    PaintWidget *paintWidget = nullptr;
    WizardAnimator animator;
};
