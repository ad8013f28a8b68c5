// The sensor gauges on the main form: a value's bar, colour and labels, and
// the reads of the selected device's sensors over a simulated dongle (the
// set-up after a device read, the round robin of the poll, devices without
// sensors).

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include <memory>

#include "communicationsmanager.h"
#include "formfixture.h"
#include "guitestmain.h"
#include "sensorgaugeset.h"
#include "sensorpaintwidget.h"
#include "simulateddongle.h"
#include "standinsensorgaugehost.h"
#include "tarnwickform.h"

using Form = FormFixture<Ui_TarnwickClass>;

namespace {
// Address of the one simulated device: init adds it to the dongle and makes it the host's selected
// unit, and ReportSensors and the fault injections all target it.
constexpr quint8 Unit = 5;

// The sensor requests the dongle saw, as their selector bytes in hex
// ("30" is the range low of sensor 0), in order.
QString SensorRequests(const SimulatedDongle &dongle)
{
    // Keeps only the recorded frames of type 0x5C whose byte 4 is 0x10, and writes byte 3 of each
    // as two hex digits. Reading sensor 0's range, for example, gives "30 40"; with no such frames
    // the result is the empty string.
    QStringList selectors;
    for (const auto &frame : dongle.Frames(0x5C)) {
        if (quint8(frame.bytes.at(4)) == 0x10)
            selectors.append(QString::asprintf("%02X", quint8(frame.bytes.at(3))));
    }
    return selectors.join(QLatin1Char(' '));
}

// Leaves the alpha out, so the expected colours in the data tables are compared by channel only;
// QColor(255, 127, 0) gives "255,127,0".
QString Rgb(const QColor &colour)
{
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}
} // namespace

// Each test function runs on a new dongle, port, host, form and gauge set built by init and torn
// down by cleanup, so no traffic or gauge state carries over from one test to the next.
class TestSensorGauge : public QObject
{
    Q_OBJECT

    std::unique_ptr<WarningGuard> guard;
    // The gauges hold references to the host and to form->ui, and the host holds one to comm, so
    // these members must outlive gauges; cleanup resets them in that reverse order.
    std::unique_ptr<SimulatedDongle> dongle;
    std::unique_ptr<CommunicationsManager> comm;
    std::unique_ptr<StandInSensorGaugeHost> host;
    std::unique_ptr<Form> form;
    std::unique_ptr<SensorGaugeSet> gauges;

    // The device reports these sensors, each with range 0-1000.
    void ReportSensors(const QList<int> &sensors)
    {
        for (int sensor : sensors) {
            dongle->SetSensor(Unit, quint8(0x30 + sensor), 1, 0);
            dongle->SetSensor(Unit, quint8(0x40 + sensor), 1, 1000);
        }
    }

    // Sets every gauge, not just the listed ones, so a gauge that starts switched on is switched
    // off unless it appears in the list.
    void SwitchOnOnly(const QList<int> &sensors)
    {
        for (int i = 0; i < gauges->Count(); ++i)
            gauges->Gauge(i).SetSensorEnabled(sensors.contains(i));
    }

private slots:
    void init()
    {
        // The guard is created first so that warnings raised while building the dongle, port and
        // form are also counted.
        guard = std::make_unique<WarningGuard>();
        dongle = std::make_unique<SimulatedDongle>();
        dongle->AddDevice(Unit);
        comm = std::make_unique<CommunicationsManager>();
        // The host is built over the port's manager, so a failed open stops the test here before
        // any gauge is made.
        QVERIFY(comm->OpenPort(dongle->PortName(), 115200));
        host = std::make_unique<StandInSensorGaugeHost>(*comm);
        host->selectedUnit = Unit;
        form = std::make_unique<Form>();
        gauges = std::make_unique<SensorGaugeSet>(*host, form->ui);
    }

    // Tears down in the reverse order of the references between the fixtures.
    void cleanup()
    {
        gauges.reset();
        form.reset();
        host.reset();
        comm.reset();
        dongle.reset();
        // Checked only after every fixture is gone, so warnings printed during destruction also
        // fail the test.
        QCOMPARE(guard->Messages(), QStringList());
        guard.reset();
    }

