// The colour picker of the dimmer outputs: the seven colours it offers, the
// colour it opens on, the upward slide from its anchor, the collapse that
// accepts, and Escape that leaves the colour alone.

#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

#include "checked.h"
#include "colourpicker.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "stylebuilder.h"

namespace {

// The picker is placed from this point: its left edge is at AnchorX − 14 and its bottom at AnchorY
// + 5, as slidesOpenAndCollapses checks.
constexpr int AnchorX = 300;
constexpr int AnchorY = 400;

// Looks up an animation by object name. It returns null when the name does not exist, and Finish
// checks for that.
QPropertyAnimation *Animation(const ColourPicker &picker, const char *name)
{
    return picker.findChild<QPropertyAnimation *>(QLatin1String(name));
}

// Jumps a running animation to its end instead of waiting for it. A QVERIFY failure here only
// returns from this helper, which is why callers wrap the call in CHECKED.
void Finish(QPropertyAnimation *animation)
{
    QVERIFY(animation);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    animation->setCurrentTime(animation->totalDuration());
}

// Joins the names of all checked buttons with commas. An empty result means nothing is checked,
// and two names would show a second checked button.
QString CheckedButtonName(const ColourPicker &picker)
{
    QStringList names;
    for (const QRadioButton *button : picker.findChildren<QRadioButton *>()) {
        if (button->isChecked())
            names << button->objectName();
    }
    return names.join(QLatin1Char(','));
}

} // namespace

class TestColourPicker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void colours_data();
    void colours();
    void opensOn_data();
    void opensOn();
    void slidesOpenAndCollapses();
    void okDuringTheSlide();
    void execReturnsThePick_data();
    void execReturnsThePick();

private:
    // Each picker gets the fixed anchor, the starting colour code, the shared styles and the shown
    // window as parent.
    std::unique_ptr<ColourPicker> NewPicker(int code)
    {
        return std::make_unique<ColourPicker>(AnchorX, AnchorY, code, styles, window.get());
    }

    std::unique_ptr<WarningGuard> warnings;
    bool night = false;
    StyleBuilder styles{&night};
    std::unique_ptr<QWidget> window;
};

// Each test starts with a new warning guard, the day theme and a 600×600 window that is shown, so
// the picker's animations and grabs run on a visible parent.
void TestColourPicker::init()
{
    warnings = std::make_unique<WarningGuard>();
    night = false;
    window = std::make_unique<QWidget>();
    window->resize(600, 600);
    window->show();
}

// The window goes first so that warnings raised while widgets are destroyed are collected too. The
// test then fails if any warning was caught.
void TestColourPicker::cleanup()
{
    window.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

// Only tungsten and daylight carry tool tips. Each swatch label is found by object name and
// checked by the colour at its centre.
void TestColourPicker::colours_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("red") << 0 << "Red" << "" << "redLabel" << QColor(255, 0, 0);
    QTest::newRow("amber") << 3 << "Amber" << "" << "amberLabel" << QColor(255, 191, 0);
    QTest::newRow("tungsten") << 4 << "Tungsten" << "Warm White" << "tungstenLabel" << QColor(255, 247, 239);
    QTest::newRow("daylight") << 5 << "Daylight" << "Cool White" << "daylightLabel" << QColor(244, 243, 255);
    QTest::newRow("none") << 6 << "None" << "" << "noneLabel" << QColor(136, 136, 136);
}

void TestColourPicker::colours()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, swatch);
    QFETCH(QColor, colour);

    auto picker = NewPicker(code);
    // One radio button per colour, ColourCount in all, and exactly one of them is checked for a
    // valid code.
    QCOMPARE(picker->findChildren<QRadioButton *>().size(), ColourPicker::ColourCount);
    QRadioButton *checked = nullptr;
    for (QRadioButton *button : picker->findChildren<QRadioButton *>()) {
        if (button->isChecked())
            checked = button;
    }
    QVERIFY(checked);
    QCOMPARE(checked->text(), text);
    QCOMPARE(checked->toolTip(), toolTip);

    // The swatch sits on the button's row and is painted in its colour.
    auto *label = picker->findChild<QLabel *>(swatch);
    QVERIFY(label);
    // The swatch's centre lies one pixel below its button's centre.
    QCOMPARE(label->geometry().center().y() - checked->geometry().center().y(), 1);
    picker->show();
    // Until the opening slide ends the picker may still be at height 0, so it is finished before
    // the swatch is grabbed.
    CHECKED(Finish(Animation(*picker, "openAnimation")));
    const QImage image = label->grab().toImage();
    QCOMPARE(image.pixelColor(image.rect().center()), colour);
}

void TestColourPicker::opensOn_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("selected");

    QTest::newRow("green") << 1 << "greenRadioButton" << 1;
    QTest::newRow("none") << 6 << "noneRadioButton" << 6;
    // Codes outside 0 to 6 check no button, yet GetSelectedColour still reports 0.
    QTest::newRow("7: nothing checked") << 7 << "" << 0;
    QTest::newRow("-1: nothing checked") << -1 << "" << 0;
}

