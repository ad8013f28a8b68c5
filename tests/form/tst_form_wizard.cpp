// The saved-dongle page and the setup wizard's pages of the main window form:
// the page indexes the wizard logic switches by, the channel button grid, the
// initial states the wizard relies on and the texts it reads back.

#include "formfixture.h"
#include "guitestmain.h"
#include "tarnwickform.h"

#include <QtTest>

#include <memory>

// Each test slot runs against a fresh form built in init and dropped in cleanup, so clicks and
// index changes made by one slot or data row never reach the next; every slot ending in _data only
// fills the table for the slot of the same name.
class TestFormWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stackPages_data();
    void stackPages();
    void channelButtonGrid_data();
    void channelButtonGrid();
    void channelButtonsAreExclusive();
    void connectionTypeButtons();
    void unitNumberSpinBoxRange_data();
    void unitNumberSpinBoxRange();
    void initialStates_data();
    void initialStates();
    void texts_data();
    void texts();
    void labelsFilledAtRunTimeStartEmpty_data();
    void labelsFilledAtRunTimeStartEmpty();
    void wizardContentFitsItsPage();
    void overlapsResolveToTheRaisedWidget_data();
    void overlapsResolveToTheRaisedWidget();
    void pagesShowWithoutWarnings();
    void animationFramesExist_data();
    void animationFramesExist();

private:
    using Form = FormFixture<Ui_TarnwickClass>;
    // Forwards to the fixture's lookup by object name; every caller checks the result with QVERIFY
    // before using it.
    template <typename T> T *Find(const QString &name) const { return m_form->Find<T>(name); }

    // Owns the form under test; it is empty between cleanup and the next init.
    std::unique_ptr<Form> m_form;
};

void TestFormWizard::init()
{
    // A new form per test function and per data row, so the initial-state checks see the form as
    // built, not as an earlier test left it.
    m_form = std::make_unique<Form>();
}

void TestFormWizard::cleanup()
{
    // Releasing the form here keeps widgets from one row from lingering into the next init.
    m_form.reset();
}

void TestFormWizard::stackPages_data()
{
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QStringList>("pages");
    // The index the stack shows as built; SetupWizard, for example, starts on index 4,
    // ChannelSelection.
    QTest::addColumn<int>("initialIndex");

    QTest::newRow("SetupWizard")
        << "SetupWizard"
        << QStringList{"DeviceInstructions", "PortSelection", "ConnectionSelection", "IdSelection",
                       "ChannelSelection", "ProvisioningInstructions", "DeviceDetection",
                       "SetDeviceName", "DeviceProvisioned", "Goodbye"}
        << 4;
    QTest::newRow("idScreenSuplementalStackedWidget")
        << "idScreenSuplementalStackedWidget"
        << QStringList{"NoviceInstructions", "IncrementalProvisioning"} << 0;
    QTest::newRow("dongleChannelStackedWidget")
        << "dongleChannelStackedWidget"
        << QStringList{"Dongle900ChanSelect", "Dongle24ChanSelect"} << 1;
}

void TestFormWizard::stackPages()
{
    QFETCH(QString, stack);
    QFETCH(QStringList, pages);
    QFETCH(int, initialIndex);

    auto *widget = Find<QStackedWidget>(stack);
    QVERIFY(widget);
    // The order of pages matters because the wizard switches by index, so moving one page would
    // shift every later index.
    QCOMPARE(PageNames(widget), pages);
    QCOMPARE(widget->currentIndex(), initialIndex);

    // Switching to the last index proves the indexes reach the end: for SetupWizard, index 9 must
    // show Goodbye.
    widget->setCurrentIndex(pages.size() - 1);
    QCOMPARE(widget->currentWidget()->objectName(), pages.last());
}

void TestFormWizard::channelButtonGrid_data()
{
    QTest::addColumn<int>("channel");
    // Twelve rows, one per button, channels 12 through 23.
    for (int channel = 12; channel <= 23; ++channel)
        QTest::addRow("channel %d", channel) << channel;
}

// Channels 12 to 23 on a 6 x 2 grid with a 19-pixel pitch; the wizard finds a
// channel's button by the number in its name.
void TestFormWizard::channelButtonGrid()
{
    QFETCH(int, channel);

    auto *button = Find<QPushButton>(QStringLiteral("dongleChan%1Button").arg(channel));
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), m_form->ui.dongleManualChanWidget);
    // Worked example: channel 19 gives cell 7, so column 7 % 6 = 1 and row 7 / 6 = 1, giving
    // QRect(19, 19, 18, 18); 18-pixel buttons on a 19-pixel pitch leave a one-pixel gap.
    const int cell = channel - 12;
    QCOMPARE(button->geometry(), QRect(19 * (cell % 6), 19 * (cell / 6), 18, 18));
    QVERIFY(m_form->ui.dongleManualChanWidget->rect().contains(button->geometry()));
    QCOMPARE(button->text(), QString::number(channel));
    QVERIFY(button->isCheckable());
    // Auto-exclusive buttons group by parent, so the twelve buttons sharing dongleManualChanWidget
    // act as one group.
    QVERIFY(button->autoExclusive());
    QVERIFY(button->isFlat());
    QVERIFY(!button->isChecked());
}

