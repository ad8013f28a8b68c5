// The system's message box: the answer of each button set, what it shows,
// that it has no close button, its look in both themes, that a line too
// wide for the window it comes up over is shown over lines that fit while
// its text stays as given, where it sits over that window, and that the
// main window is blurred only while it is open.

#include "guitestmain.h"
#include "messageboxdialog.h"
#include "messageboxlines.h"
#include "messageboxpresenter.h"
#include "modalblur.h"
#include "modaldialoghelper.h"
#include "stylebuilder.h"

#include <QCheckBox>
#include <QGraphicsBlurEffect>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include <memory>

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answerOfEachButtonSet_data();
    void answerOfEachButtonSet();
    void showsTextTitleAndNoCloseButton_data();
    void showsTextTitleAndNoCloseButton();
    void lookFollowsTheme_data();
    void lookFollowsTheme();
    void everyLineFitsTheWindow_data();
    void everyLineFitsTheWindow();
    void boxIsCentredOverItsWindow_data();
    void boxIsCentredOverItsWindow();

private:
    bool m_night = false;
    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<StyleBuilder> m_styles;
    std::unique_ptr<QWidget> m_mainWindow;
    std::unique_ptr<ModalBlur> m_blur;
    std::unique_ptr<MessageBoxPresenter> m_presenter;
};

void TestMessageBox::init()
{
    m_night = false;
    m_guard = std::make_unique<WarningGuard>();
    m_styles = std::make_unique<StyleBuilder>(&m_night);
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->resize(400, 300);
    m_mainWindow->show();
    m_blur = std::make_unique<ModalBlur>(m_mainWindow.get());
    m_presenter = std::make_unique<MessageBoxPresenter>(m_mainWindow.get(), *m_styles, *m_blur);
}

void TestMessageBox::cleanup()
{
    m_presenter.reset();
    m_blur.reset();
    m_mainWindow.reset();
    QCOMPARE(m_guard->Messages(), QStringList());
    m_guard.reset();
}

void TestMessageBox::answerOfEachButtonSet_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");

    QTest::newRow("Ok") << 0x400 << "OK" << 0x400;
    QTest::newRow("Yes/No, Yes") << 0x14000 << "Yes" << 0x4000;
    QTest::newRow("Yes/No, No") << 0x14000 << "No" << 0x10000;
    QTest::newRow("Ok/Cancel, Cancel") << 0x400400 << "Cancel" << 0x400000;
    QTest::newRow("Yes/No/Cancel, Cancel") << 0x414000 << "Cancel" << 0x400000;
    QTest::newRow("Retry/Cancel, Retry") << 0x480000 << "Retry" << 0x80000;
}

// The caller gets the standard-button value of the button pressed; the main
// window is blurred only while the box is open.
void TestMessageBox::answerOfEachButtonSet()
{
    QFETCH(int, buttons);
    QFETCH(QString, press);
    QFETCH(int, answer);

    bool blurredWhileOpen = false;
    ModalDialogHelper helper;
    helper.Expect("MessageBoxDialog", "Do you wish to continue?", [&](QWidget *box) {
        blurredWhileOpen = qobject_cast<QGraphicsBlurEffect *>(m_mainWindow->graphicsEffect()) != nullptr;
        QVERIFY(ModalDialogHelper::PressButton(box, press));
    });

    const MessageBoxAnswer pressed = m_presenter->ShowMessageBox("Do you wish to continue?", 4, buttons);
    QVERIFY(pressed.Is(QMessageBox::StandardButton(answer)));
    QVERIFY(!pressed.Ended());
    MODAL_DIALOGS_DONE(helper);
    QVERIFY(blurredWhileOpen);
    QCOMPARE(m_mainWindow->graphicsEffect(), nullptr);
}

void TestMessageBox::showsTextTitleAndNoCloseButton_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");

    QTest::newRow("information") << "The dongle is ready." << 1;
    QTest::newRow("warning") << "The device did not answer." << 2;
    QTest::newRow("critical, two lines") << "Network configuration failed.\nPlease restart." << 3;
    QTest::newRow("no icon") << "Done." << 0;
}

// The box ends only through its buttons: no close button in the title bar,
// and the "Don't show again" box never appears.
void TestMessageBox::showsTextTitleAndNoCloseButton()
{
    QFETCH(QString, text);
    QFETCH(int, icon);

    bool checked = false;
    ModalDialogHelper helper;
    helper.Expect("MessageBoxDialog", text, [&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Brennick"));
        QCOMPARE(box->text(), text);
        QCOMPARE(int(box->icon()), icon);
        const Qt::WindowFlags flags = box->windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(box->isModal());
        auto *inhibit = box->findChild<QCheckBox *>("inhibitCheckBox");
        QVERIFY(inhibit);
        QCOMPARE(inhibit->text(), QString("Don't show again"));
        QVERIFY(!inhibit->isVisible());
        checked = true;
        QVERIFY(ModalDialogHelper::PressButton(box, "OK"));
    });

    m_presenter->ShowMessageBox(text, icon, 0x400);
    MODAL_DIALOGS_DONE(helper);
    QVERIFY(checked);
}

