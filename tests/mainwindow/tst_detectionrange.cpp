// The detection-range button of a running network: the dialog opens on the
// stored range against the listed devices, only idle frames go out while it
// is open, the range it shows is stored whatever closed it, devices outside
// a narrowed range leave the list, and the sweep restarts at the bottom of
// the new range.

#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "configmanager.h"
#include "devicedetectionrangedialog.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"

namespace {

const QString Title = QStringLiteral("Device Detection Unit Number Range");

QStringList Units(const QStringList &rows)
{
    QStringList units;
    for (const QString &row : rows)
        units << row.section(QLatin1Char(' '), 0, 0);
    return units;
}

} // namespace

class TestDetectionRange : public QObject
{
    Q_OBJECT

private slots:
    void init() { warnings = std::make_unique<WarningGuard>(); }
    void cleanup();

    void narrowedRangeDropsDevices_data();
    void narrowedRangeDropsDevices();
    void demoDialogOpensOnTheListedSpan();
    void showModeUsesTheShowsSpan();

private:
    std::unique_ptr<WarningGuard> warnings;
    RunningNetwork network;
};

void TestDetectionRange::cleanup()
{
    network.window.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    QVERIFY(!QApplication::overrideCursor());
}

void TestDetectionRange::narrowedRangeDropsDevices_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("closeBy");   // "OK", "close" (the window's button) or "escape"
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("start 5 by OK") << 5 << 10 << "OK" << QStringList{"7", "9"};
    QTest::newRow("end 8 by the close button") << 1 << 8 << "close" << QStringList{"3", "7"};
    QTest::newRow("4-8 by escape") << 4 << 8 << "escape" << QStringList{"7"};
    QTest::newRow("widened to 1-40") << 1 << 40 << "OK" << QStringList{"3", "7", "9"};
}

void TestDetectionRange::narrowedRangeDropsDevices()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, closeBy);
    QFETCH(QStringList, listed);

    SimulatedDongle dongle;
    for (quint8 unit : {3, 7, 9})
        dongle.AddDevice(unit);
    network.Start(&dongle);
    QVERIFY(network.up);
    Tarnwick &window = *network.window;
    QCOMPARE(Units(network.ListedRows()), QStringList({"3", "7", "9"}));

    bool sweepPaused = false;
    QString band;
    ModalDialogHelper dialogs;
    dialogs.Expect(Title, QStringLiteral("Set the range of detectable Unit Numbers."), [&](QWidget *dialog) {
        band = dialog->findChild<QWidget *>(QStringLiteral("detectedDevWidget"))->styleSheet();
        // A tick while the dialog is open sends an idle frame, no probe.
        // (The clear waits for the sweep's last probes to be heard; the
        // window's own poll timer may add idle frames of its own.)
        dongle.ClearTraffic();
        window.OnAutoSendTimer();
        dongle.WaitUntilAllRead();
        sweepPaused = dongle.Frames(0x5D).isEmpty() && !dongle.Frames(0x5E).isEmpty();

        dialog->findChild<QSlider *>(QStringLiteral("endSlider"))->setValue(end);
        dialog->findChild<QSlider *>(QStringLiteral("startSlider"))->setValue(start);
        if (closeBy == QLatin1String("close"))
            dialog->close();
        else if (closeBy == QLatin1String("escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            ModalDialogHelper::PressButton(dialog, QStringLiteral("OK"));
    });
    window.Form().unitNumberRangeButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(sweepPaused);
    // The band is drawn in the 900 MHz radio's blue (its alpha raised by
    // the night theme the window starts in).
    QVERIFY2(band.remove(QLatin1Char(' ')).startsWith(QStringLiteral("QWidget{background-color:rgba(100,170,255,")),
             qPrintable(band));

    QCOMPARE(window.Config().searchStart, quint32(start));
    QCOMPARE(window.Config().searchEnd, quint32(end));
    QCOMPARE(window.Form().rangeLabelLow->text(), QString::number(start));
    QCOMPARE(window.Form().rangeLabelHigh->text(), QString::number(end));
    QCOMPARE(Units(network.ListedRows()), listed);

    // Stored at once, and the sweep goes on from the bottom of the range.
    ConfigData saved;
    QVERIFY(ConfigManager().LoadConfig(saved));
    QCOMPARE(saved.searchStart, quint32(start));
    QCOMPARE(saved.searchEnd, quint32(end));
    QCOMPARE(window.ScanUnit(), start);
    dongle.ClearTraffic();
    window.OnAutoSendTimer();
    QVERIFY(dongle.WaitForFrames(1));
    const auto probes = dongle.Frames(0x5D);
    QVERIFY(!probes.isEmpty());
    QCOMPARE(int(quint8(probes.first().bytes.at(2))), start);
}

// The DEMO devices give the span; the dialog shows the stored range.
void TestDetectionRange::demoDialogOpensOnTheListedSpan()
{
    network.Start(nullptr);
    QVERIFY(network.up);
    Tarnwick &window = *network.window;
    const QStringList units = Units(network.ListedRows());
    QVERIFY(!units.isEmpty());
    const int lowest = units.first().toInt();
    int highest = lowest;
    for (const QString &unit : units)
        highest = qMax(highest, unit.toInt());

    ModalDialogHelper dialogs;
    dialogs.Expect(Title, QString(), [&](QWidget *dialog) {
        auto *range = static_cast<DeviceDetectionRangeDialog *>(dialog);
        QCOMPARE(range->GetRange(), qMakePair(1u, 10u));
        const QWidget *band = dialog->findChild<QWidget *>(QStringLiteral("detectedDevWidget"));
        QCOMPARE(band->x(), DeviceDetectionRangeDialog::BandX(lowest));
        QCOMPARE(band->x() + band->width() - 1, DeviceDetectionRangeDialog::BandX(highest));
        // Leaving the highest device out warns.
        dialog->findChild<QSlider *>(QStringLiteral("endSlider"))->setValue(highest - 1);
        QVERIFY(range->HasDeviceLimits());
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("warningLabel"))->isVisible());
        ModalDialogHelper::PressButton(dialog, QStringLiteral("OK"));
    });
    window.Form().unitNumberRangeButton->click();
    MODAL_DIALOGS_DONE(dialogs);
    QVERIFY(!Units(network.ListedRows()).contains(QString::number(highest)));
    window.OnShuttingDown();
}

