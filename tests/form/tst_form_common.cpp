// The shared device controls, radio page, summary strip, sensor gauges and the
// left column's panels of the main window form: page indexes the main window
// switches by, the geometry series it relies on (channel buttons, mask bars,
// gauges), initial checked states, exclusive groups and read-back texts.

#include "formfixture.h"
#include "guitestmain.h"
#include "tarnwickform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// Each slot works on a fresh form: QtTest calls init before every test function and every data
// row, and cleanup after it. Clicks, setValue calls and enable changes made in one row therefore
// never reach the next.
class TestFormCommon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QtTest pairs each slot with the slot of the same name plus "_data". The data slot declares
    // the columns and adds the rows, and the test slot runs once per row, fetching each column by
    // the same name and type.
    void stackPages_data();
    void stackPages();
    void layerButtonMatchesInitialPage();
    void exclusiveGroups_data();
    void exclusiveGroups();
    void initialCheckedStates_data();
    void initialCheckedStates();
    void radioChannelButtons_data();
    void radioChannelButtons();
    void maskBars_data();
    void maskBars();
    void maskBarContainersJoin();
    void addressSpinBoxesClamp_data();
    void addressSpinBoxesClamp();
    void timeoutSliderReportsOnRelease();
    void deviceNameKeepsTwentyCharacters();
    void sensorGauges_data();
    void sensorGauges();
    void captionsGreyWhenGaugeDisabled_data();
    void captionsGreyWhenGaugeDisabled();
    void leftColumnTilesTheWindowHeight();
    void activeDeviceBandsStack();
    void buttonBarSeries();
    void readBackTexts_data();
    void readBackTexts();
    void runTimeFieldsStartEmpty();
    void iconsAndPicturesLoad_data();
    void iconsAndPicturesLoad();
    void overlapsResolveToTheTopWidget_data();
    void overlapsResolveToTheTopWidget();
    void pagesShowWithoutWarnings();

private:
    using Form = FormFixture<Ui_TarnwickClass>;
    // Looks a widget up by objectName through the fixture. Every caller checks the result with
    // QVERIFY before using it, so a missing widget or a wrong type fails the row instead of
    // dereferencing null.
    template <typename T> T *Find(const QString &name) const { return m_form->Find<T>(name); }
    static QString BarName(int channel)
    {
        // The field width of 2 is a minimum, not a limit, and pads with '0' in base 10: channel 7
        // gives "progressBar07", 42 gives "progressBar42", and 100 gives "progressBar100".
        return QStringLiteral("progressBar%1").arg(channel, 2, 10, QLatin1Char('0'));
    }

    // Held through unique_ptr so that cleanup can destroy the whole form explicitly at the end of
    // each row.
    std::unique_ptr<Form> m_form;
};

void TestFormCommon::init()
{
    m_form = std::make_unique<Form>();
}

void TestFormCommon::cleanup()
{
    m_form.reset();
}

// The main window switches these stacks by index.
void TestFormCommon::stackPages_data()
{
    // The expected page objectNames are listed in index order. The whole list is compared, so a
    // difference in count or order fails, not only a wrong current index.
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("initial");

    // The common stack starts on index 1, VelkraCommon. layerButtonMatchesInitialPage relies on
    // the same starting page.
    QTest::newRow("common") << "commonStackedWidget"
                            << QStringList{"DMXCommon", "VelkraCommon", "RFCommon"} << 1;
    QTest::newRow("rf") << "rfStackedWidget" << QStringList{"rf24GHz", "rf900MHz"} << 1;
}

void TestFormCommon::stackPages()
{
    QFETCH(QString, stack);
    QFETCH(QStringList, pages);
    QFETCH(int, initial);

    auto *widget = Find<QStackedWidget>(stack);
    QVERIFY(widget);
    // Compares the names PageNames returns for the stack's pages with the expected list, element
    // by element.
    QCOMPARE(PageNames(widget), pages);
    QCOMPARE(widget->currentIndex(), initial);
}

