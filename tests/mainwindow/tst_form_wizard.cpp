// The saved-dongle page and the setup wizard's pages of the main window form:
// the page indexes the wizard logic switches by, the channel button grid, the
// initial states the wizard relies on and the texts it reads back.

#include "testenvironment.h"
#include "ui_tarnwick.h"

#include <QtTest>

// Each test function and data row gets its own main window built from the form, so a checked
// button or changed page in one row cannot leak into the next.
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
    // Recursive search by object name through the whole window; returns null when no child has
    // that name and type, which the callers check with QVERIFY.
    template <typename T> T *Find(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }

    QMainWindow *m_window = nullptr;
    // Holds pointers to the widgets setupUi creates; m_window owns them, so they are deleted with
    // it in cleanup.
    Ui_TarnwickClass m_ui;
};

void TestFormWizard::init()
{
    m_window = new QMainWindow;
    m_ui.setupUi(m_window);
}

void TestFormWizard::cleanup()
{
    // Deleting the window deletes every widget m_ui points to, and those pointers are stale until
    // the next init.
    delete m_window;
    m_window = nullptr;
}

void TestFormWizard::stackPages_data()
{
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("initialIndex");

    // The wizard switches pages by index, so the order matters; ChannelSelection, at index 4, is
    // the page the form starts on.
    QTest::newRow("SetupWizard")
        << "SetupWizard"
        << QStringList{"DeviceInstructions", "PortSelection", "ConnectionSelection", "IdSelection",
                       "ChannelSelection", "ProvisioningInstructions", "DeviceDetection",
                       "SetDeviceName", "DeviceProvisioned", "Goodbye"}
        << 4;
    QTest::newRow("idScreenSuplementalStackedWidget")
        << "idScreenSuplementalStackedWidget"
        << QStringList{"NoviceInstructions", "IncrementalProvisioning"} << 0;
    // Dongle24ChanSelect, at index 1, is the initial channel page.
    QTest::newRow("dongleChannelStackedWidget")
        << "dongleChannelStackedWidget"
        << QStringList{"Dongle900ChanSelect", "Dongle24ChanSelect"} << 1;
}

// Compares object names page by page, then switches to the last page to confirm that the index
// reaches it.
void TestFormWizard::stackPages()
{
    QFETCH(QString, stack);
    QFETCH(QStringList, pages);
    QFETCH(int, initialIndex);

    auto *widget = Find<QStackedWidget>(stack);
    QVERIFY(widget);
    QStringList actual;
    for (int i = 0; i < widget->count(); ++i)
        actual << widget->widget(i)->objectName();
    QCOMPARE(actual, pages);
    QCOMPARE(widget->currentIndex(), initialIndex);

    widget->setCurrentIndex(pages.size() - 1);
    QCOMPARE(widget->currentWidget()->objectName(), pages.last());
}

void TestFormWizard::channelButtonGrid_data()
{
    QTest::addColumn<int>("channel");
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
    QCOMPARE(button->parentWidget(), m_ui.dongleManualChanWidget);
    // Example: channel 20 is cell 8, column 8 % 6 = 2 and row 8 / 6 = 1, so its rect is (38, 19,
    // 18, 18); 18-pixel buttons on a 19-pixel pitch leave a 1-pixel gap.
    const int cell = channel - 12;
    QCOMPARE(button->geometry(), QRect(19 * (cell % 6), 19 * (cell / 6), 18, 18));
    // The whole button must lie inside the grid widget, so none of it is clipped.
    QVERIFY(m_ui.dongleManualChanWidget->rect().contains(button->geometry()));
    QCOMPARE(button->text(), QString::number(channel));
    QVERIFY(button->isCheckable());
    // Checkable, auto-exclusive buttons sharing one parent act as a single group, so checking one
    // unchecks the others.
    QVERIFY(button->autoExclusive());
    QVERIFY(button->isFlat());
    QVERIFY(!button->isChecked());
}

