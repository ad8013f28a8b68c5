// The device-specific area of the main window form: the page stack with the
// pixel-driver and input/output pages. Checks what the device pages rely on
// (page indexes, object names in the right containers, value ranges, texts
// read back) and what is easy to get wrong in the form (stacking after the
// raises of tab B, object-name selectors copied from tab A).

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

#include "formfixture.h"
#include "guitestmain.h"
#include "tarnwickform.h"

using Form = FormFixture<Ui_TarnwickClass>;

// Checks the device area of the generated main-window form through the `ui` members and name
// lookups, building a fresh `Form` in every test slot so no state carries from one slot to the
// next. QtTest runs the slots in declaration order; each slot ending in `_data` fills a table, and
// its partner runs once per row and reads the columns with `QFETCH`. The structural tests compare
// child-name lists against an expected bottom-to-top order. The range tests push values past their
// limits. The last two tests scan style sheets for `QWidget#name` selectors and for parse warnings
// raised while the pages are shown.
class TestFormPixel : public QObject
{
    Q_OBJECT
private slots:
    void devicePagesFollowPageFamily();
    void outputTabs();
    void spriteShowsSparkle();
    // Each `_data` slot only declares columns and rows; QtTest then calls the slot of the same
    // name without the suffix once per row.
    void i2cAddressIsHexadecimal_data();
    void i2cAddressIsHexadecimal();
    void spinBoxRanges_data();
    void spinBoxRanges();
    void colourSliders_data();
    void colourSliders();
    void stackingOrder_data();
    void stackingOrder();
    void presetRows_data();
    void presetRows();
    void userRows_data();
    void userRows();
    void initialStateIsNeutral_data();
    void initialStateIsNeutral();
    void packetFormatRadiosExcludeEachOther();
    void objectNameSelectorsMatchOwner();
    void pagesRenderWithoutWarnings();
};

// Checks where the device area sits: it is page 1 of the operation stack and holds the device
// stack directly. The page order of that stack is the page-family numbering the device pages use
// as an index.
void TestFormPixel::devicePagesFollowPageFamily()
{
    Form form;
    const auto &ui = form.ui;
    QCOMPARE(ui.operationStackedWidget->indexOf(ui.ActiveDevice), 1);
    QCOMPARE(ui.deviceSpecificStackedWidget->parentWidget(), ui.ActiveDevice);
    // Index = page family: 0 none, 1 pixel driver, 2 dimmer, 3 input/output.
    QCOMPARE(PageNames(ui.deviceSpecificStackedWidget),
             QStringList({"NoDevice", "Pelora", "LumbraN", "Gatra"}));
    // The form opens on index 2, which by the list above is `LumbraN`, the dimmer family, rather
    // than on the empty page.
    QCOMPARE(ui.deviceSpecificStackedWidget->currentIndex(), 2);
    // The none page must stay empty so that selecting family 0 shows nothing.
    QVERIFY(ChildWidgetNames(ui.NoDevice).isEmpty());

    // Channel filter: the low/high range page comes first and is shown at start, and the group
    // page is second.
    QCOMPARE(PageNames(ui.chanFilterStackedWidget), QStringList({"LowHighChan", "ChanGroups"}));
    QCOMPARE(ui.chanFilterStackedWidget->currentIndex(), 0);
}

