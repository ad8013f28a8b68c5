// Theme application on the real main form: the day set is the form's own
// look, a switch there and back gives every sheet back, both themes paint
// without a Qt warning, no sheet ever carries an empty accent colour, and the
// night icons and pixmaps are the day images inverted (and mirrored).

#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

#include "formfixture.h"
#include "guitestmain.h"
#include "stylebuilder.h"
#include "tarnwickform.h"
#include "themeapplier.h"
#include "themestylesheets.h"

namespace {

using Form = FormFixture<Ui_TarnwickClass>;
using Sheets = QHash<QString, QString>;

const QString kWindowKey = QStringLiteral("<main window>");
const QString kAccent = QStringLiteral("255, 128, 0");

// The main form with its theme machinery; the night flag is the test's own.
struct ThemedForm
{
    explicit ThemedForm(bool startNight)
        : night(startNight)
        , styles(&night)
        , applier(&form.window, &form.ui, &styles)
    {
    }

    void Toggle()
    {
        night = !night;
        applier.ApplyTheme();
    }

    Sheets Snapshot() const
    {
        Sheets sheets;
        for (const QWidget *w : form.window.findChildren<QWidget *>()) {
            if (!w->objectName().isEmpty())
                sheets.insert(w->objectName(), w->styleSheet());
        }
        sheets.insert(kWindowKey, form.window.styleSheet());
        return sheets;
    }

    Form form;
    bool night;
    StyleBuilder styles;
    ThemeApplier applier;
};

QStringList Differences(const Sheets &a, const Sheets &b)
{
    QStringList names;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (b.value(it.key()) != it.value())
            names.append(it.key());
    }
    names.sort();
    return names;
}

// Paints every page of every stack and tab widget, so every sheet is parsed
// and every image loaded.
void PaintEveryPage(QMainWindow &window)
{
    for (QWidget *w : window.findChildren<QWidget *>())
        w->ensurePolished();
    for (QStackedWidget *stack : window.findChildren<QStackedWidget *>()) {
        const int current = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            stack->widget(i)->grab();
        }
        stack->setCurrentIndex(current);
    }
    for (QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            tabs->widget(i)->grab();
        }
    }
    window.grab();
}

// Counts the events of one type that reach the objects it filters.
class EventCounter : public QObject
{
public:
    EventCounter(QEvent::Type type, int *count)
        : m_type(type)
        , m_count(count)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++*m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    int *m_count;
};

QRgb Inverted(QRgb pixel)
{
    return qRgba(255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel), qAlpha(pixel));
}

bool FindOpaquePixel(const QImage &image, QPoint &found)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255) {
                found = QPoint(x, y);
                return true;
            }
        }
    }
    return false;
}

// An opaque pixel whose row mirror is a different colour, so that both the
// inversion and the flip show in it.
bool FindTellingPixel(const QImage &image, QPoint &found)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb here = image.pixel(x, y);
            const QRgb mirrored = image.pixel(x, image.height() - 1 - y);
            if (qAlpha(here) == 255 && qAlpha(mirrored) == 255 && here != mirrored) {
                found = QPoint(x, y);
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyEntryNamesAFormWidget();
    void dayIsTheFormsOwnLook();
    void sheetSpotValues_data();
    void sheetSpotValues();
    void toggleTwiceGivesEverySheetBack_data();
    void toggleTwiceGivesEverySheetBack();
    void formBuiltInEitherLook_data();
    void formBuiltInEitherLook();
    void noWarningInEitherTheme();
    void noSheetHoldsAnEmptyAccent_data();
    void noSheetHoldsAnEmptyAccent();
    void accentRulesDoNotPileUpOverThemes();
    void hooksSeeTheNewSheets();
    void buttonIcons_data();
    void buttonIcons();
    void themedPixmap_data();
    void themedPixmap();

private:
    // A form in each theme, for the tests that only read.
    std::unique_ptr<ThemedForm> m_applied[2];
};

void TestTheme::initTestCase()
{
    for (bool night : {false, true}) {
        m_applied[night] = std::make_unique<ThemedForm>(night);
        m_applied[night]->applier.ApplyTheme();
    }
}

