// Whole-form checks of the main window form: it builds and paints without a
// single Qt warning, every stack has its pages in the order the program
// relies on, every text goes through the translation pass, the tab chain is
// in place and every image it names is in the resource tree.

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>

#include <cmath>
#include <memory>

#include "fonts.h"
#include "formfixture.h"
#include "guitestmain.h"
#include "tarnwickform.h"

namespace {

const int kFormWidgetCount = 784;

using Form = FormFixture<Ui_TarnwickClass>;

// Widgets of the form itself: Qt's internal helpers (scroll-area viewports,
// spin-box editors, the tab bar) carry "qt_" names or none, and the tab bar's
// scroll buttons live inside the tab bar.
bool IsFormWidget(const QWidget *w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))
           && !qobject_cast<const QTabBar *>(w->parentWidget());
}

QList<QWidget *> FormWidgets(QMainWindow &window)
{
    QList<QWidget *> result;
    const QList<QWidget *> all = window.findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (IsFormWidget(w))
            result.append(w);
    }
    return result;
}

QStringList Names(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *w : widgets)
        names.append(w->objectName());
    names.sort();
    return names;
}

// Maps any widget to the form widget it belongs to (the spin box for its
// editor, the scroll area for its viewport).
QWidget *OwningFormWidget(QWidget *w)
{
    while (w && !IsFormWidget(w))
        w = w->parentWidget();
    return w;
}

// Wraps every text of the form's context so that a test sees which texts
// went through the translation pass; notes any other context it is asked.
class WrappingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(n);
        if (qstrcmp(context, "TarnwickClass") != 0 || disambiguation) {
            foreignContexts.append(QString::fromUtf8(context));
            return QString();
        }
        ++calls;
        return QStringLiteral("[[%1]]").arg(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

    mutable int calls = 0;
    mutable QStringList foreignContexts;
};

bool IsWrapped(const QString &text)
{
    return text.startsWith(QLatin1String("[[")) && text.endsWith(QLatin1String("]]"));
}

} // namespace

class TestForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void buildsAndPaintsEveryPageWithoutWarnings();
    void pageContract_data();
    void pageContract();
    void windowFrame();
    void keepsAnExistingWindowName();
    void leftColumnStacking();
    void widgetCountAndUniqueNames();
    void checkedDisabledAndComboBoxes();
    void textsReadBackByTheProgram_data();
    void textsReadBackByTheProgram();
    void everyTextGoesThroughTheTranslationPass();
    void explicitlyEmptyTextsStayEmpty();
    void tabChain();
    void tabFromHelpButtonReachesTheButtonBar();
    void deviceListEntriesExcludeEachOther();
    void imagesNamedByTheFormLoad();
    void imageSizes_data();
    void imageSizes();
    void radioPictureLeavesTheRadioTextsReadable_data();
    void radioPictureLeavesTheRadioTextsReadable();
};

void TestForm::initTestCase()
{
    RegisterFontSubstitutions();
    ApplyDialogFont();
}

void TestForm::buildsAndPaintsEveryPageWithoutWarnings()
{
    WarningGuard guard;
    {
        Form form;
        QVERIFY(form.Show());

        for (QWidget *w : form.window.findChildren<QWidget *>())
            w->ensurePolished();

        // Bring every page of every stack and tab widget to the front and
        // paint it, so every style sheet is parsed and every image loaded.
        const auto paint = [](QWidget *w) {
            QImage image(w->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            w->render(&image);
        };
        for (QStackedWidget *stack : form.window.findChildren<QStackedWidget *>()) {
            if (!IsFormWidget(stack))
                continue;
            for (int i = 0; i < stack->count(); ++i) {
                stack->setCurrentIndex(i);
                paint(stack->widget(i));
            }
        }
        for (QTabWidget *tabs : form.window.findChildren<QTabWidget *>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                paint(tabs->widget(i));
            }
        }
        paint(&form.window);
    }
    QCOMPARE(guard.Messages(), QStringList());
}