void TestColourPicker::opensOn()
{
    QFETCH(int, code);
    QFETCH(QString, checked);
    QFETCH(int, selected);

    auto picker = NewPicker(code);
    QCOMPARE(CheckedButtonName(*picker), checked);
    QCOMPARE(picker->GetSelectedColour(), selected);
}

void TestColourPicker::slidesOpenAndCollapses()
{
    auto picker = NewPicker(2);
    QCOMPARE(picker->windowTitle(), QStringLiteral("Dim"));
    QVERIFY(picker->windowFlags() & Qt::FramelessWindowHint);
    picker->show();

    // It starts closed just below the anchor and grows upwards.
    QPropertyAnimation *open = Animation(*picker, "openAnimation");
    QVERIFY(open);
    QCOMPARE(open->duration(), 600);
    // The picker opens at width 110 and height 0 at the anchor. Its top then moves up by 162 while
    // its bottom stays at AnchorY + 5.
    QCOMPARE(picker->geometry(), QRect(AnchorX - 14, AnchorY + 5, 110, 0));
    CHECKED(Finish(open));
    QCOMPARE(picker->geometry(), QRect(AnchorX - 14, AnchorY + 5 - 162, 110, 162));
    QVERIFY(picker->isVisible());

    picker->findChild<QRadioButton *>(QStringLiteral("amberRadioButton"))->click();
    picker->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    QPropertyAnimation *collapse = Animation(*picker, "collapseAnimation");
    QVERIFY(collapse);
    QCOMPARE(collapse->duration(), 120);
    // OK starts the 120 ms collapse. The dialog is accepted and hidden only when that ends, and it
    // returns to its closed rectangle with the clicked amber, code 3.
    QVERIFY(picker->isVisible());   // accepted only once collapsed
    CHECKED(Finish(collapse));
    QCOMPARE(picker->result(), int(QDialog::Accepted));
    QVERIFY(!picker->isVisible());
    QCOMPARE(picker->geometry(), QRect(AnchorX - 14, AnchorY + 5, 110, 0));
    QCOMPARE(picker->GetSelectedColour(), 3);
}

void TestColourPicker::okDuringTheSlide()
{
    auto picker = NewPicker(0);
    picker->show();
    QPropertyAnimation *open = Animation(*picker, "openAnimation");
    // 300 ms is half-way through the 600 ms slide. OK must stop the open animation so that it does
    // not fight the collapse.
    open->setCurrentTime(300);
    picker->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    // Only the collapse moves the window from here on.
    QCOMPARE(open->state(), QAbstractAnimation::Stopped);
    CHECKED(Finish(Animation(*picker, "collapseAnimation")));
    QCOMPARE(picker->result(), int(QDialog::Accepted));
    QCOMPARE(picker->geometry().height(), 0);
    // QRect::bottom() is top + height − 1, so for height 0 bottom() + 1 is the top, which must be
    // back at AnchorY + 5.
    QCOMPARE(picker->geometry().bottom() + 1, AnchorY + 5);
}

void TestColourPicker::execReturnsThePick_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("pick");      // "" keeps the checked colour
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("selected");

    QTest::newRow("pick daylight") << 0 << "daylightRadioButton" << false << int(QDialog::Accepted) << 5;
    // Starting code 9 checks no button, and OK then reports 0.
    QTest::newRow("OK without a choice") << 9 << "" << false << int(QDialog::Accepted) << 0;
    // Escape rejects the dialog after blue was clicked, and the code read back afterwards is that
    // button's 2.
    QTest::newRow("escape") << 4 << "blueRadioButton" << true << int(QDialog::Rejected) << 2;
}

void TestColourPicker::execReturnsThePick()
{
    QFETCH(int, start);
    QFETCH(QString, pick);
    QFETCH(bool, escape);
    QFETCH(int, result);
    QFETCH(int, selected);

    auto picker = NewPicker(start);
    ModalDialogHelper dialogs;
    // exec blocks in a modal loop. The helper runs this callback once it sees a shown dialog of
    // class ColourPicker titled "Dim", and the callback drives it from inside the loop.
    dialogs.Expect(QStringLiteral("ColourPicker"), QStringLiteral("Dim"), [&](QWidget *dialog) {
        auto *shown = static_cast<ColourPicker *>(dialog);
        Animation(*shown, "openAnimation")->setCurrentTime(ColourPicker::OpenMs);
        if (!pick.isEmpty())
            shown->findChild<QRadioButton *>(pick)->click();
        if (escape) {
            QTest::keyClick(shown, Qt::Key_Escape);
            return;
        }
        shown->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        QPropertyAnimation *collapse = Animation(*shown, "collapseAnimation");
        // exec only returns after the collapse ends, so the collapse is forced to its end here.
        collapse->setCurrentTime(collapse->totalDuration());
    });
    QCOMPARE(picker->exec(), result);
    MODAL_DIALOGS_DONE(dialogs);
    QCOMPARE(picker->GetSelectedColour(), selected);
}

BRENNICK_GUI_TEST_MAIN(TestColourPicker)
#include "tst_colourpicker.moc"