// The layer buttons select pages 0, 1, 2; the one checked at start must be
// the one for the page shown at start.
void TestFormCommon::layerButtonMatchesInitialPage()
{
    // Listed in page order, so list index i is the button for stack page i.
    const QList<QPushButton *> layers{m_form->ui.commonDMX_Button, m_form->ui.commonVelkra_Button,
                                      m_form->ui.commonRF_Button};
    QList<int> checked;
    for (int i = 0; i < layers.size(); ++i)
        if (layers[i]->isChecked())
            checked << i;
    // The list of checked indexes must equal a one-element list. Exactly one button may be
    // checked, and it must be the current page: with page 1 shown, only commonVelkra_Button may be
    // checked, giving {1}.
    QCOMPARE(checked, QList<int>{m_form->ui.commonStackedWidget->currentIndex()});
}

// Clicking buttons of one auto-exclusive group in turn; after each click
// exactly the expected button is checked (a checked one stays checked).
void TestFormCommon::exclusiveGroups_data()
{
    QTest::addColumn<QStringList>("group");
    // Indexes into the group, clicked in the order listed.
    QTest::addColumn<QList<int>>("clicks");

    const QStringList layers{"commonDMX_Button", "commonVelkra_Button", "commonRF_Button"};
    const QStringList units{"celsiusButton", "fahrenheitButton"};
    const QStringList sorts{"sortUnitButton", "sortNameButton", "sortStateButton"};
    const QStringList sources{"srcVelkraRadioButton", "srcDMXInRadioButton"};

    // The repeated 2 clicks a button that is already checked. An auto-exclusive checked button
    // stays checked instead of toggling off, and the check after each click enforces that.
    QTest::newRow("layers") << layers << QList<int>{0, 2, 2, 1};
    // celsiusButton starts checked, so the first click on fahrenheit must move the check away from
    // it. The second fahrenheit click must leave it in place.
    QTest::newRow("temperature units") << units << QList<int>{1, 1, 0, 0};
    QTest::newRow("sort buttons") << sorts << QList<int>{1, 1, 0, 2};
    QTest::newRow("data source") << sources << QList<int>{0, 1, 1, 0};
}

void TestFormCommon::exclusiveGroups()
{
    QFETCH(QStringList, group);
    QFETCH(QList<int>, clicks);

    QList<QAbstractButton *> buttons;
    for (const QString &name : group) {
        // Resolved as QAbstractButton so that push buttons and radio buttons go through the same
        // path. The name in the failure message tells which lookup failed.
        auto *button = Find<QAbstractButton>(name);
        QVERIFY2(button, qPrintable(name));
        buttons << button;
    }
    for (int index : clicks) {
        buttons[index]->click();
        // After each click, every button of the group is tested against the rule "checked exactly
        // when it is the one just clicked". For clicks {0, 2, 2, 1} the checked index runs 0, 2,
        // 2, 1.
        for (int i = 0; i < buttons.size(); ++i)
            QVERIFY2(buttons[i]->isChecked() == (i == index),
                     qPrintable(QStringLiteral("after clicking %1: %2").arg(group[index], group[i])));
    }
}

void TestFormCommon::initialCheckedStates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");

    // All these are expected to be checkable and unchecked at start. The only two expected checked
    // are added after the loops.
    const QStringList unchecked{
        "commonDMX_Button", "commonRF_Button", "muteCheckBox", "dmxTimeoutCheckBox",
        "srcVelkraRadioButton", "srcDMXInRadioButton", "fahrenheitButton", "clearCheckBox",
        "sortUnitButton", "sortNameButton", "sortStateButton"};
    for (const QString &name : unchecked)
        QTest::newRow(qPrintable(name)) << name << false;
    // The twelve radio channel buttons, chan12Button to chan23Button, also start unchecked.
    for (int n = 12; n <= 23; ++n) {
        const QString name = QStringLiteral("chan%1Button").arg(n);
        QTest::newRow(qPrintable(name)) << name << false;
    }
    QTest::newRow("commonVelkra_Button") << "commonVelkra_Button" << true;
    QTest::newRow("celsiusButton") << "celsiusButton" << true;
}

