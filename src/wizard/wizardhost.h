#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include "messageboxanswer.h"

class QDialog;
class QWidget;
class StyleBuilder;

// What the dongle wizard and its dialogs need of the main window. The main
// window implements it; the wizard folder never includes a main-window
// header, and tests drive the wizard through a stand-in.
class WizardHost
{
public:
    virtual ~WizardHost() = default;

    // The main window: parent of the wizard's dialogs and file dialogs.
    virtual QWidget *DialogParent() = 0;

    // The system's message box over the blurred window. `icon` is a
    // QMessageBox::Icon value, `buttons` QMessageBox::StandardButtons; returns
    // the button pressed, or unanswered for a box ended by the quit.
    virtual MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) = 0;

    // Runs a dialog modally over the blurred main window (animations paused)
    // and returns its result.
    virtual int ExecModalBlurred(QDialog *dialog) = 0;

    // The main window's progress box: shows it with the message (and the
    // System ID warning when `systemId` is not empty), or closes it.
    virtual void ShowProgressMessage(const QString &text, const QString &systemId = QString()) = 0;
    virtual void CloseProgressMessage() = 0;

    // Resource images in the look of the current theme.
    virtual QIcon ThemedIcon(const QString &resource, bool mirror) const = 0;
    virtual QPixmap ThemedPixmap(const QString &resource, bool mirror) const = 0;

    // The style builders and the night rewrite, following the user's theme.
    virtual const StyleBuilder &Styles() const = 0;

    // Sets the accent colour ("r, g, b") of the chosen dongle type and
    // re-applies the device-page button styles that carry it.
    virtual void SetAccentColour(const QString &rgbText) = 0;

    // The marker that the ID selectors and the System ID captions put beside
    // an ID (the arrow of the form's ID button, kept at construction).
    virtual QString IdMarkerText() const = 0;

    // The System ID caption: "999 <marker> Public ID", "<id> <marker> IDn"
    // for the first three selectable private IDs, else "ID <id>".
    virtual QString IdSuffixText(const QString &idText, const QStringList &privateIds) const = 0;

    // "[RF:Auto]" or "[RF:<channel>]", followed by `suffix`.
    virtual QString RfChannelText(const QString &channel, const QString &suffix) const = 0;

    // Hand-over once the dongle's port is open and its record is complete:
    // fills the radio controls and configures the dongle (the setup script,
    // then NetworkReady). `provisionAfterSetup` asks for the provisioning
    // pages once the network is up.
    virtual void ApplyRadioSettings(bool provisionAfterSetup) = 0;
};