void TestFormWizard::channelButtonsAreExclusive()
{
    // Direct children only, so just the grid's own buttons are counted.
    const QList<QPushButton *> buttons =
        m_ui.dongleManualChanWidget->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), 12);

    // Clicking 20 and then 15 must leave 15 as the only checked button of the twelve.
    m_ui.dongleChan20Button->click();
    m_ui.dongleChan15Button->click();
    QVERIFY(m_ui.dongleChan15Button->isChecked());
    QVERIFY(!m_ui.dongleChan20Button->isChecked());
    int checked = 0;
    for (QPushButton *button : buttons)
        checked += button->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);

    // The automatic/manual choice lives beside the grid, not in its group.
    m_ui.dongleAutoChanRadioButton->click();
    QVERIFY(m_ui.dongleChan15Button->isChecked());
    // The two mode radios exclude each other, so choosing manual clears automatic.
    m_ui.dongleManualChanRadioButton->click();
    QVERIFY(!m_ui.dongleAutoChanRadioButton->isChecked());
}

void TestFormWizard::connectionTypeButtons()
{
    // The cable button comes first, followed by the four radio connection types.
    const QList<QRadioButton *> all{m_ui.cableRadioButton, m_ui.GHz24RadioButton,
                                    m_ui.GHz24XB3RadioButton, m_ui.MHz900RadioButton,
                                    m_ui.Kova900RadioButton};
    for (QRadioButton *button : all)
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));

    // Shown top to bottom in this order, all at x 100.
    for (int i = 1; i < all.size(); ++i) {
        // The cable button's x is not checked, because i starts at 1.
        QCOMPARE(all[i]->x(), 100);
        QVERIFY2(all[i]->y() > all[i - 1]->y(), qPrintable(all[i]->objectName()));
    }

    // The cable button starts disabled (see initialStates), so a mouse click must leave it
    // unchecked.
    QTest::mouseClick(m_ui.cableRadioButton, Qt::LeftButton);
    QVERIFY(!m_ui.cableRadioButton->isChecked());

    // Clicking each enabled type must check it and uncheck the other three.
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
    QTest::newRow("below range") << 0 << 1;
    QTest::newRow("lowest") << 1 << 1;
    QTest::newRow("highest") << 255 << 255;
    QTest::newRow("above range") << 256 << 255;
}

// The spin box starts at 1 and clamps requests to its 1 to 255 range, so 0 reads back as 1 and 256
// as 255.
void TestFormWizard::unitNumberSpinBoxRange()
{
    QFETCH(int, requested);
    QFETCH(int, expected);

    QCOMPARE(m_ui.autoUnitNumSpinBox->value(), 1);
    m_ui.autoUnitNumSpinBox->setValue(requested);
    QCOMPARE(m_ui.autoUnitNumSpinBox->value(), expected);
}

void TestFormWizard::initialStates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");

    // Of these rows, aesCheckBox alone starts checked and the cable radio button alone starts
    // disabled.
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

// The text property is read through QObject, so labels and buttons are handled alike.
void TestFormWizard::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    QObject *widget = m_window->findChild<QObject *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->property("text").toString(), text);
}

void TestFormWizard::labelsFilledAtRunTimeStartEmpty_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"preConfigIdLabel", "preConfigRadioTypeLabel", "preConfigComLabel", "testLabel"})
        QTest::newRow(name) << name;
}

void TestFormWizard::labelsFilledAtRunTimeStartEmpty()
{
    QFETCH(QString, name);

    auto *label = Find<QLabel>(name);
    QVERIFY(label);
    // The text must be truly empty, not merely blank.
    QVERIFY(label->text().isEmpty());
}

// The name field must take a whole 20-character device name, and nothing of a
// wizard page may be cut off by the page's edge.
void TestFormWizard::wizardContentFitsItsPage()
{
    // Twenty 'D' characters are the placeholder's exact text.
    QCOMPARE(m_ui.provisioningNameLineEdit->text(), QString(20, QLatin1Char('D')));
    QVERIFY(m_ui.provisioningNameLineEdit->maxLength() >= 20);

    const QList<QStackedWidget *> stacks{m_ui.SetupWizard, m_ui.idScreenSuplementalStackedWidget,
                                         m_ui.dongleChannelStackedWidget};
    int checked = 0;
    // All descendants of the wizard stack, at any depth.
    const QList<QWidget *> widgets = m_ui.SetupWizard->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        QWidget *parent = widget->parentWidget();
        // Only the form's own widgets: children of plain containers and pages,
        // not the inner parts of spin boxes, lists and combo boxes.
        if (widget->isWindow() || widget->objectName().startsWith(QLatin1String("qt_"))
            || qstrcmp(parent->metaObject()->className(), "QWidget") != 0)
            continue;
        // A widget placed directly on a page of one of the three stacks is measured against the
        // stack's size; any other widget is measured against its parent's size.
        auto *stack = qobject_cast<QStackedWidget *>(parent->parentWidget());
        const bool onPage = stack && stacks.contains(stack) && stack->indexOf(parent) >= 0;
        const QSize area = onPage ? stack->size() : parent->size();
        // Counts only the widgets that pass the filter.
        ++checked;
        QVERIFY2(QRect(QPoint(0, 0), area).contains(widget->geometry()),
                 qPrintable(widget->objectName()));
    }
    // A lower bound, so a filter that skips too much cannot pass the test by checking nothing.
    QVERIFY(checked > 90);
}