void TestFormCommon::initialCheckedStates()
{
    QFETCH(QString, name);
    QFETCH(bool, checked);

    auto *button = Find<QAbstractButton>(name);
    QVERIFY(button);
    // Checkability is verified first, because a button that cannot be checked would pass an
    // "unchecked" row trivially.
    QVERIFY(button->isCheckable());
    QCOMPARE(button->isChecked(), checked);
}

// Two rows of six at a 19-pixel pitch; the main window finds them by name.
void TestFormCommon::radioChannelButtons_data()
{
    QTest::addColumn<int>("channel");
    // One row per channel from 12 to 23, each named by its number.
    for (int n = 12; n <= 23; ++n)
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestFormCommon::radioChannelButtons()
{
    QFETCH(int, channel);

    // The search runs only under the rf24GHz page, so a channel button placed elsewhere in the
    // form is not found.
    QWidget *page = m_form->ui.rf24GHz;
    auto *button = page->findChild<QPushButton *>(QStringLiteral("chan%1Button").arg(channel));
    QVERIFY(button);
    const int k = channel - 12;
    // k % 6 selects the column at x = 121 + 19 * column, and k / 6 selects the row at y 0 or 19.
    // Each button is 18x18, leaving a 1-pixel gap. Channel 19 gives k = 7, column 1 and row 1, so
    // QRect(140, 19, 18, 18).
    QCOMPARE(button->geometry(), QRect(121 + 19 * (k % 6), 19 * (k / 6), 18, 18));
    QCOMPARE(button->text(), QString::number(channel));
    QVERIFY(button->isFlat());
    // The button is also compared with each of the other eleven, so no two channel buttons may
    // intersect.
    for (int other = 12; other <= 23; ++other) {
        if (other == channel)
            continue;
        auto *sibling = page->findChild<QPushButton *>(QStringLiteral("chan%1Button").arg(other));
        QVERIFY(!button->geometry().intersects(sibling->geometry()));
    }
}

// The main window indexes the bars by channel number through their names and
// reads the mask right to left: bar n's left edge is 328 - 2n in the page.
void TestFormCommon::maskBars_data()
{
    QTest::addColumn<int>("channel");
    // 101 rows, channels 0 to 100, each named with BarName.
    for (int n = 0; n <= 100; ++n)
        QTest::newRow(qPrintable(BarName(n))) << n;
}

void TestFormCommon::maskBars()
{
    QFETCH(int, channel);

    // Found under rf900MHz purely by name, so the name alone ties a bar to its channel.
    auto *bar = m_form->ui.rf900MHz->findChild<QProgressBar *>(BarName(channel));
    QVERIFY(bar);
    QWidget *expectedContainer =
        channel < 64 ? m_form->ui.common900MHzBarWidget : m_form->ui.kova900MHzBarWidget;
    QCOMPARE(bar->parentWidget(), expectedContainer);
    // The position is mapped into page coordinates, so it holds whichever container is the parent.
    // Channel 0 lands at x 328, channel 63 at 202 and channel 100 at 128. Since each bar is 2
    // wide, neighbouring channels touch.
    QCOMPARE(bar->mapTo(m_form->ui.rf900MHz, QPoint(0, 0)), QPoint(328 - 2 * channel, 22));
    QCOMPARE(bar->size(), QSize(2, 6));
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->minimum(), 1);
    QCOMPARE(bar->maximum(), 3);
    // The range is 1 to 3 and every bar starts at the top value, 3.
    QCOMPARE(bar->value(), 3);
    QVERIFY(!bar->isTextVisible());
    // text() is compared as well, so the bar's text must be empty, not merely hidden.
    QCOMPARE(bar->text(), QString());
}