void TestTheme::everyEntryNamesAFormWidget()
{
    Form form;
    for (bool night : {false, true}) {
        QStringList missing;
        QSet<QString> seen;
        for (const ThemeStyleSheet &entry : ThemeStyleSheets::ForTheme(night)) {
            const QString name = QString::fromLatin1(entry.objectName);
            if (!form.Find(name))
                missing.append(name);
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
        QCOMPARE(missing, QStringList());
        // The help hint, then 107 widgets by day and 110 by night.
        QCOMPARE(seen.size(), night ? 111 : 108);
        QCOMPARE(QString::fromLatin1(ThemeStyleSheets::ForTheme(night).first().objectName),
                 QStringLiteral("helpHintLabel"));
    }
}

// Applying the day set changes nothing the form built, apart from the help
// hint's shorter sheet, the brightness slider that the form styles through
// its container, and the window's own sheet.
void TestTheme::dayIsTheFormsOwnLook()
{
    ThemedForm themed(false);
    const Sheets before = themed.Snapshot();
    themed.applier.ApplyThemeStyleSheets();
    QCOMPARE(Differences(themed.Snapshot(), before),
             (QStringList{kWindowKey, "blinkBrightnessSlider", "helpHintLabel"}));
}

void TestTheme::sheetSpotValues_data()
{
    QTest::addColumn<bool>("night");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QStringList>("fragments");

    QTest::newRow("day window") << false << kWindowKey
                                << QStringList{"rgb(236, 236, 236)", "rgb(230, 230, 230)",
                                               "font-family:Arial;font-size:12px;font-weight:normal;",
                                               "QComboBox:disabled{color:rgb(128,128,128);"};
    QTest::newRow("night window") << true << kWindowKey
                                  << QStringList{"rgb(73,73,73)", "rgb(65,65,65)", "color:white;",
                                                 "border-color: rgb(141,141,141); background-color:rgb(59,59,59)",
                                                 "border-color: rgb(229,229,229); background-color:rgb(27,27,27)",
                                                 "color:rgb(179,179,179); background-color:rgb(42,42,42); border-color: rgb(126,126,126)",
                                                 "stop:0.4 rgba(255,255,255,36)"};
    QTest::newRow("help hint, day") << false << "helpHintLabel" << QStringList{"QLabel{color: white;}"};
    QTest::newRow("help hint, night") << true << "helpHintLabel" << QStringList{"QLabel{color: white;}"};
    QTest::newRow("night panel") << true << "dmxWidget"
                                 << QStringList{"rgba(0,0,0,94)", "rgba(179,179,179,62) rgba(179,179,179,94) "
                                                                  "rgba(179,179,179,126) rgba(179,179,179,62)"};
    QTest::newRow("night device list")
        << true << "deviceListWidget"
        << QStringList{"rgba(97,97,97,110)", "rgba(61,61,61,124)", "rgba(111,111,111,90)", "rgba(0,0,0,128)",
                       "rgba(0,0,0,248)"};
    QTest::newRow("night pixel driver panel") << true << "pixelDriverA_Widget"
                                              << QStringList{"rgba(0,0,0,116)", "rgba(179,179,179,78);"};
    QTest::newRow("night tabs") << true << "pixelDriverTabWidget"
                                << QStringList{"rgba(126,126,126,206)", "rgba(255,255,255,126)", "rgba(0,0,0,158)",
                                               "border-bottom: 2px solid rgba(0,0,0,192)"};
    QTest::newRow("night gauge") << true << "batteryWidget" << QStringList{"rgba(27,27,27,146)", "rgba(35,35,35,88)"};
    QTest::newRow("night gauge limits") << true << "tempMaxLabel" << QStringList{"rgb(182,182,182)", "rgb(104,104,104)"};
    QTest::newRow("night click hint") << true << "ClickHint" << QStringList{"rgba(203,203,203,174)"};
    QTest::newRow("night progress bar") << true << "searchProgressBar"
                                        << QStringList{"rgba(0,0,0,192)", "rgba(238,238,238,126)"};
    QTest::newRow("night channel buttons") << true << "rf24GHz"
                                           << QStringList{"rgba(255,255,255,62)", "rgba(246,246,246,192)",
                                                          "rgba(0,0,0,58)", "rgba(0,0,0,27)"};
    QTest::newRow("night only: details") << true << "deviceDetailsWidget" << QStringList{"rgba(255,255,255,24)"};
    QTest::newRow("night only: override") << true << "provisionOverrideCheckBox"
                                          << QStringList{"rgba(255,255,255,192)", "11px"};
    QTest::newRow("title bar, night") << true << "titleBarLabel"
                                      << QStringList{"x1:0.12", "rgba(10, 10, 0, 254)", "rgba(16, 16, 16, 240)"};
    QTest::newRow("sensor caption, night") << true << "sensorCurrentAlabel"
                                           << QStringList{"color: white;", "rgb(136,136, 136)", "rgb(182, 182, 182)"};
    QTest::newRow("green handle, night") << true << "greenB_Slider"
                                         << QStringList{"rgba(8, 255, 8, 255)", "stop:0.455", "rgba(0, 144, 0, 255)"};
}

void TestTheme::sheetSpotValues()
{
    QFETCH(bool, night);
    QFETCH(QString, widget);
    QFETCH(QStringList, fragments);

    const QString sheet = m_applied[night]->Snapshot().value(widget);
    for (const QString &fragment : fragments)
        QVERIFY2(sheet.contains(fragment), qPrintable(widget + ": " + fragment));
}

void TestTheme::toggleTwiceGivesEverySheetBack_data()
{
    QTest::addColumn<bool>("startNight");
    QTest::addColumn<QString>("accent");

    // The widgets that only the night set styles get the form's own sheets
    // back in the day look, so that nothing stays in night colours.
    QTest::newRow("day, no accent") << false << "";
    QTest::newRow("night, no accent") << true << "";
    QTest::newRow("day, accent") << false << kAccent;
    QTest::newRow("night, accent") << true << kAccent;
}

void TestTheme::toggleTwiceGivesEverySheetBack()
{
    QFETCH(bool, startNight);
    QFETCH(QString, accent);

    ThemedForm themed(startNight);
    themed.applier.SetAccentColour(accent);
    themed.applier.ApplyTheme();
    const Sheets first = themed.Snapshot();

    themed.Toggle();
    const Sheets other = themed.Snapshot();
    // Every widget of either set looks different in the other theme, except
    // those styled alike in both.
    QVERIFY(Differences(first, other).size() > 80);

    themed.Toggle();
    QCOMPARE(Differences(themed.Snapshot(), first), QStringList());
}

void TestTheme::formBuiltInEitherLook_data()
{
    QTest::addColumn<bool>("startNight");
    QTest::addColumn<bool>("accent");   // a saved dongle's colour known before the build
    QTest::newRow("built by day") << false << false;
    QTest::newRow("built by night") << true << false;
    QTest::newRow("built by day, accent") << false << true;
    QTest::newRow("built by night, accent") << true << true;
}

// The window builds its form in the look it starts in. Every sheet must be
// the one the finished day form gets from a switch to that look, and a
// switch to the other look afterwards must give what the day form gets too:
// the widgets that only the night set styles go back to the form's sheets.
void TestTheme::formBuiltInEitherLook()
{
    QFETCH(bool, startNight);
    QFETCH(bool, accent);

    bool night = startNight;
    StyleBuilder styles(&night);
    if (accent)
        styles.SetAccentColour(kAccent);
    QMainWindow window;
    Ui_TarnwickClass ui;
    ThemeApplier applier(&window, &ui, &styles);
    applier.BuildForm();

    const auto snapshot = [&window] {
        Sheets sheets;
        for (const QWidget *w : window.findChildren<QWidget *>()) {
            if (!w->objectName().isEmpty())
                sheets.insert(w->objectName(), w->styleSheet());
        }
        sheets.insert(kWindowKey, window.styleSheet());
        return sheets;
    };

    // The wizard sets the saved dongle's colour again once the window runs:
    // with the colour built in, no sheet is set again (which would restyle
    // all that is under the containers).
    if (accent) {
        const Sheets built = snapshot();
        int styleChanges = 0;
        EventCounter counter(QEvent::StyleChange, &styleChanges);
        for (const auto &rule : applier.AccentRules())
            window.findChild<QWidget *>(QLatin1String(rule.first))->installEventFilter(&counter);
        applier.SetAccentColour(kAccent);
        QCOMPARE(Differences(snapshot(), built), QStringList());
        QCOMPARE(styleChanges, 0);
    }
    applier.ApplyTheme();

    ThemedForm reference(false);
    reference.night = startNight;
    reference.applier.ApplyTheme();
    if (accent)
        reference.applier.SetAccentColour(kAccent);

    QCOMPARE(Differences(snapshot(), reference.Snapshot()), QStringList());
    QCOMPARE(snapshot().size(), reference.Snapshot().size());

    night = !night;
    applier.ApplyTheme();
    reference.Toggle();
    QCOMPARE(Differences(snapshot(), reference.Snapshot()), QStringList());

    // The pages were made inside their stacks: each stack holds its pages,
    // in index order, as its own children.
    for (const QStackedWidget *stack : window.findChildren<QStackedWidget *>()) {
        for (int i = 0; i < stack->count(); ++i)
            QCOMPARE(stack->widget(i)->parentWidget(), stack);
    }
}

void TestTheme::noWarningInEitherTheme()
{
    WarningGuard guard;
    {
        ThemedForm themed(false);
        themed.applier.SetAccentColour(kAccent);
        QVERIFY(themed.form.Show());
        for (int i = 0; i < 2; ++i) {
            themed.Toggle();
            themed.applier.SetHeadingStyle(true);
            PaintEveryPage(themed.form.window);
        }
    }
    QCOMPARE(guard.Messages(), QStringList());
}

void TestTheme::noSheetHoldsAnEmptyAccent_data()
{
    QTest::addColumn<bool>("night");
    QTest::newRow("day") << false;
    QTest::newRow("night") << true;
}

// The wizard sets the accent colour only when a dongle type is chosen, long
// after the first theme application.
void TestTheme::noSheetHoldsAnEmptyAccent()
{
    QFETCH(bool, night);

    ThemedForm themed(night);
    themed.applier.ApplyTheme();
    themed.applier.ApplyDevicePageButtonStyles();
    themed.applier.SetAccentColour(QString());
    const Sheets sheets = themed.Snapshot();
    for (auto it = sheets.cbegin(); it != sheets.cend(); ++it)
        QVERIFY2(!it.value().contains(QLatin1String("rgba(,")), qPrintable(it.key()));

    // Once the colour is known the checked buttons carry it.
    themed.applier.SetAccentColour(kAccent);
    const QString accentRule = night ? QStringLiteral("rgba(255,128,0,56)") : QStringLiteral("rgba(255, 128, 0, 26)");
    QVERIFY(themed.form.ui.commLayerSelectionWidget->styleSheet().contains(accentRule));
}

// A theme application resets the sheets before it appends the accent rules
// again, so switching back and forth leaves one set of them; a rule a sheet
// ends with already is not appended again.
void TestTheme::accentRulesDoNotPileUpOverThemes()
{
    ThemedForm themed(false);
    themed.applier.SetAccentColour(kAccent);
    themed.applier.ApplyTheme();
    for (int i = 0; i < 4; ++i)
        themed.Toggle();
    // The wizard setting the same colour again adds nothing either.
    themed.applier.SetAccentColour(kAccent);
    const QLatin1String accent("rgba(255, 128, 0,");
    QCOMPARE(themed.form.ui.buttonBarWidget->styleSheet().count(accent), 1);
    // Checked and checked-disabled.
    QCOMPARE(themed.form.ui.tempUnitsWidget->styleSheet().count(accent), 2);
}

// The device list and the virtual transmitter are restyled after the new
// sheets are in place; the heading follows the selected device's type.
void TestTheme::hooksSeeTheNewSheets()
{
    ThemedForm themed(false);
    QStringList calls;
    const auto listIsNight = [&themed] {
        return themed.form.ui.deviceListWidget->styleSheet().contains(QLatin1String("rgba(97,97,97,110)"));
    };
    ThemeApplier::Hooks hooks;
    hooks.selectedDeviceUnknown = [] { return true; };
    hooks.updateDeviceListHeader = [&] { calls << QStringLiteral("header") + (listIsNight() ? "+" : "-"); };
    hooks.restyleDeviceListEntries = [&] { calls << QStringLiteral("entries") + (listIsNight() ? "+" : "-"); };
    hooks.rebuildDeviceList = [&] { calls << QStringLiteral("rebuild") + (listIsNight() ? "+" : "-"); };
    hooks.restyleVirtualTx = [&] { calls << QStringLiteral("vtx") + (listIsNight() ? "+" : "-"); };
    themed.applier.SetHooks(hooks);

    themed.Toggle();
    QCOMPARE(calls, (QStringList{"header+", "entries+", "rebuild+", "vtx+"}));
    QVERIFY(themed.form.ui.devSummaryLabel->styleSheet().contains(QLatin1String("color: red;")));

    // Unset hooks are skipped.
    themed.applier.SetHooks(ThemeApplier::Hooks());
    themed.Toggle();
    QVERIFY(themed.form.ui.devSummaryLabel->styleSheet().contains(QLatin1String("color: black;")));
}

void TestTheme::buttonIcons_data()
{
    QTest::addColumn<bool>("night");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("inverted");

    for (bool night : {false, true}) {
        const char *theme = night ? "night" : "day";
        QTest::addRow("%s fader", theme) << night << "virtualTxButton" << "Fader.png" << night;
        QTest::addRow("%s lock", theme) << night << "repairIdButton" << "Lock.png" << night;
        QTest::addRow("%s paste", theme) << night << "pasteFromClipboardButton" << "PasteCB.png" << night;
    }
    // The theme button shows the other look, never inverted.
    QTest::newRow("day theme button") << false << "themeButton" << "Nighttime.png" << false;
    QTest::newRow("night theme button") << true << "themeButton" << "Daytime.png" << false;
}

void TestTheme::buttonIcons()
{
    QFETCH(bool, night);
    QFETCH(QString, button);
    QFETCH(QString, image);
    QFETCH(bool, inverted);

    const QImage original(QStringLiteral(":/Tarnwick/Resources/") + image);
    QVERIFY(!original.isNull());
    const QIcon icon = m_applied[night]->form.Find<QPushButton>(button)->icon();
    const QImage shown = icon.pixmap(original.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), original.size());

    QPoint p;
    QVERIFY(FindOpaquePixel(original, p));
    const QRgb expected = inverted ? Inverted(original.pixel(p)) : original.pixel(p);
    QCOMPARE(shown.pixel(p), expected);
}