void TestForm::pageContract_data()
{
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("initialIndex");

    QTest::newRow("main") << "mainStackedWidget"
                          << QStringList{"Splash", "PreconfiguredDongle", "COMportSetup", "BlankWidget",
                                         "Connected"}
                          << 1;
    QTest::newRow("wizard") << "SetupWizard"
                            << QStringList{"DeviceInstructions", "PortSelection", "ConnectionSelection",
                                           "IdSelection", "ChannelSelection", "ProvisioningInstructions",
                                           "DeviceDetection", "SetDeviceName", "DeviceProvisioned", "Goodbye"}
                            << 4;
    QTest::newRow("id screen") << "idScreenSuplementalStackedWidget"
                               << QStringList{"NoviceInstructions", "IncrementalProvisioning"} << 0;
    QTest::newRow("dongle channel") << "dongleChannelStackedWidget"
                                    << QStringList{"Dongle900ChanSelect", "Dongle24ChanSelect"} << 1;
    QTest::newRow("operation") << "operationStackedWidget" << QStringList{"BlankDevice", "ActiveDevice"}
                               << 1;
    QTest::newRow("hint") << "hintStackedWidget" << QStringList{"BlankHint", "NoDevicesHint", "ClickHint"}
                          << 0;
    QTest::newRow("device specific") << "deviceSpecificStackedWidget"
                                     << QStringList{"NoDevice", "Pelora", "LumbraN", "Gatra"} << 2;
    QTest::newRow("pixel tabs") << "pixelDriverTabWidget" << QStringList{"PDAtab", "PDBtab"} << 1;
    QTest::newRow("dimmer features") << "velkraFeatureStackedWidget"
                                     << QStringList{"OnPowerUp", "Brightkey", "Tintsync", "IslConfig",
                                                    "NonDimConfig", "Servo"}
                                     << 5;
    QTest::newRow("dimmer tintsync") << "dimTintsyncStackedWidget"
                                     << QStringList{"tintsync2and4dim", "tintsync6dim"} << 1;
    QTest::newRow("tweak buttons") << "tweakButtonsStackedWidget" << QStringList{"tweak2and4dim"} << 0;
    QTest::newRow("dimmer personality") << "dimmerStackedWidget" << QStringList{"Lumbra2and4"} << 0;
    QTest::newRow("channel filter") << "chanFilterStackedWidget" << QStringList{"LowHighChan", "ChanGroups"}
                                    << 0;
    QTest::newRow("common") << "commonStackedWidget" << QStringList{"DMXCommon", "VelkraCommon", "RFCommon"}
                            << 1;
    QTest::newRow("radio") << "rfStackedWidget" << QStringList{"rf24GHz", "rf900MHz"} << 1;
}

void TestForm::pageContract()
{
    QFETCH(QString, stack);
    QFETCH(QStringList, pages);
    QFETCH(int, initialIndex);

    Form form;
    QWidget *widget = form.Find(stack);
    QVERIFY2(widget, qPrintable(stack));

    QStringList actual;
    int current = -1;
    if (auto *s = qobject_cast<QStackedWidget *>(widget)) {
        actual = PageNames(s);
        current = s->currentIndex();
        QCOMPARE(s->currentWidget()->objectName(), pages.value(initialIndex));
    } else if (auto *t = qobject_cast<QTabWidget *>(widget)) {
        for (int i = 0; i < t->count(); ++i)
            actual.append(t->widget(i)->objectName());
        current = t->currentIndex();
    } else {
        QFAIL("not a stacked or tab widget");
    }
    QCOMPARE(actual, pages);
    QCOMPARE(current, initialIndex);
}