// Radio types with 64-channel masks drop the second container and shift the
// first one left by its width, so the two must touch exactly.
void TestFormCommon::maskBarContainersJoin()
{
    const QRect kova = m_form->ui.kova900MHzBarWidget->geometry();
    const QRect common = m_form->ui.common900MHzBarWidget->geometry();
    QCOMPARE(kova.width(), 80);
    // kova's right edge, x plus width, must equal common's left x, so the two touch with neither
    // gap nor overlap. With a width of 80, that is the distance the common container moves left.
    QCOMPARE(kova.x() + kova.width(), common.x());
    QCOMPARE(kova.y(), common.y());
    QCOMPARE(m_form->ui.common900MHzBarWidget->findChildren<QProgressBar *>().size(), 64);
    // 64 plus 37 gives 101 bars, one for each channel from 0 to 100 in maskBars.
    QCOMPARE(m_form->ui.kova900MHzBarWidget->findChildren<QProgressBar *>().size(), 37);
    // The mask text button spans the whole bar row.
    const QRect mask = m_form->ui.edit900MHzChannelsButton->geometry();
    // Only horizontal cover is checked: the button starts at or before kova's left edge and ends
    // at or after common's right edge.
    QVERIFY(mask.x() <= kova.x() && mask.x() + mask.width() >= common.x() + common.width());
}

void TestFormCommon::addressSpinBoxesClamp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("input");
    // The value passed to setValue, and the value the spin box must hold afterwards.
    QTest::addColumn<int>("kept");

    for (const char *name : {"dmxOutputStartChanSpinBox", "muteChanSpinBox"}) {
        // 0 is below the range and must be raised to 1, 512 must be kept, and 513 must be lowered
        // to 512, which pins the range to 1..512.
        QTest::addRow("%s 0", name) << name << 0 << 1;
        QTest::addRow("%s 512", name) << name << 512 << 512;
        QTest::addRow("%s 513", name) << name << 513 << 512;
    }
}

void TestFormCommon::addressSpinBoxesClamp()
{
    QFETCH(QString, name);
    QFETCH(int, input);
    QFETCH(int, kept);

    auto *spin = Find<QSpinBox>(name);
    QVERIFY(spin);
    // The start value is checked before setValue, so it is part of each row.
    QCOMPARE(spin->value(), 1);
    spin->setValue(input);
    QCOMPARE(spin->value(), kept);
}

// The device is written once per drag (valueChanged on release); the label
// follows the handle through sliderMoved meanwhile.
void TestFormCommon::timeoutSliderReportsOnRelease()
{
    QSlider *slider = m_form->ui.timeoutSlider;
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 127);
    // Range 1 to 127, starting at 17.
    QCOMPARE(slider->value(), 17);

    // The spies are attached before the drag, so every emission is counted.
    QSignalSpy moved(slider, &QSlider::sliderMoved);
    QSignalSpy changed(slider, &QSlider::valueChanged);
    // setSliderDown(true) acts as a pressed handle. The later checks then need sliderMoved on each
    // position change but no valueChanged while the handle is down, which is QSlider's behaviour
    // with tracking off.
    slider->setSliderDown(true);
    slider->setSliderPosition(40);
    slider->setSliderPosition(60);
    QCOMPARE(moved.count(), 2);
    QCOMPARE(changed.count(), 0);
    slider->setSliderDown(false);
    // Releasing must emit valueChanged exactly once, carrying the last position, 60, not the
    // intermediate 40.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 60);
}

void TestFormCommon::deviceNameKeepsTwentyCharacters()
{
    QLineEdit *edit = m_form->ui.devNameLineEdit;
    // The form's initial text must be exactly 20 characters long.
    QCOMPARE(edit->text().size(), 20);
    edit->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    // A 25-character text must be cut to its first 20 letters, A to T, as a maximum length of 20
    // does in QLineEdit.
    QCOMPARE(edit->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
}

// Nine gauges: container, bar, caption; the per-output ones follow a series.
void TestFormCommon::sensorGauges_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("containerGeometry");
    QTest::addColumn<int>("barHeight");

    // The first three gauges have widths that follow no series, so each gets a fixed row.
    QTest::newRow("voltage") << "batteryWidget" << "batteryProgressBar" << "sensorBatteryLabel"
                             << QRect(110, 5, 74, 71) << 44;
    QTest::newRow("temperature") << "tempWidget" << "tempProgressBar" << "sensorTempLabel"
                                 << QRect(197, 5, 90, 71) << 44;
    QTest::newRow("total current") << "currentTotalWidget" << "currentTotalProgressBar"
                                   << "sensorCurrentLabel" << QRect(300, 5, 78, 71) << 38;
    for (int k = 0; k < 6; ++k) {
        const QChar output(QLatin1Char('A' + k));
        QTest::addRow("output %c", char('A' + k))
            << QStringLiteral("currentDim%1_Widget").arg(output)
            << QStringLiteral("currentDim%1_ProgressBar").arg(output)
            << QStringLiteral("sensorCurrent%1label").arg(output)
            << QRect(378 + 45 * k, 5, 45, 71) << 38;
    }
}