    // Label positions follow the form: the voltage bar is 44 high, the
    // current bars 38, the value labels 11; a label rises by
    // (bar height - label height + 4) x fraction from its bottom place.
    void valueOnGauge_data()
    {
        // The labelY column follows the formula above: for the voltage bar 44 - 11 + 4 = 37, so
        // the label sits at 53 at the low end, and at half range it rises 37 x 0.5 = 18.5, cut to
        // 18, giving 35. For a current bar 38 - 11 + 4 = 31, so 47 when empty and 47 - 27 = 20 at
        // 90 % (27.9 cut to 27).
        QTest::addColumn<int>("gauge");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("minText");
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<QString>("rgb");
        QTest::addColumn<bool>("redText");
        QTest::addColumn<int>("barValue");
        QTest::addColumn<int>("labelY");

        // The value text and the range labels show tenths with the unit appended; 500 reads
        // "50.0V", and the range labels 0 and 1000 read "0" and "100" with no decimal.
        QTest::newRow("voltage at half range: green") << 0 << 0 << 1000 << 500 << true << "50.0V" << "0" << "100"
                                                      << "0,255,0" << false << 500 << 35;
        // 399 of 400 is 99.75 %; 37 x 0.9975 = 36.9, cut to 36, so the label lands at 53 - 36 =
        // 17.
        QTest::newRow("voltage at 99.75 %: between yellow and red, red text")
            << 0 << 0 << 400 << 399 << true << "39.9V" << "0" << "40" << "255,127,0" << true << 399 << 17;
        // A value exactly at the low end shows red with red text, while a value below it (the row
        // further down) shows green.
        QTest::newRow("voltage at the low end: red") << 0 << 100 << 500 << 100 << true << "10.0V" << "10" << "50"
                                                     << "255,0,0" << true << 100 << 53;
        QTest::newRow("temperature 23.7 in Celsius") << 1 << 0 << 1000 << 237 << true << "23.7" << "0" << "100"
                                                     << "0,100,255" << false << 237 << 45;
        // 23.7 C x 9 / 5 + 32 = 74.66, which appears as "74.6": the tenth is cut off, not rounded.
        // The range labels become 32 and 212.
        QTest::newRow("temperature 23.7 in Fahrenheit") << 1 << 0 << 1000 << 237 << false << "74.6" << "32"
                                                        << "212" << "0,100,255" << false << 237 << 45;
        QTest::newRow("current at 90 %: yellow, black text") << 2 << 0 << 1000 << 900 << true << "90.0A" << "0"
                                                             << "100" << "255,255,0" << false << 900 << 20;
        QTest::newRow("current at 95 %: orange, red text") << 2 << 0 << 1000 << 950 << true << "95.0A" << "0"
                                                           << "100" << "255,127,0" << true << 950 << 18;
        // 1200 is past the high end: the text still shows 120.0A, but the bar stops at its maximum
        // of 1000 and the label at the top place, 47 - 31 = 16.
        QTest::newRow("above the high end: full, text as read") << 2 << 0 << 1000 << 1200 << true << "120.0A"
                                                                << "0" << "100" << "255,0,0" << true << 1000 << 16;
        // 50 is below the low end of 100: the bar rests at its minimum, 100, and the label at its
        // bottom place, 47.
        QTest::newRow("below the low end: empty, not full") << 2 << 100 << 1000 << 50 << true << "5.0A" << "10"
                                                            << "100" << "0,255,0" << false << 100 << 47;
        // With both ends equal, or with the high end below the low end, the bar reads 0 and its
        // maximum is kept above its minimum. The value text and range labels still show the raw
        // numbers.
        QTest::newRow("empty range: bar at 0") << 2 << 500 << 500 << 500 << true << "50.0A" << "50" << "50"
                                               << "0,255,0" << false << 0 << 47;
        QTest::newRow("high end below the low end: bar at 0") << 2 << 800 << 200 << 900 << true << "90.0A" << "80"
                                                              << "20" << "0,255,0" << false << 0 << 47;
        // The output gauge has no range labels. 40 of 100 is 40 %, and 31 x 0.4 = 12.4, cut to 12,
        // so the label sits at 47 - 12 = 35.
        QTest::newRow("output gauge without range labels") << 3 << 0 << 100 << 40 << true << "4.0A" << "" << ""
                                                           << "0,255,0" << false << 40 << 35;
    }
    void valueOnGauge()
    {
        QFETCH(int, gauge);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, value);
        QFETCH(bool, celsius);
        QFETCH(QString, text);
        QFETCH(QString, minText);
        QFETCH(QString, maxText);
        QFETCH(QString, rgb);
        QFETCH(bool, redText);
        QFETCH(int, barValue);
        QFETCH(int, labelY);