void TestFormWizard::channelButtonsAreExclusive()
{
    const QList<QPushButton *> buttons =
        m_form->ui.dongleManualChanWidget->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    // Counting only direct children of the grid container; exactly twelve means no other push
    // button shares that exclusive group.
    QCOMPARE(buttons.size(), 12);

    // Clicking 20 and then 15 checks that the second click moves the single checked button rather
    // than adding one.
    m_form->ui.dongleChan20Button->click();
    m_form->ui.dongleChan15Button->click();
    QVERIFY(m_form->ui.dongleChan15Button->isChecked());
    QVERIFY(!m_form->ui.dongleChan20Button->isChecked());
    int checked = 0;
    for (QPushButton *button : buttons)
        checked += button->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);

    // The automatic/manual choice lives beside the grid, not in its group.
    m_form->ui.dongleAutoChanRadioButton->click();
    // The channel stays checked when the automatic radio button is clicked, showing the two radio
    // buttons are outside the grid's group.
    QVERIFY(m_form->ui.dongleChan15Button->isChecked());
    m_form->ui.dongleManualChanRadioButton->click();
    // The manual and automatic radio buttons are exclusive with each other.
    QVERIFY(!m_form->ui.dongleAutoChanRadioButton->isChecked());
}

void TestFormWizard::connectionTypeButtons()
{
    const QList<QRadioButton *> all{m_form->ui.cableRadioButton, m_form->ui.GHz24RadioButton,
                                    m_form->ui.GHz24XB3RadioButton, m_form->ui.MHz900RadioButton,
                                    m_form->ui.Kova900RadioButton};
    // No connection type is chosen when the wizard opens.
    for (QRadioButton *button : all)
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));

    // Shown top to bottom in this order, all at x 100.
    for (int i = 1; i < all.size(); ++i) {
        QCOMPARE(all[i]->x(), 100);
        QVERIFY2(all[i]->y() > all[i - 1]->y(), qPrintable(all[i]->objectName()));
    }

    // The cable button starts disabled (see initialStates), so a real mouse click on it must leave
    // it unchecked.
    QTest::mouseClick(m_form->ui.cableRadioButton, Qt::LeftButton);
    QVERIFY(!m_form->ui.cableRadioButton->isChecked());

    // Each of the four enabled buttons is clicked in turn, and afterwards only that one of the
    // four is checked; the cable button is not compared.
    for (int i = 1; i < all.size(); ++i) {
        all[i]->click();
        for (int j = 1; j < all.size(); ++j)
            QCOMPARE(all[j]->isChecked(), i == j);
    }
}

void TestFormWizard::unitNumberSpinBoxRange_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("expected");
    // The spin box clamps to 1..255: a request of 0 reads back 1, and 256 reads back 255.
    QTest::newRow("below range") << 0 << 1;
    QTest::newRow("lowest") << 1 << 1;
    QTest::newRow("highest") << 255 << 255;
    QTest::newRow("above range") << 256 << 255;
}

void TestFormWizard::unitNumberSpinBoxRange()
{
    QFETCH(int, requested);
    QFETCH(int, expected);

    // Checked before every set, so each row also confirms the starting value of 1.
    QCOMPARE(m_form->ui.autoUnitNumSpinBox->value(), 1);
    m_form->ui.autoUnitNumSpinBox->setValue(requested);
    QCOMPARE(m_form->ui.autoUnitNumSpinBox->value(), expected);
}

void TestFormWizard::initialStates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");

    // The AES check box starts checked, and of the connection buttons listed only the cable one
    // starts disabled.
    QTest::newRow("aesCheckBox") << "aesCheckBox" << true << true;
    QTest::newRow("provisionOverrideCheckBox") << "provisionOverrideCheckBox" << true << false;
    QTest::newRow("cableRadioButton") << "cableRadioButton" << false << false;
    QTest::newRow("Kova900RadioButton") << "Kova900RadioButton" << true << false;
    QTest::newRow("dongleAutoChanRadioButton") << "dongleAutoChanRadioButton" << true << false;
    QTest::newRow("dongleManualChanRadioButton") << "dongleManualChanRadioButton" << true << false;
}