void TestForm::windowFrame()
{
    Form form;
    QMainWindow &w = form.window;
    QCOMPARE(w.objectName(), QStringLiteral("TarnwickClass"));
    QCOMPARE(w.size(), QSize(870, 665));
    QCOMPARE(w.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(w.font().family(), QStringLiteral("Arial"));
    QVERIFY(w.font().bold());
    QCOMPARE(w.windowTitle(), QStringLiteral("Brennick"));
    QVERIFY(!w.windowIcon().isNull());
    QCOMPARE(w.centralWidget(), form.ui.centralWidget);

    // The left column and the page stack share the window's width.
    QCOMPARE(form.ui.mainStackedWidget->geometry(), QRect(194, 0, 676, 665));

    QVERIFY(!w.findChild<QMenuBar *>());
    QVERIFY(w.findChildren<QToolBar *>().isEmpty());
    QVERIFY(!w.findChild<QStatusBar *>());

    // The device list scrolls vertically only.
    QCOMPARE(form.ui.devListScrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form.ui.devListScrollArea->widget(), form.ui.scrollAreaWidgetContents);
}

void TestForm::keepsAnExistingWindowName()
{
    QMainWindow window;
    window.setObjectName(QStringLiteral("AlreadyNamed"));
    Ui_TarnwickClass ui;
    ui.setupUi(&window);
    QCOMPARE(window.objectName(), QStringLiteral("AlreadyNamed"));
}

void TestForm::leftColumnStacking()
{
    Form form;
    // Sibling order is paint order: the title bar lies under the radio
    // information and the help button, and the widgets made at the end of
    // the form (help hint last) lie over the column.
    QCOMPARE(ChildWidgetNames(form.ui.centralWidget),
             (QStringList{"showDetailsTitleLabel", "deviceListWidget", "titleBarLabel", "radioInfoWidget",
                          "mainStackedWidget", "helpButton", "deviceRangeWidget", "buttonBarWidget",
                          "devDetectedTitleLabel", "showWidget", "sortButtonWidget", "helpHintWidget"}));
    // The radio texts are drawn over the radio picture.
    QCOMPARE(ChildWidgetNames(form.ui.radioInfoWidget),
             (QStringList{"radioImageLabel", "radioTypeLabel", "idLabel", "comLabel", "startRFchanLabel"}));
    // The DEMO and broadcast notices lie over the device list, not in it.
    QCOMPARE(ChildWidgetNames(form.ui.deviceListWidget),
             (QStringList{"devListScrollArea", "demoLabel", "broadcastLabel"}));
}

void TestForm::widgetCountAndUniqueNames()
{
    Form form;
    const QStringList names = Names(FormWidgets(form.window));
    QStringList duplicates;
    for (int i = 1; i < names.size(); ++i) {
        if (names.at(i) == names.at(i - 1))
            duplicates.append(names.at(i));
    }
    QCOMPARE(duplicates, QStringList());
    QCOMPARE(names.size(), kFormWidgetCount);
}

void TestForm::checkedDisabledAndComboBoxes()
{
    Form form;
    QStringList checked;
    for (QAbstractButton *b : form.window.findChildren<QAbstractButton *>()) {
        if (b->isChecked())
            checked.append(b->objectName());
    }
    checked.sort();
    QCOMPARE(checked, (QStringList{"OnPowerUpButton", "aesCheckBox", "celsiusButton", "commonVelkra_Button",
                                   "subDev0IslButton", "subDev0ServoButton"}));

    QStringList disabled;
    for (QWidget *w : FormWidgets(form.window)) {
        if (w->testAttribute(Qt::WA_ForceDisabled))
            disabled.append(w->objectName());
    }
    QCOMPARE(disabled, QStringList{"cableRadioButton"});

    // The program fills every combo box; the form leaves them all empty.
    const QList<QComboBox *> combos = form.window.findChildren<QComboBox *>();
    QCOMPARE(combos.size(), 22);
    for (const QComboBox *c : combos)
        QVERIFY2(c->count() == 0, qPrintable(c->objectName()));
}

void TestForm::textsReadBackByTheProgram_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");

    // Texts the program compares or parses after setupUi.
    QTest::newRow("ID file button") << "sysIdButton" << QStringLiteral("\u2b05");
    QTest::newRow("firmware arrow") << "firmwareValue" << QStringLiteral("\u279c");
    QTest::newRow("I2C address shown in hex") << "i2cAddressSpinBox" << "0x54";
    QTest::newRow("name placeholder") << "provisioningNameLineEdit" << "DDDDDDDDDDDDDDDDDDDD";
    QTest::newRow("click hint arrow") << "arrowLabel" << QStringLiteral("\u21d0");
    QTest::newRow("splash title") << "splashLabel" << "Brennick";
}

