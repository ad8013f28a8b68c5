// The channel-mask editor: its three ways to choose a mask and when OK is
// offered, the octet strip and the sliding frequency pages, the channels that
// octet 12 does not have, the 910 MHz warning, and the result after a modal
// run.

#include "channelselection.h"
#include "checked.h"
#include "dongletype.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "paintwidget.h"
#include "radiosettings.h"
#include "standinwizardhost.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QParallelAnimationGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {
// Masks as the user reads them: highest octet first.
const QString Id1Mask64 = QStringLiteral("000FFFFFF8000000");   // 25 channels
// 26 digits make 13 octets. The digit 3 and twelve F digits give 2 + 48 = 50 channels.
const QString Id0Mask101 = QStringLiteral("00000000000003FFFFFFFFFFFF"); // 50 channels
// One digit 7 among the F digits clears bit 3 of octet 2, so 64 - 1 = 63 channels.
const QString Public64 = QStringLiteral("FFFFFFFFFFF7FFFF");    // 63 channels
// Matches no entry, so the combo box opens on -1 and OK is off.
const QString Odd64 = QStringLiteral("0123456789ABCDEF");       // no standard mask
// The dialog's parent is the main window, whose sheet styles every push
// button (as the night look does) and cascades into the dialog.
const QString WindowButtonSheet = QStringLiteral(
    "QPushButton {color:white; border-style: solid; border-width: 1px; border-color: rgb(141,141,141); "
    "background-color:rgb(35,35,35);}");
} // namespace

// Every test opens a new dialog through Open, with the parent window and host rebuilt by init. A
// guard collects warnings, and cleanup requires the list to be empty. Because Find warns about a
// missing widget, a mistyped name fails the test in cleanup with the name spelled out.
class TestChannelSelection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheMatchingStandardMask_data();
    void opensOnTheMatchingStandardMask();
    void standardModeTakesTheChosenEntry_data();
    void standardModeTakesTheChosenEntry();
    void manualModeCountsThePaddedText_data();
    void manualModeCountsThePaddedText();
    void buildModeEditsTheMaskItself();
    void everyOctetShowsWhichFrequenciesAreOn_data();
    void everyOctetShowsWhichFrequenciesAreOn();
    void onlyTheChosenModeIsEnabled();
    void arrowsSlideThroughEveryOctet_data();
    void arrowsSlideThroughEveryOctet();
    void octetTwelveHasFiveChannels_data();
    void octetTwelveHasFiveChannels();
    void warningOn910MHz_data();
    void warningOn910MHz();
    void stripClickSelectsAnOctet_data();
    void stripClickSelectsAnOctet();
    void stripClickWhileSlidingIsIgnored();
    void raiseOntoTheShownPageFinishesAtOnce();
    void modalRun_data();
    void modalRun();
    void maskOfNoKnownSize();

private:
    void Open(const ChannelMask &mask, int dongleType);
    template <typename T = QWidget> T *Find(const QString &name) const
    {
        // The warning names the missing widget, so cleanup reports it even before the null pointer
        // is used.
        T *widget = m_dialog->findChild<T *>(name);
        if (!widget)
            qWarning("no widget %s", qPrintable(name));
        return widget;
    }
    // Button k toggles bit k of the octet shown. The even and odd pages each hold buttons 0 to 7.
    QPushButton *Button(const QString &page, int k) const { return Find<QPushButton>(page + QString::number(k)); }
    // Labels are named with two digits, from hexLabel00 up to hexLabel12.
    QLabel *OctetLabel(int octet) const
    {
        return Find<QLabel>(QStringLiteral("hexLabel%1").arg(octet, 2, 10, QLatin1Char('0')));
    }
    bool OkEnabled() const { return Find<QPushButton>("okButton")->isEnabled(); }
    QString Count() const { return Find<QLabel>("numCurrentSelectionsLabel")->text(); }
    int MarkedOctet() const { return Find<PaintWidget>("octetMarkerWidget")->MarkedOctet(); }
    // Even octets are shown on page 0 and odd octets on page 1.
    int Page() const { return Find<QStackedWidget>("stackedWidget")->currentIndex(); }
    bool Sliding() const { return Group()->state() == QAbstractAnimation::Running; }
    QParallelAnimationGroup *Group() const { return Find<QParallelAnimationGroup>("pageSlideGroup"); }
    // Setting the group's time to its total duration ends the animation at once and runs its
    // finish handling. The tests therefore never wait in real time.
    void FinishSlide() const { Group()->setCurrentTime(Group()->totalDuration()); }
    // The point lies inside the octet's label, so the strip maps the click to that octet.
    void ClickStrip(int octet) const { QTest::mouseClick(OctetLabel(octet), Qt::LeftButton, {}, QPoint(12, 10)); }
    void Choose(const QString &radio) const { Find<QRadioButton>(radio)->click(); }
    // The octet whose frequencies the shown page carries, by its button texts.
    void VerifyShowsOctet(int octet) const;

    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<StandInWizardHost> m_host;
    RadioSettings m_settings;
    std::unique_ptr<ChannelSelection> m_dialog;
};