// Ties each tab title and each DMX start-address label to its own output, so that a title or label
// swapped between A and B fails here.
void TestFormPixel::outputTabs()
{
    Form form;
    QTabWidget *tabs = form.ui.pixelDriverTabWidget;
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->widget(0), form.ui.PDAtab);
    QCOMPARE(tabs->widget(1), form.ui.PDBtab);
    // Each title must land on its own output's page.
    QCOMPARE(tabs->tabText(0), QStringLiteral("Pixel Driver A"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Pixel Driver B"));
    // Tab B, not tab A, is the tab current after setup.
    QCOMPARE(tabs->currentIndex(), 1);
    // `isAncestorOf` accepts any depth of nesting, so the spin box may sit in inner panels of its
    // output widget but never under the other output.
    QVERIFY(form.ui.pixelDriverA_Widget->isAncestorOf(form.ui.dmxStartChannelA_SpinBox));
    QVERIFY(form.ui.pixelDriverB_Widget->isAncestorOf(form.ui.dmxStartChannelB_SpinBox));
    // `label_10` lives in `toggleA_Widget` and `label_37` in `toggleB_Widget` (see the stacking
    // rows), so each text must name its own output.
    QCOMPARE(form.ui.label_10->text(), QStringLiteral("DMX Start Address (DimA):"));
    QCOMPARE(form.ui.label_37->text(), QStringLiteral("DMX Start Address (DimB):"));
}

// `pixmap(Qt::ReturnByValue)` returns a copy. A null result means the sprite image was never set
// or failed to load.
void TestFormPixel::spriteShowsSparkle()
{
    Form form;
    const QPixmap sparkle = form.ui.spriteLabel->pixmap(Qt::ReturnByValue);
    QVERIFY(!sparkle.isNull());
    QVERIFY(form.ui.spriteLabel->hasScaledContents());
}

// An empty input means nothing is typed and the row checks the state after setup. Every value is
// shown back in hex: 0x1f is 1*16+15 = 31. The range runs from 0x8 to 0x77 (8 to 119). Text
// outside it is rejected and leaves the setup value 84 shown as 0x54.
void TestFormPixel::i2cAddressIsHexadecimal_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("after setup") << QString() << 84 << "0x54";
    QTest::newRow("lowest") << "0x8" << 8 << "0x8";
    QTest::newRow("highest") << "0x77" << 119 << "0x77";
    QTest::newRow("hex digits") << "0x1f" << 31 << "0x1f";
    QTest::newRow("below range kept") << "0x7" << 84 << "0x54";
    QTest::newRow("above range kept") << "0x78" << 84 << "0x54";
}

// Types into the spin box's own editor and commits with `interpretText`, so no focus change or key
// events are needed to make the value take effect.
void TestFormPixel::i2cAddressIsHexadecimal()
{
    QFETCH(QString, input);
    QFETCH(int, value);
    QFETCH(QString, shown);

    Form form;
    QSpinBox *spin = form.ui.i2cAddressSpinBox;
    if (!input.isEmpty()) {
        // `QSpinBox` edits through a child `QLineEdit`. `QVERIFY` aborts the row if none is found,
        // before the pointer is used.
        auto *edit = spin->findChild<QLineEdit *>();
        QVERIFY(edit);
        edit->setText(input);
        spin->interpretText();
    }
    QCOMPARE(spin->value(), value);
    QCOMPARE(spin->text(), shown);
}

// Rows are built per output tab. For tab B and colour "red" the name is `redB_SpinBox`, with range
// 0 to 255 and initial value 0. The DMX start channel starts at its maximum, 512, not at 1.
void TestFormPixel::spinBoxRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("initial");

    for (const char *tab : {"A", "B"}) {
        const QString t = QLatin1String(tab);
        // `addRow` formats the row tag printf-style, so tab A gives the row "dmxStartChannelA".
        QTest::addRow("dmxStartChannel%s", tab) << "dmxStartChannel" + t + "_SpinBox" << 1 << 512 << 512;
        QTest::addRow("seqLen%s", tab) << "seqLen" + t + "_SpinBox" << 1 << 170 << 1;
        QTest::addRow("groupSize%s", tab) << "groupSize" + t + "_SpinBox" << 1 << 500 << 1;
        for (const char *colour : {"red", "green", "blue", "AW_"}) {
            const QString c = QLatin1String(colour);
            const QString name = c == "AW_" ? "AW_" + t + "_SpinBox" : c + t + "_SpinBox";
            QTest::addRow("%s", qPrintable(name)) << name << 0 << 255 << 0;
        }
    }
    QTest::newRow("i2cAddress") << "i2cAddressSpinBox" << 8 << 119 << 84;
    QTest::newRow("lowChan") << "lowChanSpinBox" << 1 << 512 << 1;
    QTest::newRow("highChan") << "highChanSpinBox" << 1 << 512 << 1;
}