void TestFormWizard::overlapsResolveToTheRaisedWidget_data()
{
    QTest::addColumn<int>("wizardPage");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");

    // Wizard page 3 is IdSelection and page 5 is ProvisioningInstructions, following the page
    // order in stackPages.
    QTest::newRow("admin IDs over the supplemental stack")
        << 3 << "IdSelection" << QPoint(20, 105) << "adminIdsLabel";
    QTest::newRow("unit number spin box over its label")
        << 5 << "startingUnitNumWidget" << QPoint(245, 35) << "autoUnitNumSpinBox";
}

void TestFormWizard::overlapsResolveToTheRaisedWidget()
{
    QFETCH(int, wizardPage);
    QFETCH(QString, container);
    QFETCH(QPoint, point);
    QFETCH(QString, expected);

    // The main stack must be on COMportSetup and the window exposed so that the chosen wizard
    // page's widgets are visible when childAt searches them.
    m_ui.mainStackedWidget->setCurrentWidget(m_ui.COMportSetup);
    m_ui.SetupWizard->setCurrentIndex(wizardPage);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    QWidget *area = Find<QWidget>(container);
    // childAt returns the topmost visible child at the point, given in the container's
    // coordinates.
    QWidget *hit = area->childAt(point);
    QVERIFY(hit);
    // A composite widget answers with its inner part; walk up to its top.
    while (hit->parentWidget() != area)
        hit = hit->parentWidget();
    QCOMPARE(hit->objectName(), expected);
}

// Style sheets are parsed when a page is first shown; a broken one warns.
void TestFormWizard::pagesShowWithoutWarnings()
{
    // The messages the guard collects while it lives are compared with an empty list at the end.
    WarningGuard guard;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The saved-dongle page is shown first, then every wizard page together with every page of
    // both inner stacks, each followed by processEvents so that it is actually shown.
    m_ui.mainStackedWidget->setCurrentWidget(m_ui.PreconfiguredDongle);
    QCoreApplication::processEvents();
    m_ui.mainStackedWidget->setCurrentWidget(m_ui.COMportSetup);
    for (int page = 0; page < m_ui.SetupWizard->count(); ++page) {
        m_ui.SetupWizard->setCurrentIndex(page);
        for (QStackedWidget *inner : {m_ui.idScreenSuplementalStackedWidget, m_ui.dongleChannelStackedWidget}) {
            for (int i = 0; i < inner->count(); ++i) {
                inner->setCurrentIndex(i);
                QCoreApplication::processEvents();
            }
        }
    }
    QCOMPARE(guard.Messages(), QStringList());
}

// Six GatraDM, two otherDM and four Pointer frames, each numbered from 0.
void TestFormWizard::animationFramesExist_data()
{
    QTest::addColumn<QString>("path");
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

    QVERIFY(!QPixmap(path).isNull());
    QLabel *start = nullptr;
    // Only the frame-0 paths have a label to compare against; the other frames just need to load.
    if (path.endsWith(QLatin1String("GatraDM0.png")))
        start = m_ui.ioChaseLabel;
    else if (path.endsWith(QLatin1String("otherDM0.png")))
        start = m_ui.otherChaseLabel;
    else if (path.endsWith(QLatin1String("Pointer0.png")))
        start = m_ui.novicePointerLabel;
    if (start) {
        // ReturnByValue gives a copy of the label's pixmap, and comparing images checks the pixels
        // rather than pixmap identity.
        const QPixmap shown = start->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.toImage(), QPixmap(path).toImage());
    }
}

// The .moc include below is needed because the Q_OBJECT test class is declared in this source
// file.
BRENNICK_GUI_TEST_MAIN(TestFormWizard)
#include "tst_form_wizard.moc"