void TestChannelSelection::init()
{
    m_guard = std::make_unique<WarningGuard>();
    m_window = std::make_unique<QWidget>();
    m_host = std::make_unique<StandInWizardHost>(m_window.get());
    // Fresh settings, so a currentDongleType from the previous row cannot carry over.
    m_settings = RadioSettings();
}

void TestChannelSelection::cleanup()
{
    m_dialog.reset();
    m_host.reset();
    m_window.reset();
    // Compared with an empty list, so that any warnings appear in the failure message.
    QCOMPARE(m_guard->Messages(), QStringList());
    m_guard.reset();
}

void TestChannelSelection::Open(const ChannelMask &mask, int dongleType)
{
    // The type is set before the dialog is built, because the dialog is handed a pointer to these
    // settings.
    m_settings.currentDongleType = dongleType;
    m_dialog = std::make_unique<ChannelSelection>(mask, &m_settings, m_host.get());
    m_dialog->show();
    // Waits for the dialog to be exposed, so that checks of visibility, geometry and grabbed
    // images see a laid-out dialog.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

void TestChannelSelection::VerifyShowsOctet(int octet) const
{
    // The page is chosen by parity: even octets use evenButton and odd octets use oddButton.
    const QString page = octet % 2 ? QStringLiteral("oddButton") : QStringLiteral("evenButton");
    QCOMPARE(Page(), octet % 2);
    QCOMPARE(MarkedOctet(), octet);
    // value() returns an empty string rather than failing when the mask has fewer labels than the
    // octet index.
    QCOMPARE(Button(page, 0)->text(), m_dialog->GetMask().labels.value(octet).value(0));
    // Only the shown octet's strip label carries a style sheet. Every other label's sheet is
    // empty.
    for (int i = 0; i < m_dialog->GetMask().octets.size(); ++i)
        QCOMPARE(OctetLabel(i)->styleSheet().isEmpty(), i != octet);
}

void TestChannelSelection::opensOnTheMatchingStandardMask_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("night");
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<int>("width");

    const QString select64 = "Select 25 frequencies from the available 64 frequencies.";
    const QString select101 = "Select 50 frequencies from the available 101 frequencies.";
    // A 64-channel mask gives a dialog 437 pixels wide, and ID1's entry is index 1.
    QTest::newRow("ID1 of 64") << int(DongleDemo900) << Id1Mask64 << false << 1 << "25" << true << select64 << 437;
    QTest::newRow("ID1 of 64, night") << int(DongleDevice900) << Id1Mask64 << true << 1 << "25" << true << select64
                                      << 437;
    QTest::newRow("public of 64") << int(DongleDemo900) << Public64 << false << 7 << "63" << true << select64 << 437;
    // Twelve 5 digits hold 2 bits each and the 4 holds one, so 24 + 1 = 25 channels.
    QTest::newRow("third extra mask of 64") << int(DongleDemo900) << "5555555555554000" << false << 5 << "25" << true
                                            << select64 << 437;
    // With no entry chosen, the count reads 0 and OK stays off.
    QTest::newRow("no standard mask") << int(DongleDemo900) << Odd64 << false << -1 << "0" << false << select64 << 437;
    // A 101-channel mask widens the dialog to 473 pixels, to make room for the second strip.
    QTest::newRow("ID0 of 101") << int(DongleDemoKova) << Id0Mask101 << false << 0 << "50" << true << select101 << 473;
    QTest::newRow("ID0 of 101, night") << int(DongleDeviceKova) << Id0Mask101 << true << 0 << "50" << true
                                       << select101 << 473;
    // A 0 followed by twenty-five 5 digits gives 50 channels.
    QTest::newRow("public of 101") << int(DongleDemoKova) << "05555555555555555555555555" << false << 7 << "50"
                                   << true << select101 << 473;
}