void TestFormCommon::sensorGauges()
{
    QFETCH(QString, container);
    QFETCH(QString, bar);
    QFETCH(QString, caption);
    QFETCH(QRect, containerGeometry);
    QFETCH(int, barHeight);

    auto *panel = Find<QWidget>(container);
    QVERIFY(panel);
    // Each container must be a direct child of sensorWidget and enabled at start.
    QCOMPARE(panel->parentWidget(), m_form->ui.sensorWidget);
    QCOMPARE(panel->geometry(), containerGeometry);
    QVERIFY(panel->isEnabled());

    auto *gauge = panel->findChild<QProgressBar *>(bar);
    QVERIFY(gauge);
    QCOMPARE(gauge->orientation(), Qt::Vertical);
    QCOMPARE(gauge->y(), 19);
    QCOMPARE(gauge->height(), barHeight);
    QCOMPARE(gauge->minimum(), 0);
    QCOMPARE(gauge->maximum(), 100);
    // Every gauge starts at 24 in a 0..100 range, all at y 19 inside their container.
    QCOMPARE(gauge->value(), 24);
    QVERIFY(!gauge->isTextVisible());
    // text() still returns the formatted text while the text is hidden, so it can be compared to
    // "24V".
    QCOMPARE(gauge->text(), QStringLiteral("24V"));

    auto *title = panel->findChild<QLabel *>(caption);
    QVERIFY(title);
    // The caption spans the container's full width at its top-left, 12 high. For output A that is
    // QRect(0, 0, 45, 12).
    QCOMPARE(title->geometry(), QRect(0, 0, containerGeometry.width(), 12));
}

// Disabling a gauge greys its caption and pales its panel through the style
// sheets alone; each panel's rules name the panel itself, so a rule copied
// without its name would leave that gauge unchanged.
void TestFormCommon::captionsGreyWhenGaugeDisabled_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");
    // A point inside the container where no child lies, so a grab there shows the panel's own
    // background.
    QTest::addColumn<QPoint>("bare");

    QTest::newRow("voltage") << "batteryWidget" << "sensorBatteryLabel" << QPoint(50, 25);
    QTest::newRow("temperature") << "tempWidget" << "sensorTempLabel" << QPoint(50, 25);
    QTest::newRow("total current") << "currentTotalWidget" << "sensorCurrentLabel" << QPoint(50, 25);
    for (char output = 'A'; output <= 'F'; ++output)
        QTest::addRow("output %c", output) << QStringLiteral("currentDim%1_Widget").arg(output)
                                           << QStringLiteral("sensorCurrent%1label").arg(output)
                                           << QPoint(30, 25);
}

void TestFormCommon::captionsGreyWhenGaugeDisabled()
{
    QFETCH(QString, container);
    QFETCH(QString, caption);
    QFETCH(QPoint, bare);

    auto *panel = Find<QWidget>(container);
    auto *title = Find<QLabel>(caption);
    QVERIFY(panel && title);
    // Confirms the bare point really hits no child, or the sampled colour would belong to that
    // child.
    QVERIFY(!panel->childAt(bare));
    // Left padding: background only, no glyphs.
    const QPoint probe(1, 6);
    // With the gauge enabled, the caption's pixel at (1, 6) must be exactly black.
    QCOMPARE(title->grab().toImage().pixelColor(probe), QColor(0, 0, 0));
    // The enabled panel colour is recorded rather than fixed. The test requires only that
    // disabling changes it and enabling restores it.
    const QColor enabledPanel = panel->grab().toImage().pixelColor(bare);
    panel->setEnabled(false);
    // Disabled, the same caption pixel must be exactly (136, 136, 136).
    QCOMPARE(title->grab().toImage().pixelColor(probe), QColor(136, 136, 136));
    QVERIFY(panel->grab().toImage().pixelColor(bare) != enabledPanel);
    panel->setEnabled(true);
    // Re-enabling must restore both exact colours, so the grey depends only on the enabled state.
    QCOMPARE(title->grab().toImage().pixelColor(probe), QColor(0, 0, 0));
    QCOMPARE(panel->grab().toImage().pixelColor(bare), enabledPanel);
}