// Looks each spin box up by object name, checks its limits, initial value and right alignment,
// then checks that out-of-range values are clamped.
void TestFormPixel::spinBoxRanges()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, initial);

    Form form;
    auto *spin = form.Find<QSpinBox>(name);
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->value(), initial);
    QCOMPARE(spin->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // `setValue` bounds its argument to the range. For example, `dmxStartChannel` with minimum 1
    // receives 0 and must read back 1.
    spin->setValue(minimum - 1);
    QCOMPARE(spin->value(), minimum);
    spin->setValue(maximum + 1);
    QCOMPARE(spin->value(), maximum);
}

// One row per colour slider: four channels for each of the two outputs, each row named after its
// object.
void TestFormPixel::colourSliders_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"redA_Slider", "greenA_Slider", "blueA_Slider", "AW_A_Slider",
                             "redB_Slider", "greenB_Slider", "blueB_Slider", "AW_B_Slider"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The sliders share the 0 to 255 range of the colour spin boxes beside them, start at 0 and have
// ticks every 32 steps.
void TestFormPixel::colourSliders()
{
    QFETCH(QString, name);
    Form form;
    auto *slider = form.Find<QSlider>(name);
    QVERIFY(slider);
    QCOMPARE(slider->orientation(), Qt::Vertical);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 255);
    QCOMPARE(slider->value(), 0);
    // Not inverted, so a vertical slider keeps its minimum at the bottom and the up arrow raises
    // the value.
    QVERIFY(!slider->invertedAppearance());
    QVERIFY(!slider->invertedControls());
    QCOMPARE(slider->tickPosition(), QSlider::TicksBothSides);
    QCOMPARE(slider->tickInterval(), 32);
}

// Each row lists a container's child widgets from bottom to top, so a later name is drawn above an
// earlier one where the two overlap.
void TestFormPixel::stackingOrder_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("children");

    QTest::newRow("Pelora: presets and sprite above the tabs")
        << "Pelora"
        << QStringList{"I2C_Widget", "pixTintsyncWidget", "pixBrightkeyWidget",
                       "pixelDriverTabWidget", "presetWidget", "spriteLabel"};
    QTest::newRow("tab A toggle")
        << "toggleA_Widget"
        << QStringList{"colorOrderA_ComboBox", "designAWidget", "dmxStartChannelA_SpinBox", "label_10",
                       "controlA_Label", "colorOrderA_Label", "upperWhiteWidget", "upperDarkWidget",
                       "lowerWhiteWidget", "lowerDarkWidget", "pixTintsyncAwidget"};
    QTest::newRow("tab A scaling")
        << "pixTintsyncAwidget"
        << QStringList{"label_15", "AW_A_SpinBox", "tmA_Label", "redA_Slider", "greenA_Slider",
                       "AW_A_Slider", "redA_SpinBox", "tintsyncA_Label", "blueA_Slider",
                       "blueA_SpinBox", "greenA_SpinBox"};
    QTest::newRow("tab B output")
        << "pixelDriverB_Widget"
        << QStringList{"pixelTypeB_Label", "pixelTypeB_ComboBox", "toggleB_Widget"};
    QTest::newRow("tab B plan box")
        << "designBWidget"
        << QStringList{"label_55", "seqLenB_SpinBox", "seqModeB_ComboBox", "label_56", "seqLenA_Label_6",
                       "label_57", "label_58", "groupSizeB_SpinBox", "label_7"};
    // Tab B is created in its own order and then restacked; each dark corner
    // must end above its white twin.
    QTest::newRow("tab B toggle after raising")
        << "toggleB_Widget"
        << QStringList{"colorOrderB_Label", "dmxStartChannelB_SpinBox", "controlB_Label",
                       "colorOrderB_ComboBox", "label_37", "designBWidget", "upperWhiteBWidget",
                       "upperDarkBWidget", "lowerWhiteBWidget", "lowerDarkBWidget", "pixTintsyncBwidget"};
    QTest::newRow("tab B scaling after raising")
        << "pixTintsyncBwidget"
        << QStringList{"blueB_Slider", "greenB_Slider", "blueB_SpinBox", "label_38", "AW_B_SpinBox",
                       "tintsyncB_Label", "AW_B_Slider", "greenB_SpinBox", "redB_SpinBox",
                       "redB_Slider", "tmB_Label"};
    QTest::newRow("input/output page")
        << "Gatra" << QStringList{"dmxWidget", "commWidget"};
    QTest::newRow("packet format")
        << "packetFormatWidget" << QStringList{"t3RadioButton", "label_35", "t2RadioButton"};
}