// In show mode the band and the warning follow the show's devices; the
// devices the show does not expect leave the list too once the range no
// longer holds them.
void TestDetectionRange::showModeUsesTheShowsSpan()
{
    network.Start(nullptr);
    QVERIFY(network.up);
    Tarnwick &window = *network.window;
    QTemporaryDir folder;
    const QString name = QStringLiteral("Pair.VelkraDB");
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ShowInfo>\n<RadioType>VelkraDB</RadioType>\n"
               "<SubShows>\n<SubShow><SystemID>999</SystemID><Mask900Mhz>FFFFFFFFFFF7FFFF</Mask900Mhz><Devices>\n"
               "<Device><UnitNumber>1</UnitNumber><Name>One</Name><ProductType>3</ProductType></Device>\n"
               "<Device><UnitNumber>2</UnitNumber><Name>Two</Name><ProductType>4</ProductType></Device>\n"
               "</Devices></SubShow>\n</SubShows>\n</ShowInfo>\n");
    file.close();
    QVERIFY(window.LoadShow(folder.path(), name, true));
    for (int tick = 0; tick < 24; ++tick)
        window.OnAutoSendTimer();
    QStringList detected;
    for (int unit = 1; unit <= 10; ++unit) {
        if (window.DeviceEntry(unit).inUse)
            detected << QString::number(unit);
    }
    QVERIFY2(detected.size() > 2 && detected.contains(QStringLiteral("2")), qPrintable(detected.join(',')));

    ModalDialogHelper dialogs;
    dialogs.Expect(Title, QString(), [&](QWidget *dialog) {
        auto *range = static_cast<DeviceDetectionRangeDialog *>(dialog);
        const QWidget *band = dialog->findChild<QWidget *>(QStringLiteral("detectedDevWidget"));
        QCOMPARE(band->x(), DeviceDetectionRangeDialog::BandX(1));
        QCOMPARE(band->x() + band->width() - 1, DeviceDetectionRangeDialog::BandX(2));
        dialog->findChild<QSlider *>(QStringLiteral("endSlider"))->setValue(1);
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("warningLabel"))->text(),
                 QStringLiteral("The selected range is not sufficient to detect all Show devices."));
        dialog->findChild<QSlider *>(QStringLiteral("endSlider"))->setValue(2);
        QVERIFY(!range->HasDeviceLimits());
        ModalDialogHelper::PressButton(dialog, QStringLiteral("OK"));
    });
    window.Form().unitNumberRangeButton->click();
    MODAL_DIALOGS_DONE(dialogs);

    for (int unit = 3; unit <= 10; ++unit)
        QVERIFY2(!window.DeviceEntry(unit).inUse, qPrintable(QString::number(unit)));
    QVERIFY(window.DeviceEntry(2).inUse);
    QCOMPARE(window.DeviceEntry(2).show.name, QStringLiteral("Two"));
}

BRENNICK_GUI_TEST_MAIN(TestDetectionRange)
#include "tst_detectionrange.moc"