void TestForm::textsReadBackByTheProgram()
{
    QFETCH(QString, widget);
    QFETCH(QString, text);

    Form form;
    QWidget *w = form.Find(widget);
    QVERIFY2(w, qPrintable(widget));
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        QCOMPARE(spin->text(), text);
    else
        QCOMPARE(w->property("text").toString(), text);
}

void TestForm::everyTextGoesThroughTheTranslationPass()
{
    Form form;
    WrappingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Installing asks for the application's layout direction; only the
    // form's own pass counts.
    translator.calls = 0;
    translator.foreignContexts.clear();
    form.ui.retranslateUi(&form.window);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(translator.foreignContexts, QStringList());
    // 390 translated assignments: the title and every text, tool tip,
    // progress-bar format, tab title and prefix that is not empty.
    QCOMPARE(translator.calls, 390);

    QStringList unwrapped;
    const auto check = [&unwrapped](const QString &text, const QString &what) {
        if (!text.isEmpty() && !IsWrapped(text))
            unwrapped.append(what + QLatin1String(": ") + text);
    };
    check(form.window.windowTitle(), "window title");
    for (QWidget *w : FormWidgets(form.window)) {
        const QString name = w->objectName();
        check(w->toolTip(), name + " tool tip");
        if (auto *label = qobject_cast<QLabel *>(w))
            check(label->text(), name);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(button->text(), name);
        else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // A line edit cuts the wrapped text at its maximum length.
            const QString text = edit->text();
            check(text.size() == edit->maxLength() ? text + QLatin1String("]]") : text, name);
        } else if (auto *bar = qobject_cast<QProgressBar *>(w)) {
            // A bar whose format the form leaves alone keeps Qt's default.
            if (bar->format() != QProgressBar().format())
                check(bar->format(), name + " format");
        } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            check(spin->prefix(), name + " prefix");
            check(spin->suffix(), name + " suffix");
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs->tabText(i), name + " tab");
        }
    }
    QCOMPARE(unwrapped, QStringList());

    // Each tab title lands on its own page.
    QCOMPARE(form.ui.pixelDriverTabWidget->tabText(form.ui.pixelDriverTabWidget->indexOf(form.ui.PDBtab)),
             QStringLiteral("[[Pixel Driver B]]"));
}

void TestForm::explicitlyEmptyTextsStayEmpty()
{
    Form form;
    WrappingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    form.ui.retranslateUi(&form.window);
    QCoreApplication::removeTranslator(&translator);

    QStringList empties{"radioImageLabel", "deviceTerminalImageLabel", "faderBoardImageLabel",
                        "preConfigRadioTypeLabel", "showId3Label", "showId6Label",
                        "dim24_1_Button", "dim24_2_Button", "dim4_3_Button", "dim4_4_Button"};
    for (QChar c : QStringLiteral("ABCDEF"))
        empties.append(QStringLiteral("sensorCurrent%1label").arg(c));
    for (int i = 1; i <= 6; ++i)
        empties.append(QStringLiteral("dim6_%1_Button").arg(i));
    for (const QString &name : empties) {
        QWidget *w = form.Find(name);
        QVERIFY2(w, qPrintable(name));
        QVERIFY2(w->property("text").toString().isEmpty(), qPrintable(name));
    }

    // The radio page's 101 channel bars show no text; the gauges show theirs.
    int emptyFormats = 0;
    int wrappedFormats = 0;
    for (QProgressBar *bar : form.window.findChildren<QProgressBar *>()) {
        if (bar->format().isEmpty()) {
            QVERIFY2(bar->objectName().startsWith(QLatin1String("progressBar")), qPrintable(bar->objectName()));
            ++emptyFormats;
        } else if (IsWrapped(bar->format())) {
            ++wrappedFormats;
        }
    }
    QCOMPARE(emptyFormats, 101);
    QCOMPARE(wrappedFormats, 9);
}