void TestMessageBox::lookFollowsTheme_data()
{
    QTest::addColumn<bool>("night");
    QTest::addColumn<int>("leftGrey");
    QTest::addColumn<int>("rightGrey");

    QTest::newRow("day") << false << 238 << 250;
    QTest::newRow("night") << true << 65 << 35;
}

// The background runs from left to right between two greys; by night the
// text is white and the buttons are at least 70 x 23.
void TestMessageBox::lookFollowsTheme()
{
    QFETCH(bool, night);
    QFETCH(int, leftGrey);
    QFETCH(int, rightGrey);

    m_night = night;
    MessageBoxDialog box(m_mainWindow.get(), *m_styles);
    box.SetMessage("Do you wish to save your Show changes?", 4, 0x14000, false);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QImage image = box.grab().toImage();
    const QColor left = image.pixelColor(1, 1);
    const QColor right = image.pixelColor(image.width() - 2, 1);
    QVERIFY2(qAbs(left.red() - leftGrey) <= 2, qPrintable(left.name()));
    QVERIFY2(qAbs(right.red() - rightGrey) <= 2, qPrintable(right.name()));
    QCOMPARE(left.red(), left.green());

    QLabel *label = nullptr;
    for (QLabel *candidate : box.findChildren<QLabel *>()) {
        if (candidate->text() == box.text())
            label = candidate;
    }
    QVERIFY(label);
    QCOMPARE(label->palette().color(QPalette::WindowText) == QColor(Qt::white), night);
    if (night) {
        for (QAbstractButton *button : box.buttons()) {
            QVERIFY(button->width() >= 70);
            QVERIFY(button->height() >= 23);
        }
    }
    box.close();
}

void TestMessageBox::everyLineFitsTheWindow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("windowWidth");   // the small start-up window or the full one
    QTest::addColumn<bool>("night");
    QTest::addColumn<bool>("fits");         // the box fits as Qt sizes it: left alone

    const QString help = QStringLiteral(
        "The user guide could not be opened: no web browser was found.\n\n"
        "Open this file in a web browser:\n"
        "/tmp/brennick-home-Xa91Qz/home/.local/share/Brennick/Brennick/HTMLHelp/Velkra_LandingPage.html");
    const QString sentence = QStringLiteral(
        "More than one device now answers at Unit Number 4. Power all but one of them down and try again.");
    QString wide = QStringLiteral("/home");
    QString cjk = QStringLiteral("/home");
    for (int name = 0; name < 4; ++name) {
        wide += QLatin1Char('/') + QString(50, QLatin1Char(name % 2 ? 'M' : 'W'));
        cjk += QLatin1Char('/') + QString(50, QChar(0x6587 + name));
    }
    wide += QStringLiteral("/Rig.VelkraDB");
    cjk += QStringLiteral("\\Rig.vtx");
    const QString inASentence = QStringLiteral("The Show could not be saved to ") + wide
                                + QStringLiteral(" because the disk is full.");
    const QString oneLongWord =
        QStringLiteral("Device ID 0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123 was not found.");

    for (const bool night : {false, true}) {
        const char *theme = night ? "night" : "day";
        QTest::addRow("help box over the start-up window, %s", theme) << help << 350 << night << false;
        QTest::addRow("long sentence, %s", theme) << sentence << 350 << night << false;
        QTest::addRow("path inside a sentence, %s", theme) << inASentence << 350 << night << false;
    }
    for (const int width : {350, 870}) {
        QTest::addRow("Show, wide letters, %d", width)
            << QStringLiteral("The Show could not be saved to\n") + wide << width << false << false;
        QTest::addRow("settings, CJK letters, %d", width)
            << QStringLiteral("The settings could not be saved to\n") + cjk << width << false << false;
    }
    QTest::newRow("one word too wide") << oneLongWord << 350 << false << false;
    QTest::newRow("blanks in folder names")
        << QStringLiteral("The Show could not be saved to\n/media/d/Lighting/Shows And Touring Rigs 2026/"
                          "Main Stage/Backup Copies/Rig.VelkraDB")
        << 350 << false << false;
    QTest::newRow("fits, day") << QStringLiteral("The Show could not be saved to\n/home/user/Shows/Rig.VelkraDB")
                               << 350 << false << true;
    QTest::newRow("fits, night") << QStringLiteral("Do you wish to save your Show changes?") << 350 << true << true;
    QTest::newRow("wrapped by Qt in the full window") << sentence << 870 << false << true;
    QTest::newRow("too wide for a wide window") << sentence + QLatin1Char(' ') + sentence << 700 << false << false;
}

