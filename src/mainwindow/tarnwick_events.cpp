// The main window's event overrides: closing, the terminal highlight over
// the current gauges, and clicks on gauges and the dimmer channel map.

#include "tarnwick.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QMouseEvent>

namespace {

// The six-channel dimmer, whose first two gauges each carry three outputs.
constexpr int SixChannelDimmer = 5;

bool IsDimmerType(int type)
{
    return type == 3 || type == 4 || type == 5;
}

} // namespace

void Tarnwick::closeEvent(QCloseEvent *event)
{
    // Both buttons enabled: a show is in use and has unsaved changes. A quit
    // signal asks nobody (it has logged the changes it leaves unsaved).
    if (!quitOnSignal && ui.newShowButton->isEnabled() && ui.saveShowButton->isEnabled()) {
        const MessageBoxAnswer answer = ShowMessageBox(QStringLiteral("Do you wish to save your Show changes?"),
                                                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
        // A save that was cancelled or failed must not lose the changes. A
        // question ended by a quit signal leaves the closing to that quit,
        // which logs the changes it leaves unsaved.
        if (answer.Ended() || (answer.Is(QMessageBox::Yes) && !OnSaveShowClicked())) {
            event->ignore();
            return;
        }
    }
    // The program quits once this window has closed: the transmitter's
    // settings save, and every one after it, belongs to the shutdown.
    shuttingDown = true;
    if (virtualTx.isVisible())
        virtualTx.close();
    event->accept();
}

QList<QLabel *> Tarnwick::TerminalLabelsOf(QObject *gaugeArea) const
{
    const bool sixChannel = SelectedDeviceType() == SixChannelDimmer;
    if (gaugeArea == ui.currentDimA_Widget)
        return sixChannel ? QList<QLabel *>{ui.terminalA_Label, ui.terminalB_Label, ui.terminalC_Label}
                          : QList<QLabel *>{ui.terminalA_Label};
    if (gaugeArea == ui.currentDimB_Widget)
        return sixChannel ? QList<QLabel *>{ui.terminalD_Label, ui.terminalE_Label, ui.terminalF_Label}
                          : QList<QLabel *>{ui.terminalB_Label};
    if (gaugeArea == ui.currentDimC_Widget)
        return {ui.terminalC_Label};
    if (gaugeArea == ui.currentDimD_Widget)
        return {ui.terminalD_Label};
    if (gaugeArea == ui.currentDimE_Widget)
        return {ui.terminalE_Label};
    if (gaugeArea == ui.currentDimF_Widget)
        return {ui.terminalF_Label};
    return {};
}

bool Tarnwick::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        const QList<QLabel *> labels = TerminalLabelsOf(watched);
        for (QLabel *label : labels)
            StyleBuilder::SetWhiteLabelStyle(watched, label, watched, event);
    }
    return false;
}

void Tarnwick::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !ui.sensorWidget->isEnabled())
        return;

    const QPoint inSensors = ui.sensorWidget->mapFrom(this, event->pos());
    if (gaugeSet->ToggleGaugeAt(inSensors))
        return;

    if (!IsDimmerType(SelectedDeviceType()))
        return;
    const QPoint inDimmerPage = ui.dimmerPersonalityWidget->mapFrom(this, event->pos());
    if (ui.chanAssignDisplayWidget->geometry().contains(inDimmerPage)
        || ui.faderBoardImageLabel->geometry().contains(inDimmerPage)) {
        configData.sortByAddresses = !configData.sortByAddresses;
        RedrawChannelMap();
        SetChannelOrderToolTip();
    }
}
