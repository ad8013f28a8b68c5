// The transmitter window's themes: each show takes the main window's theme,
// a switch to night and back gives every widget the rules of its form sheet
// again, the level bars and the override button follow the theme, the fader
// board carries its texture, and both themes paint both tabs without a Qt
// warning. Levels and the override state are untouched by a theme change.

#include <QHash>
#include <QRegularExpression>
#include <QTabWidget>

#include "fonts.h"
#include "guitestmain.h"
#include "vtxcontrols.h"
#include "vtxthemesheets.h"

using namespace VtxControls;

namespace {

using Sheets = QHash<QString, QString>;

// Blanks, line breaks and comments carry no rule.
QString Rules(QString sheet)
{
    sheet.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    sheet.remove(QRegularExpression(QStringLiteral("\\s")));
    return sheet;
}

Sheets Snapshot(const QWidget &window)
{
    Sheets sheets;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            sheets.insert(widget->objectName(), Rules(widget->styleSheet()));
    }
    return sheets;
}

} // namespace

class TestVtxTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nightAndBackRestoresEverySheet();
    void builtInTheHostsLook_data();
    void builtInTheHostsLook();
    void showTakesTheCurrentTheme();
    void bothThemesPaintWithoutWarnings_data();
    void bothThemesPaintWithoutWarnings();
    void duplicateAddressStaysReadable_data();
    void duplicateAddressStaysReadable();
};

void TestVtxTheme::initTestCase()
{
    RegisterFontSubstitutions();
    ApplyDialogFont();
}

void TestVtxTheme::nightAndBackRestoresEverySheet()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    const Sheets built = Snapshot(*rig.window);
    // The form is built in the day look: the first show sets no sheet.
    QCOMPARE(rig.window->styleSheet(), VtxThemeSheets::DialogSheet(false));

    rig.host.night = true;
    rig.window->SetTheme();
    const Sheets night = Snapshot(*rig.window);
    QCOMPARE(rig.window->styleSheet(), VtxThemeSheets::DialogSheet(true));
    QCOMPARE(Bar(rig, 0)->styleSheet(), VtxThemeSheets::BarSheet(0, true));
    QCOMPARE(Bar(rig, 511)->styleSheet(), VtxThemeSheets::BarSheet(1, true));
    int changed = 0;
    for (auto it = built.cbegin(); it != built.cend(); ++it)
        changed += night.value(it.key()) != it.value() ? 1 : 0;
    QCOMPARE(changed, 39 + 512);

    rig.host.night = false;
    rig.window->SetTheme();
    const Sheets day = Snapshot(*rig.window);
    for (auto it = built.cbegin(); it != built.cend(); ++it)
        QVERIFY2(day.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(rig.window->styleSheet(), VtxThemeSheets::DialogSheet(false));
    // Switching again changes nothing.
    rig.window->SetTheme();
    QCOMPARE(Snapshot(*rig.window), day);
}

void TestVtxTheme::builtInTheHostsLook_data()
{
    QTest::addColumn<bool>("night");
    QTest::newRow("day") << false;
    QTest::newRow("night") << true;
}

// The window is built in the look its host has then, so that applying that
// look (as the first show does) sets no sheet again.
void TestVtxTheme::builtInTheHostsLook()
{
    QFETCH(bool, night);

    VtxWindowRig rig;
    rig.host.night = night;
    QVERIFY(rig.Open());
    QCOMPARE(rig.window->styleSheet(), VtxThemeSheets::DialogSheet(night));
    QCOMPARE(Bar(rig, 4)->styleSheet(), VtxThemeSheets::BarSheet(4, night));
    const Sheets built = Snapshot(*rig.window);
    rig.window->SetTheme();
    QCOMPARE(Snapshot(*rig.window), built);
}

void TestVtxTheme::showTakesTheCurrentTheme()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig config;
    config.UsingOverrides = true;
    config.faders[6].Level = 140;
    rig.window->SetSettings(config);
    rig.host.night = true;
    rig.Show();
    QCOMPARE(rig.window->styleSheet(), VtxThemeSheets::DialogSheet(true));
    auto *button = Button(rig, QStringLiteral("overrideButton"));
    QCOMPARE(button->text(), QStringLiteral("Disable Overrides"));
    QVERIFY(!button->icon().isNull());
    QVERIFY(!Button(rig, QStringLiteral("chaseButton"))->icon().isNull());

    // The fader board is painted with the texture, not a plain colour.
    auto *board = rig.Child<QWidget>(QStringLiteral("faderBoardTab"));
    QVERIFY(board->autoFillBackground());
    QCOMPARE(board->palette().brush(QPalette::Window).texture().size(), QSize(930, 860));

    // A switch of the main window while hidden waits for the next show.
    rig.window->close();
    rig.host.night = false;
    QCOMPARE(rig.window->styleSheet(), VtxThemeSheets::DialogSheet(true));
    rig.Show();
    QCOMPARE(rig.window->styleSheet(), VtxThemeSheets::DialogSheet(false));
    QCOMPARE(button->text(), QStringLiteral("Disable Overrides"));
    QCOMPARE(Slider(rig, 6)->value(), 140);
}

void TestVtxTheme::bothThemesPaintWithoutWarnings_data()
{
    QTest::addColumn<bool>("night");
    QTest::newRow("day") << false;
    QTest::newRow("night") << true;
}

void TestVtxTheme::bothThemesPaintWithoutWarnings()
{
    QFETCH(bool, night);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.host.night = night;
    rig.Show();
    Button(rig, QStringLiteral("overrideButton"))->click();
    auto *tabs = rig.Child<QTabWidget>(QStringLiteral("vtxControlTabWidget"));
    for (int tab : {1, 0}) {
        tabs->setCurrentIndex(tab);
        QVERIFY(!rig.window->grab().isNull());
    }
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVtxTheme::duplicateAddressStaysReadable_data()
{
    QTest::addColumn<bool>("night");
    QTest::newRow("day") << false;
    QTest::newRow("night") << true;
}

// A duplicate address is marked pale yellow; its number, the one the user
// has to change, must still be legible on it in either look, and after a
// switch of look while it is marked.
void TestVtxTheme::duplicateAddressStaysReadable()
{
    QFETCH(bool, night);

    VtxWindowRig rig;
    rig.host.night = !night;
    QVERIFY(rig.Open());
    rig.Show();
    rig.SetAddress(3, 10);
    rig.SetAddress(17, 10);
    rig.host.night = night;
    rig.window->SetTheme();
    QSpinBox *box = AddressBox(rig, 3);
    QCOMPARE(box->toolTip(), QStringLiteral("Warning: duplicate address assignment!"));

    // The darkest pixel inside the box's text field is its text.
    const QImage image = box->grab().toImage();
    const QColor background = image.pixelColor(4, image.height() / 2);
    QCOMPARE(background, QColor(255, 255, 192));
    int darkest = 255;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 20; ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    }
    QVERIFY2(qGray(background.rgb()) - darkest > 128, qPrintable(QString::number(darkest)));
}

BRENNICK_GUI_TEST_MAIN(TestVtxTheme)
#include "tst_vtxtheme.moc"