void TestChannelSelection::opensOnTheMatchingStandardMask()
{
    QFETCH(int, type);
    QFETCH(QString, mask);
    QFETCH(bool, night);
    QFETCH(int, comboIndex);
    QFETCH(QString, count);
    QFETCH(bool, ok);
    QFETCH(QString, instructions);
    QFETCH(int, width);

    m_host->nightTheme = night;
    CHECKED(Open(ChannelMask(mask, false), type));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("FHSS Frequency Selection"));
    QCOMPARE(m_dialog->width(), width);
    QCOMPARE(Find<QLabel>("instructionsLabel")->text(), instructions);
    QCOMPARE(Find<QComboBox>("standardMaskComboBox")->count(), 8); // three IDs, four extra, public
    QCOMPARE(Find<QComboBox>("standardMaskComboBox")->currentIndex(), comboIndex);
    // The dialog's own lookup must agree with the entry the combo box opened on.
    QCOMPARE(m_dialog->FindStandardMaskIndex(), comboIndex);
    QCOMPARE(Count(), count);
    QCOMPARE(OkEnabled(), ok);
    // The manual field is preloaded with the opening mask.
    QCOMPARE(Find<QLineEdit>("manualMaskLineEdit")->text(), mask);
    // Octet i is read as the two digits counted from the right end. For Id1Mask64 and i = 3,
    // mid(16 - 2 - 6, 2) gives "F8".
    for (int i = 0; i < mask.size() / 2; ++i)
        QCOMPARE(OctetLabel(i)->text(), mask.mid(mask.size() - 2 - 2 * i, 2));
    // Only the 101-channel dialog shows the strip for the high octets.
    QCOMPARE(Find<QWidget>("hexLabelKovaWidget")->isVisible(), width == 473);
    CHECKED(VerifyShowsOctet(0));
}

void TestChannelSelection::standardModeTakesTheChosenEntry_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ID2 of 64") << int(DongleDemo900) << 2 << "FFFFFF8000000000";
    QTest::newRow("second extra of 64") << int(DongleDemo900) << 4 << "000CCCCCCCC4CCCC";
    QTest::newRow("public of 64, 63 channels") << int(DongleDemo900) << 7 << Public64;
    QTest::newRow("ID1 of 101") << int(DongleDemoKova) << 1 << "1FFFFFFFFFFFF8000000000000";
    QTest::newRow("public of 101") << int(DongleDemoKova) << 7 << "05555555555555555555555555";
}

void TestChannelSelection::standardModeTakesTheChosenEntry()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QString, expected);

    // Opened on a mask that is no standard one, of the type's size.
    CHECKED(Open(ChannelMask(type == DongleDemoKova ? QString(26, '1') : Odd64, false), type));
    // The opening mask is no standard one, so OK stays off until an entry is chosen.
    QVERIFY(!OkEnabled());
    auto *combo = Find<QComboBox>("standardMaskComboBox");
    // Each entry's text is the mask itself, highest octet first.
    QCOMPARE(combo->itemText(index), expected);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QVERIFY(OkEnabled());
    QTest::mouseClick(Find<QPushButton>("okButton"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_dialog->GetMask().ToString(false), expected);
}

void TestChannelSelection::manualModeCountsThePaddedText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("ok");

    // Typed text is read from the highest octet down and padded with zeros on the right. "FF"
    // therefore fills octet 7: 8 channels.
    QTest::newRow("FF of 64: padded with 0") << int(DongleDemo900) << "FF" << "8" << false;
    QTest::newRow("ff of 64: upper case") << int(DongleDemo900) << "ff" << "8" << false;
    // The 15 digits hold 25 channels, yet OK stays off. OK needs every digit typed as well as
    // exactly 25 channels.
    QTest::newRow("25 channels, 15 digits") << int(DongleDemo900) << "FFFFFF800000000" << "25" << false;
    QTest::newRow("25 channels, 16 digits") << int(DongleDemo900) << "FFFFFF8000000000" << "25" << true;
    QTest::newRow("26 channels") << int(DongleDemo900) << "FFFFFFC000000000" << "26" << false;
    QTest::newRow("24 channels") << int(DongleDemo900) << "0000007FFFF7C000" << "24" << false;
    // "FF" fills octet 12, and only bits 0 to 4 of that octet are channels, so the count is 5.
    QTest::newRow("FF of 101: octet 12 has five channels") << int(DongleDemoKova) << "FF" << "5" << false;
    QTest::newRow("50 channels of 101") << int(DongleDemoKova) << "0AAAAAAAAAAAAAAAAAAAAAAAAA" << "50" << true;
    // Padding makes the text end in "A0", so octet 12 reads AA. Bits 5 and 7 do not count there,
    // so 50 - 2 = 48.
    QTest::newRow("50 channels of 101, 25 digits") << int(DongleDemoKova) << "AAAAAAAAAAAAAAAAAAAAAAAAA" << "48"
                                                   << false;
    // Bits 5-7 of octet 12 are no channels and do not count.
    QTest::newRow("50 channels of 101 and three that do not exist")
        << int(DongleDemoKova) << "EAAAAAAAAAAAAAAAAAAAAAAAAA" << "50" << true;
}