void TestForm::tabChain()
{
    Form form;
    // Follow the focus chain from helpButton, counting each form widget at
    // its first visit (a spin box's editor or a scroll area's viewport and
    // scroll bars belong to it, and Qt leaves the latter where they were).
    QStringList chain;
    QWidget *w = form.ui.helpButton;
    for (int guard = 0; guard < 5000 && chain.size() < 202; ++guard, w = w->nextInFocusChain()) {
        QWidget *owner = OwningFormWidget(w);
        if (!owner || owner->focusPolicy() == Qt::NoFocus)
            continue;
        if (chain.contains(owner->objectName()))
            continue;
        chain.append(owner->objectName());
    }
    QCOMPARE(chain.size(), 202);
    QCOMPARE(chain.mid(0, 6), (QStringList{"helpButton", "noDevDetectedButton", "virtualTxButton",
                                          "selectDongleIdButton", "unitNumberRangeButton", "themeButton"}));
    QCOMPARE(chain.indexOf("wizardNextButton") + 1, chain.indexOf("wizardBackButton"));
    QCOMPARE(chain.indexOf("pixelDriverTabWidget"), 40);
    QCOMPARE(chain.last(), QStringLiteral("dongleChan12Button"));
}

void TestForm::tabFromHelpButtonReachesTheButtonBar()
{
    Form form;
    form.window.show();
    QApplication::setActiveWindow(&form.window);
    QVERIFY(QTest::qWaitForWindowActive(&form.window));

    // Tab runs the chain over the widgets on screen only: the device pages
    // and the wizard behind the saved-dongle page take no focus, and the
    // sort buttons, an exclusive group, are one stop.
    form.ui.helpButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), form.ui.helpButton);
    const QList<QWidget *> expected{form.ui.noDevDetectedButton, form.ui.virtualTxButton,
                                    form.ui.selectDongleIdButton, form.ui.unitNumberRangeButton,
                                    form.ui.themeButton, form.ui.newShowButton,
                                    form.ui.loadShowButton, form.ui.saveShowButton,
                                    form.ui.sortUnitButton, form.ui.devListScrollArea,
                                    form.ui.provisionOverrideCheckBox, form.ui.useDongleButton,
                                    form.ui.runWizardButton, form.ui.helpButton};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// The main window adds the device entries to the list at run time as
// checkable, auto-exclusive buttons; "No Devices Detected" is one of them.
void TestForm::deviceListEntriesExcludeEachOther()
{
    Form form;
    QList<QPushButton *> entries;
    for (int i = 0; i < 2; ++i) {
        auto *entry = new QPushButton(form.ui.scrollAreaWidgetContents);
        entry->setCheckable(true);
        entry->setAutoExclusive(true);
        entries.append(entry);
    }

    entries[0]->click();
    form.ui.noDevDetectedButton->click();
    QVERIFY(form.ui.noDevDetectedButton->isChecked());
    QVERIFY(!entries[0]->isChecked());
    entries[1]->click();
    QVERIFY(!form.ui.noDevDetectedButton->isChecked());
    QVERIFY(!entries[0]->isChecked());
}