void TestTheme::themedPixmap_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("night");
    QTest::addColumn<bool>("mirror");

    for (const char *image : {"FaderBoard.png", "Velkra.png", "Network.png", "BrushedSteel.png"}) {
        for (bool night : {false, true}) {
            for (bool mirror : {false, true}) {
                QTest::addRow("%s %s%s", image, night ? "night" : "day", mirror ? " mirrored" : "")
                    << image << night << mirror;
            }
        }
    }
}

void TestTheme::themedPixmap()
{
    QFETCH(QString, image);
    QFETCH(bool, night);
    QFETCH(bool, mirror);

    ThemedForm &form = *m_applied[false];
    StyleBuilder styles(&night);
    const ThemeApplier applier(&form.form.window, &form.form.ui, &styles);
    const QString resource = QStringLiteral(":/Tarnwick/Resources/") + image;
    const QImage original = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!original.isNull());
    const QImage themedImage = applier.ThemedPixmap(resource, mirror).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(themedImage.size(), original.size());

    QPoint p;
    QVERIFY2(FindTellingPixel(original, p), "the picture looks the same upside down");
    // By day the image comes unchanged; by night upside down when asked, and
    // inverted with its alpha kept.
    const int sourceRow = night && mirror ? original.height() - 1 - p.y() : p.y();
    const QRgb source = original.pixel(p.x(), sourceRow);
    QCOMPARE(themedImage.pixel(p), night ? Inverted(source) : source);
    // The fader board's large texture is kept at a byte a pixel.
    if (image == QLatin1String("BrushedSteel.png"))
        QCOMPARE(applier.ThemedPixmap(resource, mirror).depth(), 8);

    const QImage iconImage = applier.ThemedIcon(resource, mirror).pixmap(original.size()).toImage();
    QCOMPARE(iconImage.convertToFormat(QImage::Format_ARGB32).pixel(p), themedImage.pixel(p));
}

BRENNICK_GUI_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