void TestChannelSelection::manualModeCountsThePaddedText()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, count);
    QFETCH(bool, ok);

    CHECKED(Open(ChannelMask(type == DongleDemoKova ? Id0Mask101 : Id1Mask64, false), type));
    // Choosing manual mode focuses the field and selects its text, so the keystrokes below replace
    // the whole mask.
    Choose("manualMaskRadioButton");
    QCOMPARE(Count(), type == DongleDemoKova ? QStringLiteral("50") : QStringLiteral("25")); // the text shown
    QVERIFY(OkEnabled());
    auto *edit = Find<QLineEdit>("manualMaskLineEdit");
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, typed); // replaces the selected text
    // Letters are upper-cased as they are typed.
    QCOMPARE(edit->text(), typed.toUpper());
    QCOMPARE(Count(), count);
    QCOMPARE(OkEnabled(), ok);
    if (ok) {
        QTest::mouseClick(Find<QPushButton>("okButton"), Qt::LeftButton);
        // The accepted mask is exactly the typed text, highest octet first.
        QCOMPARE(m_dialog->GetMask().ToString(false), typed);
    }
}

void TestChannelSelection::buildModeEditsTheMaskItself()
{
    CHECKED(Open(ChannelMask(Id1Mask64, false), DongleDemo900));
    Choose("buildMaskRadioButton");
    QCOMPARE(Count(), QStringLiteral("25"));
    QVERIFY(OkEnabled());

    Button("evenButton", 0)->click(); // the 26th channel
    QCOMPARE(Count(), QStringLiteral("26"));
    QVERIFY(!OkEnabled());
    // Bit 0 set in octet 0 reads 01.
    QCOMPARE(OctetLabel(0)->text(), QStringLiteral("01"));
    QCOMPARE(m_dialog->GetMask().ToString(false), QStringLiteral("000FFFFFF8000001"));

    Button("evenButton", 0)->click();
    QCOMPARE(Count(), QStringLiteral("25"));
    QVERIFY(OkEnabled());
    // Button 5 sets bit 5, so octet 0 reads 20 and 26 channels are again on.
    Button("evenButton", 5)->click();
    QCOMPARE(OctetLabel(0)->text(), QStringLiteral("20"));
    QVERIFY(!OkEnabled());

    ClickStrip(3); // 0xF8 on the odd page
    // Each button mirrors its bit. F8 has bits 3 to 7 set, so button 3 is checked and button 2 is
    // not.
    QVERIFY(Button("oddButton", 3)->isChecked());
    QVERIFY(!Button("oddButton", 2)->isChecked());
    // Clearing bit 3 turns F8 into F0 and brings the count from 26 back to 25.
    Button("oddButton", 3)->click();
    QCOMPARE(OctetLabel(3)->text(), QStringLiteral("F0"));
    QCOMPARE(Count(), QStringLiteral("25"));
    QVERIFY(OkEnabled());

    // Leaving build mode and coming back keeps the built mask.
    Choose("standardMaskRadioButton");
    QCOMPARE(Count(), QStringLiteral("25"));
    Choose("buildMaskRadioButton");
    QCOMPARE(Count(), QStringLiteral("25"));

    QTest::mouseClick(Find<QPushButton>("okButton"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    // The two changes survive together: octet 3 reads F0 and octet 0 reads 20.
    QCOMPARE(m_dialog->GetMask().ToString(false), QStringLiteral("000FFFFFF0000020"));
}

void TestChannelSelection::everyOctetShowsWhichFrequenciesAreOn_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("night");
    QTest::addColumn<int>("octet");

    // Octets 0 to 2 and 7 cover both pages and the last octet of 64. Octets 11 and 12 cover the
    // high strip of 101. Each is tried in both themes.
    for (bool night : {false, true}) {
        const char *theme = night ? "night" : "day";
        for (int octet : {0, 1, 2, 7})
            QTest::addRow("%s, octet %d of 64", theme, octet) << int(DongleDemo900) << night << octet;
        for (int octet : {11, 12})
            QTest::addRow("%s, octet %d of 101", theme, octet) << int(DongleDemoKova) << night << octet;
    }
}

// A chosen and a free frequency look different, and a click redraws the
// button, on the pages of even and of odd octets alike, under a window whose
// own sheet styles push buttons.
void TestChannelSelection::everyOctetShowsWhichFrequenciesAreOn()
{
    QFETCH(int, type);
    QFETCH(bool, night);
    QFETCH(int, octet);

    m_host->nightTheme = night;
    // The sheet is set before the dialog opens, so it already cascades into the dialog's buttons
    // when they are first painted.
    m_window->setStyleSheet(WindowButtonSheet);
    CHECKED(Open(ChannelMask(type == DongleDemoKova ? Id0Mask101 : Id1Mask64, false), type));
    Choose("buildMaskRadioButton");
    ClickStrip(octet);
    CHECKED(VerifyShowsOctet(octet));
    QPushButton *button = Button(octet % 2 ? QStringLiteral("oddButton") : QStringLiteral("evenButton"), 0);
    const bool wasChecked = button->isChecked();
    const QImage before = button->grab().toImage();
    button->click();
    QCOMPARE(button->isChecked(), !wasChecked);
    const QImage after = button->grab().toImage();
    QVERIFY2(before != after, "the button looks the same after the click");
    button->click();
    // A second click must restore the very pixels seen before the first.
    QCOMPARE(button->grab().toImage(), before);
}

void TestChannelSelection::onlyTheChosenModeIsEnabled()
{
    CHECKED(Open(ChannelMask(Id1Mask64, false), DongleDemo900));
    const QStringList radios{"standardMaskRadioButton", "manualMaskRadioButton", "buildMaskRadioButton"};
    const QStringList controls{"standardMaskComboBox", "manualMaskLineEdit", "buildMaskWidget"};
    // Each mode is entered from both of its neighbours, so switching in either direction is
    // covered.
    for (int chosen : {0, 1, 2, 1, 0}) {
        Choose(radios.at(chosen));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Find<QWidget>(controls.at(i))->isEnabled(), i == chosen);
    }
}