        SensorGauge &g = gauges->Gauge(gauge);
        QWidget *area = g.Container();
        // Each gauge container holds one progress bar. The names of its labels come from the bar's
        // object name, with "ProgressBar" replaced by each suffix.
        auto *bar = area->findChild<QProgressBar *>();
        QList<QLabel *> labels;
        for (const char *suffix : {"MinLabel", "MaxLabel", "NowLabel"})
            labels.append(area->findChild<QLabel *>(bar->objectName().replace(QLatin1String("ProgressBar"),
                                                                                QLatin1String(suffix))));
        // A gauge without range labels leaves null entries for min and max, which is why those are
        // compared only when labels.at(0) was found. The value label itself is required.
        QLabel *valueLabel = labels.at(2);
        QVERIFY(valueLabel);

        // Setting a range shows the gauge area but keeps the value label hidden until a value
        // arrives.
        g.SetRange(true, quint16(low), quint16(high));
        QVERIFY(!area->isHidden());
        QVERIFY(valueLabel->isHidden());
        g.SetValue(quint16(value));
        // The switch relabels what is already shown.
        if (!celsius)
            gauges->SelectCelsius(false);

        // The vertical place is checked after the value only. Switching units rewrites the text,
        // not the position.
        QCOMPARE(valueLabel->text(), text);
        QVERIFY(!valueLabel->isHidden());
        QCOMPARE(valueLabel->y(), labelY);
        if (labels.at(0)) {
            QCOMPARE(labels.at(0)->text(), minText);
            QCOMPARE(labels.at(1)->text(), maxText);
        }
        QCOMPARE(bar->value(), barValue);
        QVERIFY2(bar->maximum() > bar->minimum(), "equal ends draw a busy indicator");
        QCOMPARE(Rgb(g.CurrentColour()), rgb);
        // The expected bar style sheet is rebuilt from the rgb column, so the chunk colour must
        // equal CurrentColour. The disabled chunk is a fixed grey.
        const QStringList channels = rgb.split(QLatin1Char(','));
        QCOMPARE(bar->styleSheet(), QStringLiteral("QProgressBar::chunk {background-color: rgb(%1, %2, %3);} "
                                                   "QProgressBar::chunk:disabled {background-color: rgb(192, 192, "
                                                   "192);}")
                                        .arg(channels.at(0), channels.at(1), channels.at(2)));
        // Red text takes a reddish disabled colour and black text a light grey one.
        // nightValueLabel checks how the black sheet changes by night.
        QCOMPARE(valueLabel->styleSheet(),
                 redText ? QStringLiteral("QLabel {color: red;} QLabel:disabled{color: rgb(176,160,160);}")
                         : QStringLiteral("QLabel {color: black;} QLabel:disabled{color: rgb(208,208,208);}"));
    }

    // By night the black value text is rewritten; the red text stays red.
    void nightValueLabel_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("sheet");

        QTest::newRow("black text") << 500 << "QLabel {color: white;} QLabel:disabled{color: rgb(109,109,109);}";
        QTest::newRow("red text") << 1000 << "QLabel {color: red;} QLabel:disabled{color: rgb(176,160,160);}";
    }
    void nightValueLabel()
    {
        QFETCH(int, value);
        QFETCH(QString, sheet);
        // Night is set before the value is written, because SetValue is what writes the label's
        // sheet. A full-range 1000 gives red text, as in valueOnGauge.
        host->night = true;
        SensorGauge &current = gauges->Gauge(SensorGaugeSet::TotalCurrent);
        current.SetRange(true, 0, 1000);
        current.SetValue(quint16(value));
        QCOMPARE(form->ui.currentTotalNowLabel->styleSheet(), sheet);
    }

    void setUpAndRoundRobin_data()
    {
        // In setUpRequests every sensor's range low (3n) is read. The range high (4n) is read only
        // for a reported sensor. The first gauge that is switched on and available then gets a
        // value read: n, then 1n and 2n.
        QTest::addColumn<QList<int>>("reported");
        QTest::addColumn<QList<int>>("switchedOn");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QString>("setUpRequests");
        QTest::addColumn<QString>("pollResults"); // one character per tick
        QTest::addColumn<QString>("pollRequests");

        // Only gauge 0 is on, so each of the three ticks reads 00 10 20 again. Sensors 3 to 8 are
        // not reported, so they show only their 3n read.
        QTest::newRow("voltage only, as at start")
            << QList<int>{0, 1, 2} << QList<int>{0} << false
            << "30 40 31 41 32 42 33 34 35 36 37 38 00 10 20" << "111" << "00 10 20 00 10 20 00 10 20";
        // The ticks go 0, 2, 5 and then wrap back to 0. The first poll repeats the gauge already
        // read by the set-up.
        QTest::newRow("three switched on: one per tick in gauge order")
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{0, 2, 5} << false
            << "30 40 31 41 32 42 33 43 34 44 35 45 36 46 37 47 38 48 00 10 20 02 12 22 05 15 25" << "1111"
            << "00 10 20 02 12 22 05 15 25 00 10 20";
        // Gauge 4 is switched on but was never reported, so it is skipped, and every tick reads
        // gauge 1.
        QTest::newRow("switched on but not reported: skipped")
            << QList<int>{0, 1, 2, 3} << QList<int>{1, 4} << false
            << "30 40 31 41 32 42 33 43 34 35 36 37 38 01 11 21" << "11" << "01 11 21 01 11 21";
        // With the clear check box ticked, the two reads after the value use selectors 5n and 6n
        // instead of 1n and 2n.
        QTest::newRow("clearing low and high reads")
            << QList<int>{0} << QList<int>{0} << true << "30 40 31 32 33 34 35 36 37 38 00 50 60" << "11"
            << "00 50 60 00 50 60";
        // The set-up still succeeds and still reads all the ranges, but no value is read. Every
        // poll returns false and sends nothing.
        QTest::newRow("every gauge switched off: nothing sent")
            << QList<int>{0, 1} << QList<int>{} << false << "30 40 31 41 32 33 34 35 36 37 38" << "00" << "";
    }
    void setUpAndRoundRobin()
    {
        QFETCH(QList<int>, reported);
        QFETCH(QList<int>, switchedOn);
        QFETCH(bool, clear);
        QFETCH(QString, setUpRequests);
        QFETCH(QString, pollResults);
        QFETCH(QString, pollRequests);
        ReportSensors(reported);
        SwitchOnOnly(switchedOn);
        form->ui.clearCheckBox->setChecked(clear);
        // The panel is hidden beforehand so that the check below shows the set-up itself revealing
        // it.
        form->ui.sensorWidget->hide();

        QVERIFY(gauges->SetUpForSelectedDevice(0));
        QCOMPARE(SensorRequests(*dongle), setUpRequests);
        QVERIFY(!form->ui.sensorWidget->isHidden());
        for (int i = 0; i < gauges->Count(); ++i)
            QCOMPARE(gauges->Gauge(i).IsAvailable(), reported.contains(i));

        // Clearing the traffic separates the poll's requests from the set-up's in the second
        // comparison.
        dongle->ClearTraffic();
        QString results;
        for (int tick = 0; tick < pollResults.size(); ++tick)
            results += gauges->PollSelectedDeviceGauge() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(results, pollResults);
        QCOMPARE(SensorRequests(*dongle), pollRequests);
    }

    // A read that fails keeps the gauge's turn; the set-up starts the round
    // robin again at the first gauge.
    void failedReadKeepsTheTurn()
    {
        ReportSensors({0, 1, 2});
        SwitchOnOnly({0, 1, 2});
        QVERIFY(gauges->SetUpForSelectedDevice(0));
        QVERIFY(gauges->PollSelectedDeviceGauge());
        dongle->ClearTraffic();

        // The fault spoils only the first sensor request after it, as the next poll succeeds. That
        // failed request is the only frame the first poll sends ("01").
        dongle->InjectFault(SimulatedDongle::Request::Sensor, Unit, SimulatedDongle::Fault::WrongChecksum);
        QVERIFY(!gauges->PollSelectedDeviceGauge());
        // The retry asks gauge 1 again instead of moving on to gauge 2.
        QVERIFY(gauges->PollSelectedDeviceGauge());
        QCOMPARE(SensorRequests(*dongle), QStringLiteral("01 01 11 21"));

        // After a fresh set-up, the first poll starts again at gauge 0, even though gauge 1 had
        // been read last.
        QVERIFY(gauges->SetUpForSelectedDevice(0));
        dongle->ClearTraffic();
        QVERIFY(gauges->PollSelectedDeviceGauge());
        QCOMPARE(SensorRequests(*dongle), QStringLiteral("00 10 20"));
    }

    // A failed range read fails the set-up; that gauge is left as it was and
    // the other ranges are still read, but no value is.
    void setUpFailsWhenARangeReadFails()
    {
        ReportSensors({0, 1});
        SwitchOnOnly({0, 1});
        QVERIFY(gauges->SetUpForSelectedDevice(0));
        dongle->ClearTraffic();
        dongle->SetSensor(Unit, 0x31, 0, 0); // sensor 1 is gone

        // The fault hits the first request, 30. So sensor 0's range is not re-read, there is no
        // 40, and gauge 0 keeps the availability it had from the first set-up.
        dongle->InjectFault(SimulatedDongle::Request::Sensor, Unit, SimulatedDongle::Fault::WrongChecksum);
        QVERIFY(!gauges->SetUpForSelectedDevice(0));
        // 31 now answers as not reported, and 32 to 38 never were, so no 4n read follows. The
        // value read (00 10 20) is skipped because the set-up failed.
        QCOMPARE(SensorRequests(*dongle), QStringLiteral("30 31 32 33 34 35 36 37 38"));
        QVERIFY(gauges->Gauge(0).IsAvailable());
        QVERIFY(!gauges->Gauge(1).IsAvailable());
    }

    // The poll reads the value, then the lowest and highest values the
    // device reports, which set the overlay's markers as fractions of the
    // range.
    void pollMovesValueAndMarkers_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<double>("lowMarker");
        QTest::addColumn<double>("highMarker");

        // Each marker is the fraction of the range: (200 - 100) / (500 - 100) = 0.25 and (400 -
        // 100) / 400 = 0.75.
        QTest::newRow("inside the range") << 100 << 500 << 200 << 400 << 0.25 << 0.75;
        // (50 - 100) / 400 = -0.125 is clamped to 0, and (600 - 100) / 400 = 1.25 is clamped to 1.
        QTest::newRow("beyond both ends: clamped") << 100 << 500 << 50 << 600 << 0.0 << 1.0;
        // With an empty or reversed range both markers fall to 0 instead of being divided by zero
        // or a negative span.
        QTest::newRow("empty range") << 300 << 300 << 200 << 400 << 0.0 << 0.0;
        QTest::newRow("high end below the low end") << 500 << 100 << 200 << 400 << 0.0 << 0.0;
    }
    void pollMovesValueAndMarkers()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(double, lowMarker);
        QFETCH(double, highMarker);
        dongle->SetSensor(Unit, 0x30, 1, quint16(low));
        dongle->SetSensor(Unit, 0x40, 1, quint16(high));
        // The value read is 300, shown as 30.0V. The lowest and highest reads (1n and 2n) come
        // after it in the same poll.
        dongle->SetSensor(Unit, 0x00, 1, 300);
        dongle->SetSensor(Unit, 0x10, 1, quint16(lowest));
        dongle->SetSensor(Unit, 0x20, 1, quint16(highest));
        QVERIFY(gauges->SetUpForSelectedDevice(0));
        SensorGauge &voltage = gauges->Gauge(SensorGaugeSet::Voltage);
        // The markers are preset to 0.5 so that rows expecting 0 show the poll really moved them.
        voltage.Overlay()->SetMarkers(0.5, 0.5);

        QVERIFY(gauges->PollSelectedDeviceGauge());
        QCOMPARE(form->ui.batteryNowLabel->text(), QStringLiteral("30.0V"));
        QCOMPARE(voltage.Overlay()->LowMarker(), lowMarker);
        QCOMPARE(voltage.Overlay()->HighMarker(), highMarker);
        // The overlay takes the bar's current colour on each poll.
        QCOMPARE(voltage.Overlay()->Colour(), voltage.CurrentColour());
    }

    // The overlay over the 12 x 44 voltage bar is 14 x 44; a marker at
    // fraction f lies on row int((1 - f) x 43 + 0.99). The low marker takes
    // the complement of the bar's colour unless it sits on the bottom row or
    // on the high marker.
    void overlayDrawsMarkers_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("lowRow");
        QTest::addColumn<int>("highRow");
        QTest::addColumn<QColor>("lowColour");

        const QColor grey(32, 32, 32, 224);
        // Row for 0.25: 0.75 x 43 + 0.99 = 33.24, giving 33. Row for 0.75: 0.25 x 43 + 0.99 =
        // 11.74, giving 11. The low marker takes 255,0,255, the complement of the green set below,
        // at alpha 240.
        QTest::newRow("apart") << 0.25 << 0.75 << 33 << 11 << QColor(255, 0, 255, 240);
        // Row for 0: 43 + 0.99, giving 43, the bottom row, so the low marker is drawn in the high
        // marker's grey.
        QTest::newRow("low at the bottom") << 0.0 << 0.75 << 43 << 11 << grey;
        // Row for 0.5: 21.5 + 0.99 = 22.49, giving 22 for both markers.
        QTest::newRow("on the same row") << 0.5 << 0.5 << 22 << 22 << grey;
    }
    void overlayDrawsMarkers()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, lowRow);
        QFETCH(int, highRow);
        QFETCH(QColor, lowColour);
        SensorPaintWidget *overlay = gauges->Gauge(SensorGaugeSet::Voltage).Overlay();
        // The overlay stands 14 wide beside the 12-wide bar, at the same height of 44.
        QCOMPARE(overlay->geometry(), QRect(23, 19, 14, 44));
        overlay->SetColour(QColor(0, 255, 0));
        overlay->SetMarkers(low, high);

        // Rendering into a transparent ARGB32 image lets the test read each marker's alpha, and
        // shows the rows without markers as fully transparent.
        QImage image(overlay->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        overlay->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Near: the pixmap keeps premultiplied colours.
        const auto near = [](const QColor &a, const QColor &b) {
            return a.alpha() == b.alpha() && qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1
                   && qAbs(a.blue() - b.blue()) <= 1;
        };
        const int right = overlay->width() - 1;
        // The high marker has a black pixel at the right edge and the low marker one at the left
        // edge, so each marker's end is checked on its own side.
        QVERIFY(near(image.pixelColor(right, highRow), Qt::black));
        QVERIFY(near(image.pixelColor(0, lowRow), Qt::black));
        if (lowRow != highRow) {
            // Column 5 lies inside the marker lines, away from the black end pixels.
            QVERIFY(near(image.pixelColor(5, lowRow), lowColour));
            QVERIFY(near(image.pixelColor(5, highRow), QColor(32, 32, 32, 224)));
        } else {
            // Drawn over the high marker: the same grey, more opaque.
            QColor both = image.pixelColor(5, lowRow);
            // The low marker is painted over the high one, so the two alphas stack above 224. Once
            // the alpha is reset, the colour must still be the grey.
            QVERIFY(both.alpha() > 224);
            both.setAlpha(lowColour.alpha());
            QVERIFY(near(both, lowColour));
        }
        // No other row may have anything drawn in column 5.
        for (int row = 0; row < overlay->height(); ++row) {
            if (row != lowRow && row != highRow)
                QCOMPARE(image.pixelColor(5, row).alpha(), 0);
        }
    }

    // The poll never asks a device without sensors, nor any device while
    // none is selected; a set-up for such a device sends nothing, hides the
    // panel and leaves no gauge of the previous device available.
    void neverPolledWithoutSensors_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("setUp");

        // All three rows leave the device selected and change only the firmware level. A set-up
        // then empties the gauges and hides the panel but still returns true.
        QTest::newRow("level 15, set up") << 15 << int(Unit) << true;
        // Without a new set-up, the gauges left available by the previous device are still not
        // polled.
        QTest::newRow("level 15, previous device's gauges left") << 15 << int(Unit) << false;
        QTest::newRow("legacy firmware, set up") << 0 << int(Unit) << true;
        // Unit 0 means no device is selected, so even level 17 sends nothing.
        QTest::newRow("no device selected") << 17 << 0 << false;
    }
    void neverPolledWithoutSensors()
    {
        QFETCH(int, level);
        QFETCH(int, unit);
        QFETCH(bool, setUp);
        ReportSensors({0, 1, 2, 3, 4, 5, 6, 7, 8});
        SwitchOnOnly({0, 1, 2, 3, 4, 5, 6, 7, 8});
        // The first set-up makes every gauge available, so any silence afterwards comes from the
        // level or unit change, not from a lack of gauges.
        QVERIFY(gauges->SetUpForSelectedDevice(0));
        dongle->ClearTraffic();

        host->firmwareLevel = level;
        host->selectedUnit = unit;
        if (setUp) {
            QVERIFY(gauges->SetUpForSelectedDevice(0));
            QVERIFY(form->ui.sensorWidget->isHidden());
            for (int i = 0; i < gauges->Count(); ++i)
                QVERIFY(!gauges->Gauge(i).IsAvailable());
        }
        // Three ticks are enough to cover a round robin that would otherwise have sent a request
        // on each tick.
        for (int tick = 0; tick < 3; ++tick)
            QVERIFY(!gauges->PollSelectedDeviceGauge());
        QCOMPARE(SensorRequests(*dongle), QString());
    }

    // A click switches the gauge under it; a second click switches it back.
    void toggleByClick_data()
    {
        // The points are in the sensor panel's coordinates, not the gauge's own.
        QTest::addColumn<QPoint>("point"); // in the sensor panel
        QTest::addColumn<int>("gauge");    // -1: none

        QTest::newRow("voltage") << QPoint(120, 30) << 0;
        QTest::newRow("temperature") << QPoint(200, 70) << 1;
        QTest::newRow("output F") << QPoint(640, 40) << 8;
        // A click on the clear check box hits no gauge: ToggleGaugeAt returns false and every
        // gauge keeps its state.
        QTest::newRow("clear check box") << QPoint(40, 40) << -1;
    }
    void toggleByClick()
    {
        QFETCH(QPoint, point);
        QFETCH(int, gauge);
        QVector<bool> before;
        for (int i = 0; i < gauges->Count(); ++i)
            before.append(gauges->Gauge(i).IsSensorEnabled());

        // The return value tells whether a gauge was hit. Only the gauge under the point changes,
        // and every gauge's tooltip names the action a further click would take.
        QCOMPARE(gauges->ToggleGaugeAt(point), gauge >= 0);
        for (int i = 0; i < gauges->Count(); ++i) {
            const bool on = gauges->Gauge(i).IsSensorEnabled();
            QCOMPARE(on, i == gauge ? !before[i] : before[i]);
            QCOMPARE(gauges->Gauge(i).Container()->toolTip(),
                     on ? QStringLiteral("Click to switch\nsensor OFF") : QStringLiteral("Click to switch\nsensor ON"));
        }
        // Toggling the same point again must restore the states recorded before the first click.
        gauges->ToggleGaugeAt(point);
        for (int i = 0; i < gauges->Count(); ++i)
            QCOMPARE(gauges->Gauge(i).IsSensorEnabled(), before[i]);
    }

    // The first two output gauges carry three outputs each on the six-channel
    // dimmers, also under their newer model codes.
    void outputLabelsFollowModel_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<bool>("sixChannels");

        QTest::newRow("25") << 25 << true;
        QTest::newRow("26") << 26 << true;
        QTest::newRow("85, remapped to 26") << 85 << true;
        QTest::newRow("86, remapped to 25") << 86 << true;
        QTest::newRow("117, remapped to 26") << 117 << true;
        QTest::newRow("5, Lumbra4") << 5 << false;
        QTest::newRow("24") << 24 << false;
        QTest::newRow("105, remapped to nothing") << 105 << false;
        QTest::newRow("0") << 0 << false;
    }
    void outputLabelsFollowModel()
    {
        QFETCH(int, modelCode);
        QFETCH(bool, sixChannels);
        // Both labels are preset to "?" so that the test sees the set-up rewrite them for every
        // model code, including the ones that get the plain DimA and DimB names.
        form->ui.currentDimA_Label->setText(QStringLiteral("?"));
        form->ui.currentDimB_Label->setText(QStringLiteral("?"));
        // The set-up succeeds whatever the model code; the code only chooses the names of the
        // first two output gauges.
        QVERIFY(gauges->SetUpForSelectedDevice(modelCode));
        QCOMPARE(form->ui.currentDimA_Label->text(), sixChannels ? QStringLiteral("DimABC") : QStringLiteral("DimA"));
        QCOMPARE(form->ui.currentDimB_Label->text(), sixChannels ? QStringLiteral("DimDEF") : QStringLiteral("DimB"));
    }
};

BRENNICK_GUI_TEST_MAIN(TestSensorGauge)
#include "tst_sensorgauge.moc"