// Any child added, removed, renamed or raised in the container changes the list and fails the row.
void TestFormPixel::stackingOrder()
{
    QFETCH(QString, container);
    QFETCH(QStringList, children);

    Form form;
    auto *widget = form.Find<QWidget>(container);
    QVERIFY(widget);
    QCOMPARE(ChildWidgetNames(widget), children);
}

// Preset rows sit 30 pixels apart from y = 20 to y = 200. The names and texts lists are parallel
// and both follow the button, direction, length, group order.
void TestFormPixel::presetRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("names");  // button, direction, length, group
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("unison") << "unisonWidget" << 20
        << QStringList{"unisonButton", "unisonLabel", "unisonLenLabel", "unisonGrpLabel"}
        << QStringList{"Unison", "Increment", "1", "500"};
    QTest::newRow("normal") << "normalWidget" << 50
        << QStringList{"normalButton", "normalLabel", "normalLenLabel", "label_78"}
        << QStringList{"DMX 1:1 Normal", "Increment", "170", "1"};
    QTest::newRow("reverse") << "reverseWidget" << 80
        << QStringList{"reverseButton", "reverseLabel", "reverseLenLabel", "label_80"}
        << QStringList{"DMX 1:1 Reverse", "Decrement", "170", "1"};
    QTest::newRow("marquee 2") << "marquee2Widget" << 110
        << QStringList{"marquee2Button", "label_70", "label_83", "label_82"}
        << QStringList{"Marquee 2", "Increment", "2", "1"};
    QTest::newRow("marquee 3") << "marquee3Widget" << 140
        << QStringList{"marquee3Button", "label_65", "label_72", "label_71"}
        << QStringList{"Marquee 3", "Increment", "3", "1"};
    QTest::newRow("versatile 30") << "versatile30Widget" << 170
        << QStringList{"versatile30Button", "label_75", "label_74", "label_73"}
        << QStringList{"Versatile 30", "Inc/Dec", "30", "1"};
    QTest::newRow("versatile 60") << "versatile60Widget" << 200
        << QStringList{"versatile60Button", "label_84", "label_77", "label_76"}
        << QStringList{"Versatile 60", "Inc/Dec", "60", "1"};
}

// Each preset row must be a direct child of `presetWidget` with a fixed 214 by 27 frame. Its
// button and three centred labels must be direct children of the row, and their texts must match
// the preset.
void TestFormPixel::presetRows()
{
    QFETCH(QString, row);
    QFETCH(int, y);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);

    Form form;
    auto *rowWidget = form.Find<QWidget>(row);
    QVERIFY(rowWidget);
    QCOMPARE(rowWidget->parentWidget(), form.ui.presetWidget);
    QCOMPARE(rowWidget->geometry(), QRect(3, y, 214, 27));

    auto *button = form.Find<QPushButton>(names[0]);
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), rowWidget);
    QCOMPARE(button->text(), texts[0]);
    // Index 0 is the button, already checked, so the loop covers only the three labels.
    for (int i = 1; i < 4; ++i) {
        auto *label = form.Find<QLabel>(names[i]);
        QVERIFY2(label, qPrintable(names[i]));
        QCOMPARE(label->parentWidget(), rowWidget);
        QCOMPARE(label->text(), texts[i]);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }
    // Created group, button, length, direction: the length stands above the group size.
    QCOMPARE(ChildWidgetNames(rowWidget), QStringList({names[3], names[0], names[2], names[1]}));
}