// The left column's strips lie edge to edge from the top of the window to
// the bottom, each the column's full width.
void TestFormCommon::leftColumnTilesTheWindowHeight()
{
    const Ui_TarnwickClass &ui = m_form->ui;
    const QList<QWidget *> column{ui.titleBarLabel,          ui.showDetailsTitleLabel,
                                  ui.showWidget,             ui.devDetectedTitleLabel,
                                  ui.sortButtonWidget,       ui.deviceListWidget,
                                  ui.deviceRangeWidget,      ui.buttonBarWidget};
    // y accumulates the heights of the strips so far, so each strip must start exactly where the
    // previous one ends, at x 0 and 194 wide.
    int y = 0;
    for (QWidget *strip : column) {
        QCOMPARE(strip->parentWidget(), ui.centralWidget);
        QVERIFY2(strip->geometry() == QRect(0, y, 194, strip->height()), qPrintable(strip->objectName()));
        y += strip->height();
    }
    // The heights of the eight strips must add up to 665.
    QCOMPARE(y, 665);
    // The logo and the hint sit inside the title bar.
    QVERIFY(ui.titleBarLabel->geometry().contains(ui.helpButton->geometry()));
    QVERIFY(ui.titleBarLabel->geometry().contains(ui.helpHintWidget->geometry()));
}

// Summary strip, common band and separator stack without gaps above the
// model-specific pages.
void TestFormCommon::activeDeviceBandsStack()
{
    QCOMPARE(m_form->ui.deviceSummaryWidget->parentWidget(), m_form->ui.ActiveDevice);
    QCOMPARE(m_form->ui.devCommonWidget->parentWidget(), m_form->ui.ActiveDevice);
    QCOMPARE(m_form->ui.separatorWidget->parentWidget(), m_form->ui.ActiveDevice);
    // All four bands must be direct children of ActiveDevice, so their y values share one
    // coordinate system.
    QCOMPARE(m_form->ui.sensorWidget->parentWidget(), m_form->ui.ActiveDevice);
    // QRect::bottom() is y + height - 1, so bottom() + 1 equal to the next y means edge to edge. A
    // band at y 0 with height 30 has bottom 29, and the next must start at 30.
    QCOMPARE(m_form->ui.deviceSummaryWidget->geometry().bottom() + 1, m_form->ui.devCommonWidget->y());
    QCOMPARE(m_form->ui.devCommonWidget->geometry().bottom() + 1, m_form->ui.separatorWidget->y());
    // Here only strict order is required, so gaps are allowed around the model-specific stack.
    QVERIFY(m_form->ui.separatorWidget->geometry().bottom() < m_form->ui.deviceSpecificStackedWidget->y());
    QVERIFY(m_form->ui.deviceSpecificStackedWidget->geometry().bottom() < m_form->ui.sensorWidget->y());
}

void TestFormCommon::buttonBarSeries()
{
    const QList<QPushButton *> buttons{m_form->ui.virtualTxButton, m_form->ui.selectDongleIdButton,
                                       m_form->ui.unitNumberRangeButton, m_form->ui.themeButton};
    for (int k = 0; k < buttons.size(); ++k) {
        QCOMPARE(buttons[k]->parentWidget(), m_form->ui.buttonBarWidget);
        // The buttons stand at a 43-pixel pitch from x 20: at 20, 63, 106 and 149, each 25x25 at y
        // 7.
        QCOMPARE(buttons[k]->geometry(), QRect(20 + 43 * k, 7, 25, 25));
        QCOMPARE(buttons[k]->iconSize(), QSize(25, 25));
        QVERIFY(buttons[k]->text().isEmpty());
        // The buttons are icon-only, so the text must be empty and a tooltip is required in its
        // place.
        QVERIFY(!buttons[k]->toolTip().isEmpty());
    }
}