void TestFormWizard::initialStates()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);

    // Looked up as QAbstractButton so check boxes and radio buttons share one test.
    auto *button = Find<QAbstractButton>(name);
    QVERIFY(button);
    QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(button->isChecked(), checked);
}

void TestFormWizard::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Non-ASCII signs must survive the form's encoding.
    QTest::newRow("back") << "wizardBackButton" << QString::fromUtf8("\u25C4 Back");
    QTest::newRow("next") << "wizardNextButton" << QString::fromUtf8("Next \u25BA");
    QTest::newRow("load ID file") << "sysIdButton" << QString::fromUtf8("\u2B05");
    QTest::newRow("trade mark") << "wizardTmLabel" << QString::fromUtf8("\u2122");
    QTest::newRow("bullet") << "label_19" << QString::fromUtf8("\u2022 a Tovrin 2 dongle");
    // The trade mark label sits in the gap of six spaces.
    QTest::newRow("cable gap") << "label_20" << QString::fromUtf8("\u2022 Harnell      plus a Tovrin 3 device.");
    // Markup characters stay literal text.
    QTest::newRow("unassigned") << "provisioningUnitNumLabel" << "<unassigned>";
    QTest::newRow("rich text") << "label_41"
                               << "<html><head/><body><p>Select a network connection type:</p></body></html>";
    // Line breaks are real line feeds.
    QTest::newRow("line feeds") << "label_79"
                                << "New devices can now be provisioned.\n\nUnit Numbers will be assigned starting at";
    QTest::newRow("spacing kept") << "label_93" << "***    Power this device down now.     ***";
    // Width placeholders: a 20-character name and an 8-octet mask.
    QTest::newRow("mask") << "maskLabel" << "FFFFFFFFFFFFFFFF";
    QTest::newRow("name label") << "provisioningNameLabel" << "A Superlong Dev Name";
}

void TestFormWizard::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    // Found as a plain QObject and read through its text property, so labels and buttons are
    // checked the same way.
    QObject *widget = Find<QObject>(name);
    QVERIFY(widget);
    QCOMPARE(widget->property("text").toString(), text);
}

void TestFormWizard::labelsFilledAtRunTimeStartEmpty_data()
{
    QTest::addColumn<QString>("name");
    // Each row is named after its label; these labels hold no text until the program sets it.
    for (const char *name : {"preConfigIdLabel", "preConfigRadioTypeLabel", "preConfigComLabel", "testLabel"})
        QTest::newRow(name) << name;
}

void TestFormWizard::labelsFilledAtRunTimeStartEmpty()
{
    QFETCH(QString, name);

    auto *label = Find<QLabel>(name);
    QVERIFY(label);
    QVERIFY(label->text().isEmpty());
}

// The name field must take a whole 20-character device name, and nothing of a
// wizard page may be cut off by the page's edge.
void TestFormWizard::wizardContentFitsItsPage()
{
    // The edit starts with twenty D characters as a width placeholder, and a maxLength of at least
    // 20 keeps a full name from being cut short.
    QCOMPARE(m_form->ui.provisioningNameLineEdit->text(), QString(20, QLatin1Char('D')));
    QVERIFY(m_form->ui.provisioningNameLineEdit->maxLength() >= 20);

    const QList<QStackedWidget *> stacks{m_form->ui.SetupWizard, m_form->ui.idScreenSuplementalStackedWidget,
                                         m_form->ui.dongleChannelStackedWidget};
    int checked = 0;
    // findChildren searches recursively, so widgets on every page of the nested stacks are visited
    // too.
    const QList<QWidget *> widgets = m_form->ui.SetupWizard->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        QWidget *parent = widget->parentWidget();
        // Only the form's own widgets: children of plain containers and pages,
        // not the inner parts of spin boxes, lists and combo boxes.
        if (widget->isWindow() || widget->objectName().startsWith(QLatin1String("qt_"))
            || qstrcmp(parent->metaObject()->className(), "QWidget") != 0)
            continue;
        // A widget placed directly on a page of one of the three stacks is measured against the
        // stack's size, because a page takes its stack's size; any other widget is measured
        // against its own parent.
        auto *stack = qobject_cast<QStackedWidget *>(parent->parentWidget());
        const bool onPage = stack && stacks.contains(stack) && stack->indexOf(parent) >= 0;
        const QSize area = onPage ? stack->size() : parent->size();
        ++checked;
        QVERIFY2(QRect(QPoint(0, 0), area).contains(widget->geometry()),
                 qPrintable(widget->objectName()));
    }
    // Requiring more than 90 measured widgets guards against the filter above quietly skipping
    // most of the form.
    QVERIFY(checked > 90);
}