// A line wider than the window the box comes up over (a sentence at word
// boundaries, a path after its separators, blanks in its names included) is
// shown over lines, no more of
// them than the width needs, in the font and colour of the box's text;
// text() stays as given. A box whose lines as given fit is left as Qt lays
// it out.
void TestMessageBox::everyLineFitsTheWindow()
{
    QFETCH(QString, text);
    QFETCH(int, windowWidth);
    QFETCH(bool, night);
    QFETCH(bool, fits);

    m_night = night;
    m_mainWindow->resize(windowWidth, 300);
    bool seen = false;
    ModalDialogHelper helper;
    helper.Expect("MessageBoxDialog", text.section(QLatin1Char(' '), 0, 2), [&](QWidget *dialog) {
        // Answered however the checks end.
        const auto answer = qScopeGuard([dialog] { ModalDialogHelper::PressButton(dialog, "OK"); });
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->text(), text);
        QVERIFY2(box->width() <= windowWidth, qPrintable(QStringLiteral("%1 > %2").arg(box->width()).arg(windowWidth)));
        QLabel *shown = ShownTextLabel(*box);
        QVERIFY(shown);
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        if (fits) {
            QCOMPARE(shown, label);
        } else {
            // The font and colour the style sheet gives the box's text.
            label->ensurePolished();
            QCOMPARE(shown->font(), label->font());
            QCOMPARE(shown->font().pixelSize(), 12);
            QCOMPARE(shown->palette().color(QPalette::WindowText) == QColor(Qt::white), night);
            const QFontMetrics metrics(shown->font());
            int widest = 0;
            for (const QString &line : shown->text().split(QLatin1Char('\n')))
                widest = qMax(widest, metrics.horizontalAdvance(line));
            // Nothing cut off.
            QVERIFY(shown->width() >= shown->minimumSizeHint().width());
            // The text's room: the window (or the width within which Qt
            // holds a box, the screen's on a small screen, else the
            // screen's less 480 px, at most 1000) less what the box takes
            // beside its text, known within the pixel or two of the label's
            // measure.
            const int screen = box->screen()->availableGeometry().width();
            const int limit = screen <= 1024 ? screen : qMin(screen - 480, 1000);
            const int room = qMin(windowWidth, limit) - (box->width() - widest);
            const QString fault = WrapFault(text, shown->text(), metrics, room, 3);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("\n") + shown->text()));
        }
    });
    m_presenter->ShowMessageBox(text, 3, 0x400);
    MODAL_DIALOGS_DONE(helper);
    QVERIFY(seen);
}

void TestMessageBox::boxIsCentredOverItsWindow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");    // the box fits as Qt sizes it: left alone
    QTest::addColumn<int>("shift");    // the window's left edge from where it would be centred on the screen

    const QString help = QStringLiteral(
        "The user guide could not be opened: no web browser was found.\n\n"
        "Open this file in a web browser:\n"
        "/tmp/brennick-home-Xa91Qz/home/.local/share/Brennick/Brennick/HTMLHelp/Velkra_LandingPage.html");
    const QString path = QStringLiteral("/home/technician/.local/share/Archive/")
                         + QStringLiteral("Touring-Rigs-2026/").repeated(8)
                         + QStringLiteral("Brennick/Brennick/BrennickCfg.xml");
    QCOMPARE(path.size(), 215);

    QTest::newRow("help box with no browser") << help << false << 0;
    QTest::newRow("settings not saved, 215-letter path")
        << QStringLiteral("The settings could not be saved to\n") + path << false << 0;
    QTest::newRow("help box, window partly off the screen") << help << false << -300;
    QTest::newRow("fits") << QStringLiteral("Do you wish to save your Show changes?") << true << 0;
    QTest::newRow("fits, window partly off the screen")
        << QStringLiteral("The Show could not be saved to\n/home/user/Shows/Rig.VelkraDB") << true << -300;
}

// Over the small start-up window, a box narrowed to fit it is centred over
// it at the size it ends with, kept on the screen; a box that fits as Qt
// sizes it is where Qt puts a dialog of its size, to the pixel.
void TestMessageBox::boxIsCentredOverItsWindow()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QFETCH(int, shift);

    m_mainWindow->resize(350, 300);
    QRect centred(QPoint(), m_mainWindow->size());
    centred.moveCenter(m_mainWindow->screen()->availableGeometry().center());
    m_mainWindow->move(centred.topLeft() + QPoint(shift, 0));
    bool seen = false;
    ModalDialogHelper helper;
    helper.Expect("MessageBoxDialog", text.section(QLatin1Char(' '), 0, 2), [&](QWidget *dialog) {
        // Answered however the checks end.
        const auto answer = qScopeGuard([dialog] { ModalDialogHelper::PressButton(dialog, "OK"); });
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        seen = true;
        QCOMPARE(ShownTextLabel(*box) == box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")), fits);
        const QString fault = PlacementFault(*box, *m_mainWindow);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        if (fits) {
            QDialog placedByQt(m_mainWindow.get());
            placedByQt.setFixedSize(box->size());
            placedByQt.show();
            QCOMPARE(box->geometry(), placedByQt.geometry());
        }
    });
    m_presenter->ShowMessageBox(text, 1, 0x400);
    MODAL_DIALOGS_DONE(helper);
    QVERIFY(seen);
}

BRENNICK_GUI_TEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