// Texts that the main window reads back or replaces in place, including the
// non-ASCII characters that must survive the text pass.
void TestFormCommon::readBackTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("mask placeholder") << "edit900MHzChannelsButton"
                                      << QStringLiteral("05555555555555555555555555");
    QTest::newRow("timeout") << "dmxTimeoutLabel" << QStringLiteral("0.75");
    QTest::newRow("secs") << "label_54" << QStringLiteral(" (secs)");
    // Each layer button's text ends in the U+279C arrow followed by a space, and the comparison
    // includes that trailing space.
    QTest::newRow("dmx layer") << "commonDMX_Button" << QString::fromUtf8("DMX Controls \u279c ");
    QTest::newRow("velkra layer") << "commonVelkra_Button" << QString::fromUtf8("Velkra Properties \u279c ");
    QTest::newRow("rf layer") << "commonRF_Button" << QString::fromUtf8("RF Platform + Security \u279c ");
    QTest::newRow("firmware") << "firmwareValue" << QString::fromUtf8("\u279c");
    QTest::newRow("celsius") << "celsiusButton" << QString::fromUtf8("\u00b0C");
    QTest::newRow("fahrenheit") << "fahrenheitButton" << QString::fromUtf8("\u00b0F");
    QTest::newRow("sort up") << "sortUnitButton" << QString::fromUtf8("\u25b2");
    QTest::newRow("sort down") << "sortNameButton" << QString::fromUtf8("\u25bc");
    // The line breaks are real newline characters inside the text.
    QTest::newRow("clear") << "clearCheckBox" << QStringLiteral("Clear values\nfor Low/High\non each read");
    QTest::newRow("output C") << "label_113" << QStringLiteral("DimC");
    QTest::newRow("output F") << "label_119" << QStringLiteral("DimF");
    QTest::newRow("range") << "rangeLabelHigh" << QStringLiteral("255 to 255");
}

void TestFormCommon::readBackTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    QObject *widget = Find<QWidget>(name);
    QVERIFY(widget);
    // Read through the "text" property, so labels, buttons and check boxes share one path. A
    // widget without that property yields an empty string and fails the row.
    QCOMPARE(widget->property("text").toString(), text);
}

// Filled by the main window; the form leaves them empty.
void TestFormCommon::runTimeFieldsStartEmpty()
{
    // Labels must have empty text, and the combo boxes below must hold no items.
    for (QLabel *label : {m_form->ui.serialNumValue, m_form->ui.showId3Label, m_form->ui.showId6Label,
                          m_form->ui.sensorCurrentAlabel, m_form->ui.sensorCurrentFlabel})
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    for (QComboBox *combo :
         {m_form->ui.unitNumberComboBox, m_form->ui.rfTxPowerComboBox, m_form->ui.devIdComboBox})
        QVERIFY2(combo->count() == 0, qPrintable(combo->objectName()));
    // Unlike the other two sort buttons, which show arrows, sortStateButton starts with no text.
    QVERIFY(m_form->ui.sortStateButton->text().isEmpty());
}

// A wrong resource path leaves a button blank or a label empty without any
// warning, so check that every picture of these panels really loaded.
void TestFormCommon::iconsAndPicturesLoad_data()
{
    QTest::addColumn<QString>("name");
    // For buttons this is the icon's drawn size, for labels the pixmap size. An invalid QSize
    // skips the size check.
    QTest::addColumn<QSize>("size");

    for (const char *button : {"restartDeviceButton", "repairIdButton", "copyToClipboardButton",
                               "pasteFromClipboardButton", "virtualTxButton", "selectDongleIdButton",
                               "unitNumberRangeButton", "themeButton"})
        QTest::newRow(button) << button << QSize(25, 25);
    QTest::newRow("label_24") << "label_24" << QSize(12, 11);
    QTest::newRow("label_31") << "label_31" << QSize(12, 11);
    QTest::newRow("label_62") << "label_62" << QSize(12, 11);
    QTest::newRow("greenCheckMarkLabel") << "greenCheckMarkLabel" << QSize(30, 30);
    // QSize() is invalid, so for this label only the presence of a pixmap is checked.
    QTest::newRow("leftArrowLabel") << "leftArrowLabel" << QSize();
}