void TestChannelSelection::arrowsSlideThroughEveryOctet_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("mask");
    QTest::newRow("64 channels") << int(DongleDemo900) << Id1Mask64;
    QTest::newRow("101 channels") << int(DongleDemoKova) << Id0Mask101;
}

void TestChannelSelection::arrowsSlideThroughEveryOctet()
{
    QFETCH(int, type);
    QFETCH(QString, mask);

    CHECKED(Open(ChannelMask(mask, false), type));
    Choose("buildMaskRadioButton");
    // The last octet is 7 for 16 digits and 12 for 26 digits.
    const int last = mask.size() / 2 - 1;
    auto *raise = Find<QPushButton>("raiseFreqButton");
    auto *lower = Find<QPushButton>("lowerFreqButton");
    auto *stack = Find<QStackedWidget>("stackedWidget");
    QVERIFY(raise->isEnabled());
    // The dialog opens on octet 0, so it can only go up.
    QVERIFY(!lower->isEnabled());

    for (int octet = 1; octet <= last; ++octet) {
        raise->click();
        QVERIFY(Sliding());
        // Both arrows stay off while a slide runs, so no second slide can start on top of it.
        QVERIFY(!raise->isEnabled() && !lower->isEnabled());
        QVERIFY(stack->widget(octet % 2)->x() < 0); // a higher octet comes in from the left
        FinishSlide();
        CHECKED(VerifyShowsOctet(octet));
        // Once the slide finishes, the incoming page rests at the origin.
        QCOMPARE(stack->widget(octet % 2)->x(), 0);
        // At the last octet, raising is disabled.
        QCOMPARE(raise->isEnabled(), octet < last);
        QVERIFY(lower->isEnabled());
    }
    for (int octet = last - 1; octet >= 0; --octet) {
        lower->click();
        // Lowering brings the page in from the right.
        QVERIFY(stack->widget(octet % 2)->x() > 0);
        FinishSlide();
        CHECKED(VerifyShowsOctet(octet));
        QVERIFY(raise->isEnabled());
        QCOMPARE(lower->isEnabled(), octet > 0);
    }
}

