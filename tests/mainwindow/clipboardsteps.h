#pragma once

// The settings clipboard's two buttons as the user takes them, each box
// answered on the way.

#include <QMessageBox>
#include <QtTest>

#include "modaldialoghelper.h"
#include "octetwrites.h"
#include "tarnwick.h"

// Selects a device whose firmware is newer than the program knows,
// answering the notice that the first such selection of a run shows; later
// selections of such devices show no box.
inline void SelectFirstNewerFirmware(Tarnwick &window, quint8 unit)
{
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"),
                   QStringLiteral("This device is running firmware that may have features that are unknown"),
                   QStringLiteral("OK"));
    window.DeviceEntry(unit).button->click();
    MODAL_DIALOGS_DONE(dialogs);
}

// Copy, expecting the message that names the device type.
inline void CopyToClipboard(Tarnwick &window, const QString &typeName)
{
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"),
                   QStringLiteral("The settings of this %1 device have been copied to the clipboard.").arg(typeName),
                   QStringLiteral("OK"));
    window.OnCopyToClipboardClicked();
    MODAL_DIALOGS_DONE(dialogs);
}

// Paste, answering its question with `answer`; the report shown after a Yes.
// The caller checks QTest::currentTestFailed() after it, as after CheckedPaste.
inline QString PasteFromClipboard(Tarnwick &window, const QString &answer)
{
    QString report;
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("Brennick"),
                   QStringLiteral("Are you sure you want to write the following clipboard values to this device?"),
                   answer);
    if (answer == QLatin1String("Yes"))
        dialogs.Expect(QStringLiteral("Brennick"), QStringLiteral("Results of device update:"), [&report](QWidget *box) {
            report = static_cast<QMessageBox *>(box)->text();
            ModalDialogHelper::PressButton(box, QStringLiteral("OK"));
        });
    window.OnPasteFromClipboardClicked();
    [&dialogs] { MODAL_DIALOGS_DONE(dialogs); }();
    return report;
}

// Pastes to the selected device with Yes and checks what came of it: the
// question names each value the device lacks (the `lines` saying "not
// supported"), the dongle saw exactly `writes`, and the report has `lines`,
// lacks `absent` and tells of no failure. The report.
inline QString CheckedPaste(Tarnwick &window, SimulatedDongle &dongle, const QStringList &writes,
                            const QStringList &lines, const QStringList &absent)
{
    const QString tip = window.Form().pasteFromClipboardButton->toolTip();
    for (const QString &line : lines.filter(QStringLiteral("not supported")))
        [&] { QVERIFY2(tip.contains(line), qPrintable(line + QStringLiteral(" in:\n") + tip)); }();
    if (QTest::currentTestFailed())
        return QString();
    dongle.ClearTraffic();
    const QString report = PasteFromClipboard(window, QStringLiteral("Yes"));
    if (QTest::currentTestFailed())
        return report;
    [&] {
        QCOMPARE(OctetWrites(dongle), writes);
        for (const QString &line : lines)
            QVERIFY2(report.contains(line), qPrintable(line + QStringLiteral(" in:\n") + report));
        for (const QString &text : absent)
            QVERIFY2(!report.contains(text), qPrintable(text + QStringLiteral(" in:\n") + report));
        QVERIFY2(!report.contains(QStringLiteral("FAILURE")), qPrintable(report));
    }();
    return report;
}