void TestFormCommon::iconsAndPicturesLoad()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    // The widget is tried as a QPushButton first. actualSize at the button's iconSize gives the
    // size the icon would be drawn at, and the return ends the row for buttons.
    if (auto *button = Find<QPushButton>(name)) {
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->icon().actualSize(button->iconSize()), size);
        return;
    }
    // Otherwise the widget must be a label. pixmap(Qt::ReturnByValue) returns a QPixmap, which is
    // null when no picture loaded.
    auto *label = Find<QLabel>(name);
    QVERIFY(label);
    const QPixmap picture = label->pixmap(Qt::ReturnByValue);
    QVERIFY(!picture.isNull());
    if (size.isValid())
        QCOMPARE(picture.size(), size);
}

// Where widgets overlap, the one that must be seen (and clicked) is on top.
void TestFormCommon::overlapsResolveToTheTopWidget_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");

    // The point is in the container's coordinates, and expected names the container's direct child
    // that must be on top there.
    QTest::newRow("range low over title") << "deviceRangeWidget" << QPoint(24, 21) << "rangeLabelLow";
    QTest::newRow("range high over title") << "deviceRangeWidget" << QPoint(175, 21) << "rangeLabelHigh";
    QTest::newRow("type button over summary") << "deviceSummaryWidget" << QPoint(150, 12)
                                              << "setDeviceTypeButton";
    QTest::newRow("ids caption over id 3") << "showIDsWidget" << QPoint(20, 48) << "showIdsLabel";
    QTest::newRow("okay mark over counts") << "showSummaryWidget" << QPoint(100, 50) << "showOkayWidget";
}

void TestFormCommon::overlapsResolveToTheTopWidget()
{
    QFETCH(QString, container);
    QFETCH(QPoint, point);
    QFETCH(QString, expected);

    QWidget *area = Find<QWidget>(container);
    QVERIFY(area);
    // The container is shown through the fixture before hit-testing, and the row fails if that
    // call returns false.
    QVERIFY(m_form->Show(area));
    // childAt returns the deepest visible child under the point. The loop then climbs to the
    // container's direct child, so the row names the sibling on top rather than a widget inside
    // it.
    QWidget *hit = area->childAt(point);
    QVERIFY(hit);
    while (hit->parentWidget() != area)
        hit = hit->parentWidget();
    QCOMPARE(hit->objectName(), expected);
}

// Style sheets are parsed when a page is first shown; a broken one warns.
void TestFormCommon::pagesShowWithoutWarnings()
{
    // The guard is created before anything is shown, and its messages are compared with an empty
    // list at the end.
    WarningGuard guard;
    QVERIFY(m_form->Show(m_form->ui.commonStackedWidget));
    for (int page = 0; page < m_form->ui.commonStackedWidget->count(); ++page) {
        m_form->ui.commonStackedWidget->setCurrentIndex(page);
        // Every combination of the three common pages with the two RF pages is made current and
        // grabbed, so each page is rendered at least once.
        for (int rf = 0; rf < m_form->ui.rfStackedWidget->count(); ++rf) {
            m_form->ui.rfStackedWidget->setCurrentIndex(rf);
            m_form->window.grab();
        }
    }
    // One more grab with sensorWidget disabled renders the disabled-state rules as well.
    m_form->ui.sensorWidget->setEnabled(false);
    m_form->window.grab();
    QCOMPARE(guard.Messages(), QStringList());
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
BRENNICK_GUI_TEST_MAIN(TestFormCommon)
#include "tst_form_common.moc"
