// The level formats of the transmitter's level boxes: every level survives
// the trip through a box's text in decimal and hexadecimal, every percentage
// survives the trip to a level and back, every level shows the percentage it
// rounds to, and a double-click in a box toggles it between 0 and its top.

#include <QLineEdit>

#include "extremespinbox.h"
#include "guitestmain.h"
#include "levelformat.h"

// Lets LevelFormat travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(LevelFormat)

namespace {

QLineEdit *Editor(ExtremeSpinBox &box)
{
    // QAbstractSpinBox names its inner line edit qt_spinbox_lineedit.
    return box.findChild<QLineEdit *>(QStringLiteral("qt_spinbox_lineedit"));
}

// Types text into the box's editor and lets the box read it.
int ReadBack(ExtremeSpinBox &box, const QString &text)
{
    Editor(box)->setText(text);
    // Makes the box parse the editor's text now rather than when editing finishes.
    box.interpretText();
    return box.value();
}

} // namespace

class TestLevelFormat : public QObject
{
    Q_OBJECT

private slots:
    void everyLevelRoundTripsThroughTheText_data();
    void everyLevelRoundTripsThroughTheText();
    void hexAcceptsEitherCase();
    void everyPercentageRoundTrips();
    void everyLevelShowsThePercentItRoundsTo();
    void percentSpotValues_data();
    void percentSpotValues();
    void switchingToPercentClampsTheBox();
    void codes_data();
    void codes();
    void doubleClickToggles_data();
    void doubleClickToggles();
};

void TestLevelFormat::everyLevelRoundTripsThroughTheText_data()
{
    QTest::addColumn<LevelFormat>("format");
    QTest::addColumn<int>("spotLevel");
    QTest::addColumn<QString>("spotText");
    // Hexadecimal text is lower case with a 0x prefix, so level 10 shows as 0xa.
    QTest::newRow("decimal") << LevelFormat::Decimal() << 200 << "200";
    QTest::newRow("hex") << LevelFormat::Hex() << 10 << "0xa";
}

void TestLevelFormat::everyLevelRoundTripsThroughTheText()
{
    QFETCH(LevelFormat, format);
    QFETCH(int, spotLevel);
    QFETCH(QString, spotText);

    WarningGuard guard;
    ExtremeSpinBox box;
    format.ApplyTo(&box);
    for (int level = 0; level <= 255; ++level) {
        // BoxValue maps the level onto the box's scale, and Level maps it back.
        box.setValue(LevelFormat::BoxValue(level, box.maximum()));
        const QString text = box.text();
        if (level == spotLevel)
            QCOMPARE(text, spotText);
        // Moves the box off the value first, so that ReadBack must really parse the text to pass;
        // level 0 moves to 1 instead.
        box.setValue(level == 0 ? 1 : 0);
        QCOMPARE(LevelFormat::Level(ReadBack(box, text), box.maximum()), level);
    }
    // A format whose text the box cannot parse would show up here as a Qt warning.
    QVERIFY2(guard.Messages().isEmpty(), qPrintable(guard.Messages().join('\n')));
}

void TestLevelFormat::hexAcceptsEitherCase()
{
    ExtremeSpinBox box;
    LevelFormat::Hex().ApplyTo(&box);
    box.setValue(255);
    QCOMPARE(box.text(), QStringLiteral("0xff"));
    box.setValue(0);
    // Zero keeps the prefix and shows as 0x0, not as a bare 0.
    QCOMPARE(box.text(), QStringLiteral("0x0"));
    QCOMPARE(ReadBack(box, QStringLiteral("0xC8")), 200);
    QCOMPARE(ReadBack(box, QStringLiteral("0xc9")), 201);
}

void TestLevelFormat::everyPercentageRoundTrips()
{
    ExtremeSpinBox box;
    LevelFormat::Percent().ApplyTo(&box);
    for (int percent = 0; percent <= 100; ++percent) {
        // Each percentage maps to a level in 0 to 255, and BoxValue then gives back the same
        // percentage in the box.
        const int level = LevelFormat::Level(percent, box.maximum());
        QVERIFY(level >= 0 && level <= 255);
        box.setValue(LevelFormat::BoxValue(level, box.maximum()));
        QCOMPARE(box.value(), percent);
        QCOMPARE(box.text(), QStringLiteral("%1%").arg(percent));
        // As above: the box leaves the percentage before reading it back, so the read must change
        // the value.
        box.setValue(percent == 0 ? 1 : 0);
        QCOMPARE(ReadBack(box, QStringLiteral("%1%").arg(percent)), percent);
    }
}