void TestChannelSelection::octetTwelveHasFiveChannels_data()
{
    QTest::addColumn<int>("octet");
    QTest::addColumn<QStringList>("texts"); // evenButton7 .. evenButton0, left to right
    // Octet n, button k is the channel at 902.50 + (8n + k) × 0.25 MHz. Octet 12, button 4 is
    // channel 100, at 927.50, and buttons 5 to 7 are blank.
    QTest::newRow("octet 12") << 12 << QStringList{" ", " ", " ", "927.50", "927.25", "927.00", "926.75", "926.50"};
    QTest::newRow("octet 10") << 10
                              << QStringList{"924.25", "924.00", "923.75", "923.50", "923.25", "923.00", "922.75", "922.50"};
    QTest::newRow("octet 0") << 0
                             << QStringList{"904.25", "904.00", "903.75", "903.50", "903.25", "903.00", "902.75", "902.50"};
}

void TestChannelSelection::octetTwelveHasFiveChannels()
{
    QFETCH(int, octet);
    QFETCH(QStringList, texts);

    CHECKED(Open(ChannelMask(Id0Mask101, false), DongleDemoKova));
    Choose("buildMaskRadioButton");
    ClickStrip(12);
    ClickStrip(octet); // from octet 12, so the buttons it disabled must come back
    CHECKED(VerifyShowsOctet(octet));
    for (int k = 0; k < 8; ++k) {
        // The texts run left to right from button 7, so button k takes index 7 - k.
        QCOMPARE(Button("evenButton", k)->text(), texts.at(7 - k));
        // Blank buttons are disabled, so bits that are not channels cannot be set.
        QCOMPARE(Button("evenButton", k)->isEnabled(), texts.at(7 - k) != QLatin1String(" "));
    }

    if (octet == 12) {
        // Octet 12 of Id0Mask101 is 00. Bit 4 makes it 10 and the count 50 + 1 = 51.
        Button("evenButton", 4)->click();
        QCOMPARE(OctetLabel(12)->text(), QStringLiteral("10"));
        QCOMPARE(Count(), QStringLiteral("51"));
    }
}

void TestChannelSelection::warningOn910MHz_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("octets"); // strip clicks in order
    QTest::addColumn<bool>("warned");
    // The warning follows the octet shown. It leaves with octet 2 and comes back when octet 2 is
    // shown again.
    QTest::newRow("octet 2 of 64") << int(DongleDemo900) << QList<int>{2} << true;
    QTest::newRow("octet 4 of 64 after octet 2") << int(DongleDemo900) << QList<int>{2, 4} << false;
    QTest::newRow("octet 2 of 64 again") << int(DongleDemo900) << QList<int>{2, 0, 2} << true;
    QTest::newRow("octet 0 of 64") << int(DongleDemo900) << QList<int>{0} << false;
    QTest::newRow("octet 2 of 101") << int(DongleDemoKova) << QList<int>{2} << false;
}

void TestChannelSelection::warningOn910MHz()
{
    QFETCH(int, type);
    QFETCH(QList<int>, octets);
    QFETCH(bool, warned);

    // Public64 leaves bit 3 of octet 2 clear, so the warned button starts unchecked.
    CHECKED(Open(ChannelMask(type == DongleDemoKova ? Id0Mask101 : Public64, false), type));
    Choose("buildMaskRadioButton");
    for (int octet : octets)
        ClickStrip(octet);
    QPushButton *button = Button("evenButton", 3);
    // Only evenButton3 is checked, because that is the warned position on octet 2 of the
    // 64-channel radio.
    QCOMPARE(button->toolTip().startsWith("Warning: 910.0MHz is disabled by default."), warned);
    QCOMPARE(button->styleSheet().contains("rgba(255, 232, 232, 208)"), warned);
    if (warned) {
        QCOMPARE(button->text(), QStringLiteral("910.0"));
        QVERIFY(!button->isChecked()); // the public mask leaves it out
        QVERIFY(button->isEnabled());  // still selectable
        button->click();
        // Setting bit 3 turns F7 into FF.
        QCOMPARE(OctetLabel(2)->text(), QStringLiteral("FF"));
    }
}

