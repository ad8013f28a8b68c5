// The detection-range dialog on its own: the range it opens on, the band and
// the warning against the known devices, the sliders that push each other,
// the value labels following the handles, and the range read back after the
// window is closed.

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

#include "devicedetectionrangedialog.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "standinwizardhost.h"

using Range = QPair<uint, uint>;
// Registers the QPair alias with the meta-type system so QFETCH and QCOMPARE can carry a start and
// end pair as one data column.
Q_DECLARE_METATYPE(Range)

namespace {
// The colour is passed to every dialog as a bare RGB triple. labelsAndBandFollowTheHandles expects
// the band's style sheet to wrap it as rgba(100, 170, 255, 24).
const QString Blue = QStringLiteral("100, 170, 255");
} // namespace

class TestDeviceDetectionRangeDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnACorrectedRange_data();
    void opensOnACorrectedRange();
    void warnsWhenKnownDevicesFallOutside_data();
    void warnsWhenKnownDevicesFallOutside();
    void noKnownDevicesNoWarning();
    void slidersPushEachOther();
    void labelsAndBandFollowTheHandles();
    void closingTheWindowKeepsTheRangeShown();

private:
    // Each call builds a fresh dialog under host and replaces any earlier one. lowest and highest
    // give the known devices' unit range. The default 0, 0 is what noKnownDevicesNoWarning opens
    // with, and there no band is drawn and no warning shown.
    DeviceDetectionRangeDialog &Open(uint start, uint end, int lowest = 0, int highest = 0, bool show = false)
    {
        dialog = std::make_unique<DeviceDetectionRangeDialog>(start, end, lowest, highest, Blue, show, host.get());
        return *dialog;
    }
    template <typename T = QWidget> T *Find(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    QSlider *Start() const { return Find<QSlider>("startSlider"); }
    QSlider *End() const { return Find<QSlider>("endSlider"); }
    // isVisibleTo the dialog is used instead of isVisible, so the warning's state can be read
    // while the dialog itself is never shown on screen.
    bool Warned() const { return Find<QLabel>("warningLabel")->isVisibleTo(dialog.get()); }

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<StandInWizardHost> host;
    std::unique_ptr<DeviceDetectionRangeDialog> dialog;
};

void TestDeviceDetectionRangeDialog::init()
{
    // The guard is created before the window, host and dialog, so it also collects warnings raised
    // while they are built.
    warnings = std::make_unique<WarningGuard>();
    window = std::make_unique<QWidget>();
    host = std::make_unique<StandInWizardHost>(window.get());
}

void TestDeviceDetectionRangeDialog::cleanup()
{
    // Teardown runs child-first: dialog, then host, then window, and only then are the guard's
    // messages read. Any warning logged during the case fails it, with all messages joined one per
    // line.
    dialog.reset();
    host.reset();
    window.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestDeviceDetectionRangeDialog::opensOnACorrectedRange_data()
{
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("end");
    QTest::addColumn<Range>("shown");

    // Traced from the rows, start 0 is raised to 1 and the out-of-range end 300 falls back to that
    // start, giving 1, 1. An end below the start becomes the start (20, 10 gives 20, 20). 256, 256
    // gives 1, 1.
    QTest::newRow("0, 300: the end falls back to the corrected start") << 0u << 300u << Range(1, 1);
    QTest::newRow("20, 10") << 20u << 10u << Range(20, 20);
    QTest::newRow("256, 256") << 256u << 256u << Range(1, 1);
    QTest::newRow("5, 40 kept") << 5u << 40u << Range(5, 40);
    QTest::newRow("full range kept") << 1u << 255u << Range(1, 255);
    QTest::newRow("start above the form's end") << 200u << 220u << Range(200, 220);
}

void TestDeviceDetectionRangeDialog::opensOnACorrectedRange()
{
    QFETCH(uint, start);
    QFETCH(uint, end);
    QFETCH(Range, shown);

    Open(start, end);
    QCOMPARE(dialog->GetRange(), shown);
    QCOMPARE(Find<QLabel>("startValueLabel")->text(), QString::number(shown.first));
    QCOMPARE(Find<QLabel>("endValueLabel")->text(), QString::number(shown.second));
    // No known device range was given, so no row may report a device limit, whatever range it
    // opens on.
    QVERIFY(!dialog->HasDeviceLimits());
}

void TestDeviceDetectionRangeDialog::warnsWhenKnownDevicesFallOutside_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("startColour");
    QTest::addColumn<QString>("endColour");

    QTest::newRow("1-50 holds 5 and 40") << false << 1 << 50 << "black" << "black";
    QTest::newRow("5-40 holds them exactly") << false << 5 << 40 << "black" << "black";
    QTest::newRow("start 6 leaves 5 out") << false << 6 << 50 << "red" << "black";
    QTest::newRow("6-39 leaves both out") << false << 6 << 39 << "red" << "red";
    QTest::newRow("show devices, end 39") << true << 1 << 39 << "black" << "red";
}