void TestForm::imagesNamedByTheFormLoad()
{
    const QString uiPath = QFINDTESTDATA("../../src/form/tarnwick.ui");
    QFile file(uiPath);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(uiPath));
    const QString ui = QString::fromUtf8(file.readAll());

    QSet<QString> paths;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral(":/Tarnwick/Resources/[A-Za-z0-9_.]+")).globalMatch(ui);
    while (it.hasNext())
        paths.insert(it.next().captured());
    QVERIFY(paths.size() >= 20);
    // Animation frames the program cycles through after the form's first one.
    for (int i = 1; i <= 5; ++i)
        paths.insert(QStringLiteral(":/Tarnwick/Resources/GatraDM%1.png").arg(i));
    paths.insert(QStringLiteral(":/Tarnwick/Resources/otherDM1.png"));
    for (int i = 1; i <= 3; ++i)
        paths.insert(QStringLiteral(":/Tarnwick/Resources/Pointer%1.png").arg(i));

    QStringList failed;
    for (const QString &path : qAsConst(paths)) {
        if (QImage(path).isNull())
            failed.append(path);
    }
    QCOMPARE(failed, QStringList());
}

void TestForm::imageSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    // Images shown at their natural size must match the widgets that show them.
    QTest::newRow("radio") << "RadioRed.png" << QSize(84, 42);
    QTest::newRow("logo") << "Velkra.png" << QSize(60, 46);
    QTest::newRow("help face") << "Help.png" << QSize(60, 46);
    QTest::newRow("tweak grid") << "TweakGrid.png" << QSize(26, 26);
    QTest::newRow("tweak blank") << "TweakBlank.png" << QSize(25, 25);
    QTest::newRow("terminals") << "Lumbra672px.png" << QSize(12, 72);
    QTest::newRow("fader board") << "FaderBoard.png" << QSize(14, 109);
    QTest::newRow("okay") << "Okay.png" << QSize(30, 30);
    for (const char *icon : {"Restart.png", "Lock.png", "CopyCB.png", "PasteCB.png", "Fader.png",
                             "Network.png", "Range.png", "Nighttime.png"})
        QTest::newRow(icon) << icon << QSize(25, 25);
    for (const char *status : {"Phantom12.png", "Interloper12.png", "Conflict12.png"})
        QTest::newRow(status) << status << QSize(12, 11);
    QTest::newRow("chase") << "GatraDM0.png" << QSize(56, 12);
    QTest::newRow("other chase") << "otherDM0.png" << QSize(16, 12);
    QTest::newRow("pointer") << "Pointer0.png" << QSize(16, 16);
    QTest::newRow("left arrow") << "LeftArrow.png" << QSize(13, 13);
}

void TestForm::imageSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image(QStringLiteral(":/Tarnwick/Resources/") + name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
}

void TestForm::radioPictureLeavesTheRadioTextsReadable_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"RadioRed.png", "RadioPurple.png", "RadioBlue.png"})
        QTest::newRow(name) << name;
}

// The title bar draws its four radio texts (white, bold, 11 px) over the
// dongle picture. Laid over the title bar's dark strip, every pixel of the
// picture must keep the contrast that small text needs (4.5:1).
void TestForm::radioPictureLeavesTheRadioTextsReadable()
{
    QFETCH(QString, name);
    QImage picture(QStringLiteral(":/Tarnwick/Resources/") + name);
    QVERIFY(!picture.isNull());
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // The lighter end of the title bar's gradient.
    const QColor strip(16, 16, 16);
    const auto linear = [](double channel) {
        channel /= 255.0;
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    double worst = 100;
    QPoint worstAt;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const double a = pixel.alphaF();
            const double r = pixel.red() * a + strip.red() * (1 - a);
            const double g = pixel.green() * a + strip.green() * (1 - a);
            const double b = pixel.blue() * a + strip.blue() * (1 - a);
            const double luminance = 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
            const double contrast = 1.05 / (luminance + 0.05);
            if (contrast < worst) {
                worst = contrast;
                worstAt = QPoint(x, y);
            }
        }
    }
    QVERIFY2(worst >= 4.5, qPrintable(QStringLiteral("contrast %1 at %2,%3").arg(worst).arg(worstAt.x()).arg(worstAt.y())));
}

BRENNICK_GUI_TEST_MAIN(TestForm)
#include "tst_form.moc"