void TestChannelSelection::stripClickSelectsAnOctet_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("strip");
    QTest::addColumn<int>("x");        // in the strip
    QTest::addColumn<bool>("build");   // build mode chosen
    QTest::addColumn<int>("button");   // Qt::MouseButton
    QTest::addColumn<int>("octet");    // -1: the click changes nothing
    QTest::addColumn<bool>("raise");
    QTest::addColumn<bool>("lower");

    // The strip's eight cells, 25 pixels wide, run from octet 7 at the left to octet 0 at the
    // right. x 62 falls in the third cell (62 / 25 = 2), which is octet 7 - 2 = 5.
    QTest::newRow("third cell from the left: octet 5") << int(DongleDemo900) << "hexLabelWidget" << 62 << true
                                                       << int(Qt::LeftButton) << 5 << true << true;
    QTest::newRow("leftmost cell: octet 7") << int(DongleDemo900) << "hexLabelWidget" << 0 << true
                                            << int(Qt::LeftButton) << 7 << false << true;
    QTest::newRow("rightmost cell: octet 0") << int(DongleDemo900) << "hexLabelWidget" << 199 << true
                                             << int(Qt::LeftButton) << 0 << true << false;
    // Eight cells of 25 pixels cover x 0 to 199, so x 200 hits no cell.
    QTest::newRow("strip's last pixel") << int(DongleDemo900) << "hexLabelWidget" << 200 << true
                                        << int(Qt::LeftButton) << -1 << true << false;
    // Rows with octet -1 leave octet 0 shown, with raising possible and lowering not.
    QTest::newRow("not in build mode") << int(DongleDemo900) << "hexLabelWidget" << 62 << false
                                       << int(Qt::LeftButton) << -1 << true << false;
    QTest::newRow("right button") << int(DongleDemo900) << "hexLabelWidget" << 62 << true << int(Qt::RightButton)
                                  << -1 << true << false;
    QTest::newRow("101: leftmost cell of the low strip: octet 7") << int(DongleDemoKova) << "hexLabelWidget" << 3
                                                                  << true << int(Qt::LeftButton) << 7 << true << true;
    // The high strip starts at octet 12 on its left.
    QTest::newRow("101: leftmost cell: octet 12") << int(DongleDemoKova) << "hexLabelKovaWidget" << 3 << true
                                                  << int(Qt::LeftButton) << 12 << false << true;
    QTest::newRow("101: rightmost cell of the high strip: octet 8") << int(DongleDemoKova) << "hexLabelKovaWidget"
                                                                    << 110 << true << int(Qt::LeftButton) << 8
                                                                    << true << true;
}

void TestChannelSelection::stripClickSelectsAnOctet()
{
    QFETCH(int, type);
    QFETCH(QString, strip);
    QFETCH(int, x);
    QFETCH(bool, build);
    QFETCH(int, button);
    QFETCH(int, octet);
    QFETCH(bool, raise);
    QFETCH(bool, lower);

    CHECKED(Open(ChannelMask(type == DongleDemoKova ? Id0Mask101 : Id1Mask64, false), type));
    if (build)
        Choose("buildMaskRadioButton");
    QTest::mouseClick(Find<QWidget>(strip), Qt::MouseButton(button), {}, QPoint(x, 10));
    // A strip click switches the page without sliding.
    QVERIFY(!Sliding());
    CHECKED(VerifyShowsOctet(octet < 0 ? 0 : octet));
    // Their own state; outside build mode the whole panel is disabled.
    auto *panel = Find<QWidget>("buildMaskWidget");
    QCOMPARE(panel->isEnabled(), build);
    QCOMPARE(Find<QPushButton>("raiseFreqButton")->isEnabledTo(panel), raise);
    QCOMPARE(Find<QPushButton>("lowerFreqButton")->isEnabledTo(panel), lower);
}

// A strip click during a slide would put the page of another octet under the
// slide, which then ends on the page of the octet it started for.
void TestChannelSelection::stripClickWhileSlidingIsIgnored()
{
    CHECKED(Open(ChannelMask(Id1Mask64, false), DongleDemo900));
    Choose("buildMaskRadioButton");
    Find<QPushButton>("raiseFreqButton")->click();
    // Stops the slide halfway, so the strip click below lands while it runs.
    Group()->setCurrentTime(Group()->totalDuration() / 2);
    ClickStrip(4);
    QVERIFY(Sliding());
    FinishSlide();
    // The slide still ends on octet 1, the octet it started for, and the strip click had no
    // effect.
    CHECKED(VerifyShowsOctet(1));
    QVERIFY(Find<QPushButton>("raiseFreqButton")->isEnabled());
    QVERIFY(Find<QPushButton>("lowerFreqButton")->isEnabled());

    // Once the slide is over the strip works again, also after slides moved
    // the pages about.
    ClickStrip(4);
    CHECKED(VerifyShowsOctet(4));
    // After slides have moved pages about, a strip click still shows its page at the origin.
    QCOMPARE(Find<QStackedWidget>("stackedWidget")->currentWidget()->pos(), QPoint(0, 0));
    // Button 1 clears bit 1 of octet 4, so FF becomes FD.
    Button("evenButton", 1)->click();
    QCOMPARE(m_dialog->GetMask().ToString(false), QStringLiteral("000FFFFDF8000000"));
}