void TestDeviceDetectionRangeDialog::warnsWhenKnownDevicesFallOutside()
{
    QFETCH(bool, show);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, startColour);
    QFETCH(QString, endColour);

    // The dialog opens on 1-50 with known devices from 5 to 40. A red value label marks the handle
    // that leaves a device out: start 6 excludes 5, end 39 excludes 40.
    Open(1, 50, 5, 40, show);
    End()->setValue(end);
    Start()->setValue(start);

    // The warning's visibility and HasDeviceLimits must both match whether either label turned
    // red.
    const bool limited = startColour == QLatin1String("red") || endColour == QLatin1String("red");
    QCOMPARE(dialog->HasDeviceLimits(), limited);
    QCOMPARE(Warned(), limited);
    // The warning text is checked on every row, visible or not, and depends only on the show flag.
    QCOMPARE(Find<QLabel>("warningLabel")->text(),
             show ? QStringLiteral("The selected range is not sufficient to detect all Show devices.")
                  : QStringLiteral("The selected range is not sufficient to detect all current devices."));
    QVERIFY(Find<QLabel>("startValueLabel")->styleSheet().contains(QStringLiteral("color: ") + startColour + ";"));
    QVERIFY(Find<QLabel>("endValueLabel")->styleSheet().contains(QStringLiteral("color: ") + endColour + ";"));
}

void TestDeviceDetectionRangeDialog::noKnownDevicesNoWarning()
{
    Open(1, 10);
    // Moving the start past the end at 10 drags the end along, so the range reads 100, 100.
    Start()->setValue(100);
    QCOMPARE(dialog->GetRange(), Range(100, 100));
    QVERIFY(!dialog->HasDeviceLimits());
    QVERIFY(!Warned());
    // No band is drawn where no device is known.
    QVERIFY(Find("detectedDevWidget")->styleSheet().isEmpty());
}

void TestDeviceDetectionRangeDialog::slidersPushEachOther()
{
    Open(10, 20);
    // Start 30 passes end 20 and pushes it to 30. End 12 then drops below start 30 and pulls it
    // down to 12. Raising the end to 255 afterwards leaves the start at 12.
    Start()->setValue(30);
    QCOMPARE(dialog->GetRange(), Range(30, 30));
    QCOMPARE(Find<QLabel>("endValueLabel")->text(), QStringLiteral("30"));
    End()->setValue(12);
    QCOMPARE(dialog->GetRange(), Range(12, 12));
    QCOMPARE(Find<QLabel>("startValueLabel")->text(), QStringLiteral("12"));
    End()->setValue(255);
    QCOMPARE(dialog->GetRange(), Range(12, 255));
}

void TestDeviceDetectionRangeDialog::labelsAndBandFollowTheHandles()
{
    Open(1, 255, 1, 255);
    // These pixel positions come from the dialog's geometry with devices over the full 1-255
    // range. The band spans from x 60 across 287 pixels, under the two handles.
    QCOMPARE(Find<QLabel>("startValueLabel")->x(), 50);
    QCOMPARE(Find<QLabel>("endValueLabel")->x(), 336);
    QWidget *band = Find("detectedDevWidget");
    QCOMPARE(band->x(), 60);
    QCOMPARE(band->width(), 287);
    QCOMPARE(band->styleSheet(), QStringLiteral("QWidget { background-color: rgba(100, 170, 255, 24); }"));
    // Labels keep their rows.
    QCOMPARE(Find<QLabel>("startValueLabel")->y(), 85);
    QCOMPARE(Find<QLabel>("endValueLabel")->y(), 155);

    // The scale under the sliders.
    QStringList ticks;
    // findChildren returns the labels in creation order, so the expected list reads left to right
    // along the scale.
    for (const QLabel *label : Find("tickNameWidget")->findChildren<QLabel *>())
        ticks << label->text();
    QCOMPARE(ticks, QStringList({"1", "34", "66", "98", "130", "162", "194", "226", "255"}));
}

void TestDeviceDetectionRangeDialog::closingTheWindowKeepsTheRangeShown()
{
    // Known devices run from 3 to 8. Setting the end to 5 inside the callback leaves device 8 out,
    // so after the window closes the range is 1, 5 and a device limit is reported.
    Open(1, 10, 3, 8);
    ModalDialogHelper dialogs;
    // The callback closes the window directly rather than pressing a button, and the range set
    // inside it must still be read back afterwards.
    dialogs.Expect(QStringLiteral("Device Detection Unit Number Range"), QStringLiteral("Set the range"),
                   [this](QWidget *shown) {
                       End()->setValue(5);
                       shown->close();
                   });
    host->ExecModalBlurred(dialog.get());
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(dialog->GetRange(), Range(1, 5));
    QVERIFY(dialog->HasDeviceLimits());
}

BRENNICK_GUI_TEST_MAIN(TestDeviceDetectionRangeDialog)
#include "tst_devicedetectionrangedialog.moc"