// The user rows continue the preset column at y = 250 and 280, still 30 apart.
void TestFormPixel::userRows_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("plan");
    QTest::addColumn<int>("y");

    // Rows are numbered from 1, their buttons from 0.
    QTest::newRow("user plan 0") << "user1Widget" << 0 << 250;
    QTest::newRow("user plan 1") << "user2Widget" << 1 << 280;
}

// `user1Widget` holds the `user0` buttons, so the prefix is built from the plan number, not from
// the row name. The children are stacked as main button, Set, Clear.
void TestFormPixel::userRows()
{
    QFETCH(QString, row);
    QFETCH(int, plan);
    QFETCH(int, y);

    Form form;
    auto *rowWidget = form.Find<QWidget>(row);
    QVERIFY(rowWidget);
    QCOMPARE(rowWidget->geometry(), QRect(3, y, 214, 27));
    const QString prefix = QStringLiteral("user%1").arg(plan);
    QCOMPARE(ChildWidgetNames(rowWidget),
             QStringList({prefix + "Button", prefix + "SetButton", prefix + "ClearButton"}));
    QCOMPARE(form.Find<QPushButton>(prefix + "Button")->text(), QStringLiteral("< undefined >"));
    QCOMPARE(form.Find<QPushButton>(prefix + "SetButton")->text(), QStringLiteral("Set"));
    QCOMPARE(form.Find<QPushButton>(prefix + "ClearButton")->text(), QStringLiteral("Clear"));
}

// The checkable names must appear in the order `findChildren` returns them. The combo count covers
// every combo box at any depth under the page.
void TestFormPixel::initialStateIsNeutral_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("checkable");
    QTest::addColumn<int>("comboBoxes");

    QTest::newRow("pixel driver") << "Pelora"
        << QStringList{"i2cCheckBox", "pixTintsyncEnableCheckBox"} << 7;
    QTest::newRow("input/output") << "Gatra"
        << QStringList{"dmxTerminationCheckBox", "t3RadioButton", "t2RadioButton"} << 2;
}

// Scans every button and widget under the page, not only direct children.
void TestFormPixel::initialStateIsNeutral()
{
    QFETCH(QString, page);
    QFETCH(QStringList, checkable);
    QFETCH(int, comboBoxes);

    Form form;
    auto *pageWidget = form.Find<QWidget>(page);
    QVERIFY(pageWidget);

    // Nothing checked, nothing disabled; the device pages decide.
    QStringList foundCheckable;
    for (QAbstractButton *button : pageWidget->findChildren<QAbstractButton *>()) {
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        if (button->isCheckable())
            foundCheckable << button->objectName();
    }
    QCOMPARE(foundCheckable, checkable);
    // `isEnabled` is false when any ancestor is disabled, so disabling one container would fail
    // every widget beneath it.
    for (QWidget *widget : pageWidget->findChildren<QWidget *>())
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));

    // Combo boxes are filled by the device pages, never by the form.
    const auto combos = pageWidget->findChildren<QComboBox *>();
    // The count guards against a combo box being added or removed. An empty combo box proves its
    // items come from outside the form.
    QCOMPARE(combos.size(), comboBoxes);
    for (const QComboBox *combo : combos)
        QVERIFY2(combo->count() == 0, qPrintable(combo->objectName()));
}

// Both radios are children of `packetFormatWidget`. Auto-exclusivity among siblings is what
// unchecks `t2` when `t3` is clicked.
void TestFormPixel::packetFormatRadiosExcludeEachOther()
{
    Form form;
    QRadioButton *t2 = form.ui.t2RadioButton;
    QRadioButton *t3 = form.ui.t3RadioButton;
    t2->click();
    QVERIFY(t2->isChecked());
    t3->click();
    QVERIFY(t3->isChecked());
    QVERIFY(!t2->isChecked());
}