void TestChannelSelection::raiseOntoTheShownPageFinishesAtOnce()
{
    CHECKED(Open(ChannelMask(Id1Mask64, false), DongleDemo900));
    Choose("buildMaskRadioButton");
    // The odd page is put in front while octet 0 is still marked. Raising then needs no slide.
    Find<QStackedWidget>("stackedWidget")->setCurrentIndex(1);
    Find<QPushButton>("raiseFreqButton")->click();
    QVERIFY(!Sliding());
    CHECKED(VerifyShowsOctet(1));
    QVERIFY(Find<QPushButton>("raiseFreqButton")->isEnabled());
    QVERIFY(Find<QPushButton>("lowerFreqButton")->isEnabled());
}

void TestChannelSelection::modalRun_data()
{
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<int>("result");
    QTest::newRow("OK accepts") << true << int(QDialog::Accepted);
    QTest::newRow("closing the window rejects") << false << int(QDialog::Rejected);
}

void TestChannelSelection::modalRun()
{
    QFETCH(bool, pressOk);
    QFETCH(int, result);

    m_settings.currentDongleType = DongleDemo900;
    ChannelSelection dialog(ChannelMask(Odd64, false), &m_settings, m_host.get());
    // The dialog takes the host's window as its parent.
    QCOMPARE(dialog.parentWidget(), m_window.get());
    QVERIFY(dialog.isModal());

    ModalDialogHelper helper;
    // When a dialog with this title and text appears, the helper picks ID2's entry and then
    // presses OK or closes the window.
    helper.Expect("FHSS Frequency Selection", "Select 25 frequencies", [pressOk](QWidget *d) {
        auto *combo = d->findChild<QComboBox *>("standardMaskComboBox");
        combo->setCurrentIndex(2);
        emit combo->activated(2);
        if (pressOk)
            d->findChild<QPushButton *>("okButton")->click();
        else
            d->close();
    });
    // Returns the result of the dialog's modal run.
    QCOMPARE(m_host->ExecModalBlurred(&dialog), result);
    MODAL_DIALOGS_DONE(helper);
    // After a rejection callers keep their own mask; the editor's is untouched.
    QCOMPARE(dialog.GetMask().ToString(false), pressOk ? QStringLiteral("FFFFFF8000000000") : Odd64);
}

// Only 8- and 13-octet masks exist; anything else opens without reading
// channels it does not have, and only the public mask can replace it.
void TestChannelSelection::maskOfNoKnownSize()
{
    // A default mask has no octets, so it is of no known size.
    CHECKED(Open(ChannelMask(), DongleDemo900));
    QVERIFY(!OkEnabled());
    Choose("manualMaskRadioButton");
    QVERIFY(!OkEnabled());
    Choose("buildMaskRadioButton");
    QVERIFY(!OkEnabled());
    // Strip, button and arrow clicks change nothing in a mask that has no octets.
    ClickStrip(5);
    Button("oddButton", 0)->click();
    Find<QPushButton>("raiseFreqButton")->click();
    FinishSlide();
    QVERIFY(!OkEnabled());
    QVERIFY(m_dialog->GetMask().IsEmpty());

    Choose("standardMaskRadioButton");
    auto *combo = Find<QComboBox>("standardMaskComboBox");
    // Entry 7 is the public mask, which is the one entry able to replace a mask of no known size.
    combo->setCurrentIndex(7);
    emit combo->activated(7);
    QVERIFY(OkEnabled());
    QTest::mouseClick(Find<QPushButton>("okButton"), Qt::LeftButton);
    QCOMPARE(m_dialog->GetMask().ToString(false), Public64);
}

BRENNICK_GUI_TEST_MAIN(TestChannelSelection)
#include "tst_channelselection.moc"