void TestLevelFormat::everyLevelShowsThePercentItRoundsTo()
{
    // level * 100 / 255 never falls on a half, so rounding it in integers is exact.
    for (int level = 0; level <= 255; ++level)
        QCOMPARE(LevelFormat::BoxValue(level, 100), (200 * level + 255) / 510);
}

void TestLevelFormat::percentSpotValues_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("level");
    // 50 and 90 percent land just below the half in double precision.
    QTest::newRow("1%") << 1 << 3;
    // For example 1% is 2.55, which rounds to 3, and 100% is exactly 255.
    QTest::newRow("50%") << 50 << 127;
    QTest::newRow("90%") << 90 << 229;
    QTest::newRow("99%") << 99 << 252;
    QTest::newRow("100%") << 100 << 255;
}

void TestLevelFormat::percentSpotValues()
{
    QFETCH(int, percent);
    QFETCH(int, level);
    QCOMPARE(LevelFormat::Level(percent, 100), level);
}

void TestLevelFormat::switchingToPercentClampsTheBox()
{
    ExtremeSpinBox box;
    LevelFormat::Decimal().ApplyTo(&box);
    box.setValue(255);
    // The percent box tops out at 100, so a box at 255 ends at 100 (also what 255 converts to).
    LevelFormat::Percent().ApplyTo(&box);
    QCOMPARE(box.value(), 100);
    QCOMPARE(box.text(), QStringLiteral("100%"));
}

void TestLevelFormat::codes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("base");
    QTest::newRow("0 decimal") << 0 << 255 << 10;
    QTest::newRow("1 hex") << 1 << 255 << 16;
    // Code 0 is decimal and 1 is hexadecimal; codes 2, 3 and 255 all give percent.
    QTest::newRow("2 percent") << 2 << 100 << 10;
    QTest::newRow("3 percent") << 3 << 100 << 10;
    QTest::newRow("255 percent") << 255 << 100 << 10;
}

void TestLevelFormat::codes()
{
    QFETCH(int, code);
    QFETCH(int, maximum);
    QFETCH(int, base);
    const LevelFormat format = LevelFormat::FromCode(code);
    QCOMPARE(format.maximum, maximum);
    QCOMPARE(format.base, base);
}

void TestLevelFormat::doubleClickToggles_data()
{
    QTest::addColumn<LevelFormat>("format");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("text");
    // A box at 0 goes to its top; any other value, even 1, goes to 0.
    QTest::newRow("decimal 0") << LevelFormat::Decimal() << 0 << 255 << "255";
    QTest::newRow("decimal 1") << LevelFormat::Decimal() << 1 << 0 << "0";
    QTest::newRow("hex 0") << LevelFormat::Hex() << 0 << 255 << "0xff";
    QTest::newRow("hex 200") << LevelFormat::Hex() << 200 << 0 << "0x0";
    QTest::newRow("percent 0") << LevelFormat::Percent() << 0 << 100 << "100%";
    QTest::newRow("percent 100") << LevelFormat::Percent() << 100 << 0 << "0%";
}

void TestLevelFormat::doubleClickToggles()
{
    QFETCH(LevelFormat, format);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, text);

    ExtremeSpinBox box;
    format.ApplyTo(&box);
    box.setValue(before);
    int finished = 0;
    connect(&box, &QAbstractSpinBox::editingFinished, this, [&finished] { ++finished; });
    // The double-click needs a shown, exposed window to reach the editor.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseDClick(Editor(box), Qt::LeftButton);
    QCOMPARE(box.value(), after);
    QCOMPARE(box.text(), text);
    // The fader follows only when the edit finishes.
    QCOMPARE(finished, 0);
}

BRENNICK_GUI_TEST_MAIN(TestLevelFormat)
#include "tst_levelformat.moc"
