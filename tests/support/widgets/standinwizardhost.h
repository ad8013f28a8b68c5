#pragma once

// A stand-in for the main window behind the dongle wizard and its dialogs.
// Message boxes and dialogs really run modally (answer them with the
// ModalDialogHelper); everything else is recorded for the test to check.
//
// Header only: the wizard's headers are on the include path of the wizard
// tests, not of the widget rig library that every widget test links.

#include <QDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "plainmessagebox.h"
#include "selectableids.h"
#include "stylebuilder.h"
#include "wizardhost.h"

class StandInWizardHost : public WizardHost
{
public:
    struct Message
    {
        QString text;
        int icon = 0;
        int buttons = 0;
    };

    // The marker the form gives its ID button, a leftwards arrow.
    static QString Arrow() { return QString(QChar(0x2B05)); }

    explicit StandInWizardHost(QWidget *window)
        : window(window)
        , styles(&nightTheme)
    {
    }

    QWidget *DialogParent() override { return window; }

    MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) override
    {
        messages.append({text, icon, buttons});
        return ExecPlainMessageBox(window, text, icon, buttons);
    }

    int ExecModalBlurred(QDialog *dialog) override
    {
        ++modalRuns;
        return dialog->exec();
    }

    void ShowProgressMessage(const QString &text, const QString &systemId) override
    {
        progressTexts.append(systemId.isEmpty() ? text : text + QStringLiteral(" [") + systemId + QStringLiteral("]"));
        progressShown = true;
    }
    void CloseProgressMessage() override { progressShown = false; }

    QIcon ThemedIcon(const QString &resource, bool) const override { return QIcon(resource); }
    QPixmap ThemedPixmap(const QString &resource, bool) const override { return QPixmap(resource); }

    const StyleBuilder &Styles() const override { return styles; }

    void SetAccentColour(const QString &rgbText) override
    {
        styles.SetAccentColour(rgbText);
        accentColours.append(rgbText);
    }

    QString IdMarkerText() const override { return Arrow(); }

    // The main window's captions, counting positions among the selectable
    // IDs as every ID caption does.
    QString IdSuffixText(const QString &idText, const QStringList &privateIds) const override
    {
        if (idText == QLatin1String("999"))
            return QStringLiteral("999 ") + Arrow() + QStringLiteral(" Public ID");
        const int index = SelectableIdIndex(idText, privateIds);
        if (index >= 0 && index < 3)
            return idText + QStringLiteral(" ") + Arrow() + QStringLiteral(" ID%1").arg(index);
        return QStringLiteral("ID ") + idText;
    }

    QString RfChannelText(const QString &channel, const QString &suffix) const override
    {
        if (channel == QLatin1String("AutoChan"))
            return QStringLiteral("[RF:Auto]") + suffix;
        return QStringLiteral("[RF:") + channel + QStringLiteral("]") + suffix;
    }

    void ApplyRadioSettings(bool provisionAfterSetup) override { applyCalls.append(provisionAfterSetup); }

    QWidget *window;
    bool nightTheme = false;
    StyleBuilder styles;

    QVector<Message> messages;
    int modalRuns = 0;
    QStringList progressTexts;
    bool progressShown = false;
    QStringList accentColours;
    QVector<bool> applyCalls;   // provisionAfterSetup of each hand-over
};