void TestFormPixel::objectNameSelectorsMatchOwner()
{
    // A sheet copied from a twin (tab A to tab B, one preset row to the next)
    // with a stale "QWidget#name" silently styles nothing.
    Form form;
    // `\w+` stops at the first character that is not a letter, digit or underscore, so only the
    // bare object name after `#` is captured.
    const QRegularExpression selector(QStringLiteral("QWidget#(\\w+)"));
    // Scans `ActiveDevice` and both populated pages with all their descendants. The empty none
    // page is not included.
    QList<QWidget *> widgets{form.ui.ActiveDevice};
    for (QWidget *page : {form.ui.Pelora, form.ui.Gatra})
        widgets << page << page->findChildren<QWidget *>();
    int checked = 0;
    for (const QWidget *widget : widgets) {
        auto matches = selector.globalMatch(widget->styleSheet());
        while (matches.hasNext()) {
            QCOMPARE(matches.next().captured(1), widget->objectName());
            ++checked;
        }
    }
    // Panels, tab outputs, plan boxes, corners, preset and user rows, I/O panels.
    QCOMPARE(checked, 28);
}

void TestFormPixel::pagesRenderWithoutWarnings()
{
    // A sheet is parsed when it is set and again when its widget is polished
    // on first show, so guard the whole build and show every page and tab of
    // the device area once.
    WarningGuard guard;
    // The guard is created before the form, so messages from setting sheets during the build are
    // caught as well.
    Form form;
    auto &ui = form.ui;
    form.window.show();
    // The main and operation stacks are switched first; without this the device pages would never
    // become visible, and their sheets would never be polished.
    ui.mainStackedWidget->setCurrentWidget(ui.Connected);
    ui.operationStackedWidget->setCurrentWidget(ui.ActiveDevice);
    // Pages and tabs that stay hidden are not polished. Each tab of the pixel-driver page and each
    // channel-filter page is made current in turn, and the window is grabbed to render it.
    for (QWidget *page : {ui.NoDevice, ui.Pelora, ui.Gatra}) {
        ui.deviceSpecificStackedWidget->setCurrentWidget(page);
        if (page == ui.Pelora) {
            for (int tab = 0; tab < ui.pixelDriverTabWidget->count(); ++tab) {
                ui.pixelDriverTabWidget->setCurrentIndex(tab);
                form.window.grab();
            }
        } else if (page == ui.Gatra) {
            for (int filter = 0; filter < ui.chanFilterStackedWidget->count(); ++filter) {
                ui.chanFilterStackedWidget->setCurrentIndex(filter);
                form.window.grab();
            }
        } else {
            form.window.grab();
        }
        // `isVisible` is true only if every ancestor is shown, which confirms that the navigation
        // above really reached the page.
        QVERIFY(page->isVisible());
    }

    // Only the sheets of these pages are checked here; pictures and the other
    // pages belong to the whole-form test.
    QSet<QString> ours{ui.ActiveDevice->objectName(), ui.deviceSpecificStackedWidget->objectName()};
    for (QWidget *page : {ui.NoDevice, ui.Pelora, ui.Gatra}) {
        ours.insert(page->objectName());
        for (const QWidget *child : page->findChildren<QWidget *>())
            ours.insert(child->objectName());
    }
    // Captures the object name from Qt's stylesheet parse warning, so each warning can be checked
    // against the names collected above.
    const QRegularExpression parseFailure(QStringLiteral("Could not parse stylesheet of object .*name = \"(\\w+)\""));
    QStringList failures;
    for (const QString &message : guard.Messages()) {
        const auto match = parseFailure.match(message);
        if (match.hasMatch() && ours.contains(match.captured(1)))
            failures << message;
    }
    // Comparing against an empty list makes a failure print the offending messages.
    QCOMPARE(failures, QStringList());
}

// The moc output included below is needed because the `Q_OBJECT` class is declared in this `.cpp`
// file and not in a header.
BRENNICK_GUI_TEST_MAIN(TestFormPixel)
#include "tst_form_pixel.moc"