void TestFormWizard::overlapsResolveToTheRaisedWidget_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");

    // At (20, 105) inside IdSelection the admin IDs label overlaps the supplemental stack, and the
    // label must be the widget on top.
    QTest::newRow("admin IDs over the supplemental stack")
        << "IdSelection" << QPoint(20, 105) << "adminIdsLabel";
    QTest::newRow("unit number spin box over its label")
        << "startingUnitNumWidget" << QPoint(245, 35) << "autoUnitNumSpinBox";
}

void TestFormWizard::overlapsResolveToTheRaisedWidget()
{
    QFETCH(QString, container);
    QFETCH(QPoint, point);
    QFETCH(QString, expected);

    QWidget *area = Find<QWidget>(container);
    // The container is shown through the fixture first; the check goes on only if that succeeded.
    QVERIFY(m_form->Show(area));
    // childAt takes the point in the container's coordinates and returns the topmost widget there,
    // possibly a grandchild.
    QWidget *hit = area->childAt(point);
    QVERIFY(hit);
    // A composite widget answers with its inner part; walk up to its top.
    while (hit->parentWidget() != area)
        hit = hit->parentWidget();
    // Comparing the top-level child's name checks that the raised widget, not the one beneath it,
    // answers the point.
    QCOMPARE(hit->objectName(), expected);
}

// Style sheets are parsed when a page is first shown; a broken one warns.
void TestFormWizard::pagesShowWithoutWarnings()
{
    // The guard collects warning messages for as long as it lives; the test ends by expecting it
    // to hold none.
    WarningGuard guard;
    QVERIFY(m_form->Show(m_form->ui.PreconfiguredDongle));
    // Processing events lets the first show of the preconfigured dongle page finish before the
    // pages are switched.
    QCoreApplication::processEvents();
    m_form->ui.mainStackedWidget->setCurrentWidget(m_form->ui.COMportSetup);
    // Every wizard page is combined with every page of both inner stacks, ten pages times four
    // inner steps, and events are processed after each switch so style work runs while the guard
    // is listening.
    for (int page = 0; page < m_form->ui.SetupWizard->count(); ++page) {
        m_form->ui.SetupWizard->setCurrentIndex(page);
        for (QStackedWidget *inner : {m_form->ui.idScreenSuplementalStackedWidget, m_form->ui.dongleChannelStackedWidget}) {
            for (int i = 0; i < inner->count(); ++i) {
                inner->setCurrentIndex(i);
                QCoreApplication::processEvents();
            }
        }
    }
    QCOMPARE(guard.Messages(), QStringList());
}

void TestFormWizard::animationFramesExist_data()
{
    QTest::addColumn<QString>("path");
    // Six GatraDM frames, two otherDM frames and four Pointer frames make twelve rows in all.
    for (int i = 0; i <= 5; ++i)
        QTest::newRow(qPrintable(QStringLiteral("GatraDM%1").arg(i)))
            << QStringLiteral(":/Tarnwick/Resources/GatraDM%1.png").arg(i);
    for (int i = 0; i <= 1; ++i)
        QTest::newRow(qPrintable(QStringLiteral("otherDM%1").arg(i)))
            << QStringLiteral(":/Tarnwick/Resources/otherDM%1.png").arg(i);
    for (int i = 0; i <= 3; ++i)
        QTest::newRow(qPrintable(QStringLiteral("Pointer%1").arg(i)))
            << QStringLiteral(":/Tarnwick/Resources/Pointer%1.png").arg(i);
}

// The wizard cycles these frames; the labels start on frame 0.
void TestFormWizard::animationFramesExist()
{
    QFETCH(QString, path);

    // A null pixmap means the resource at that path failed to load.
    QVERIFY(!QPixmap(path).isNull());
    QLabel *start = nullptr;
    // Only frame 0 of each set is matched against the label that starts on it; the other frames
    // are only checked to load.
    if (path.endsWith(QLatin1String("GatraDM0.png")))
        start = m_form->ui.ioChaseLabel;
    else if (path.endsWith(QLatin1String("otherDM0.png")))
        start = m_form->ui.otherChaseLabel;
    else if (path.endsWith(QLatin1String("Pointer0.png")))
        start = m_form->ui.novicePointerLabel;
    if (start) {
        // Compared through QImage, because QPixmap has no equality operator.
        const QPixmap shown = start->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.toImage(), QPixmap(path).toImage());
    }
}

BRENNICK_GUI_TEST_MAIN(TestFormWizard)
#include "tst_form_wizard.moc"
