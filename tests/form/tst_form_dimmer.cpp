// The dimmer page of the main window form: the feature panel with its six
// pages and the personality panel with the sub-device rows, the channel list
// and the terminal list. The dimmer page code relies on page indexes, on the
// exclusive button groups and on the rows standing where their number says,
// whatever order they were built in.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include "formfixture.h"
#include "guitestmain.h"
#include "tarnwickform.h"

namespace {

// Looks names up on the dimmer page only, so a widget that strays off the
// page is not found.
struct Form : FormFixture<Ui_TarnwickClass>
{
    template <typename T = QWidget>
    T *Find(const QString &name) const
    {
        T *widget = ui.LumbraN->findChild<T *>(name);
        if (!widget && ui.LumbraN->objectName() == name)
            widget = qobject_cast<T *>(ui.LumbraN);
        return widget;
    }
};

// Top-left of a widget in the coordinates of an ancestor.
QPoint PosIn(const QWidget *widget, const QWidget *ancestor)
{
    return widget->mapTo(ancestor, QPoint(0, 0));
}

} // namespace

class TestFormDimmer : public QObject
{
    Q_OBJECT
private slots:
    void dimmerIsPageTwoOfTheDeviceStack()
    {
        Form form;
        QCOMPARE(form.ui.deviceSpecificStackedWidget->indexOf(form.ui.LumbraN), 2);
        QCOMPARE(form.ui.LumbraN->parentWidget(), form.ui.deviceSpecificStackedWidget);
    }

    void stackPagesAndInitialPage_data()
    {
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("current");

        QTest::newRow("features")
            << "velkraFeatureStackedWidget"
            << QStringList{"OnPowerUp", "Brightkey", "Tintsync", "IslConfig", "NonDimConfig", "Servo"} << 5;
        QTest::newRow("tintsync") << "dimTintsyncStackedWidget"
                                  << QStringList{"tintsync2and4dim", "tintsync6dim"} << 1;
        QTest::newRow("tweak buttons") << "tweakButtonsStackedWidget" << QStringList{"tweak2and4dim"} << 0;
        QTest::newRow("personality") << "dimmerStackedWidget" << QStringList{"Lumbra2and4"} << 0;
    }

    void stackPagesAndInitialPage()
    {
        QFETCH(QString, stack);
        QFETCH(QStringList, pages);
        QFETCH(int, current);

        Form form;
        auto *widget = form.Find<QStackedWidget>(stack);
        QVERIFY(widget);
        QCOMPARE(PageNames(widget), pages);
        QCOMPARE(widget->currentIndex(), current);
        QCOMPARE(widget->currentWidget()->objectName(), pages.at(current));
    }

    void singlePageStackShowsNothingElsewhere()
    {
        Form form;
        form.ui.dimmerStackedWidget->setCurrentIndex(1);
        QCOMPARE(form.ui.dimmerStackedWidget->currentWidget(), form.ui.Lumbra2and4);
        form.ui.tweakButtonsStackedWidget->setCurrentIndex(1);
        QCOMPARE(form.ui.tweakButtonsStackedWidget->currentWidget(), form.ui.tweak2and4dim);
    }

    // The buttons are built out of screen order; on screen they must stand in
    // page order, one under the other, as the page maps button i to page i.
    void featureButtonsStandInPageOrder()
    {
        Form form;
        const QList<QPushButton *> inPageOrder{form.ui.OnPowerUpButton, form.ui.BrightkeyButton,
                                               form.ui.TintsyncButton,  form.ui.ISL_Button,
                                               form.ui.NonDimButton,    form.ui.ServoButton};
        const QStringList texts{"On Power-Up ➜ ", "Brightkey™ ➜ ", "Tintsync™ ➜ ",
                                "ISL ➜ ",         "Non-Dim ➜ ",    "Servo ➜ "};
        for (int i = 0; i < inPageOrder.size(); ++i) {
            QPushButton *button = inPageOrder.at(i);
            QCOMPARE(button->parentWidget(), form.ui.propSelectionButtonsWidget);
            QCOMPARE(button->text(), texts.at(i));
            QCOMPARE(button->x(), 2);
            QCOMPARE(button->width(), 110);
            if (i > 0) {
                // Directly below the previous one: no overlap, at most a one-pixel gap.
                const int gap = button->y() - (inPageOrder.at(i - 1)->geometry().bottom() + 1);
                QVERIFY2(gap >= 0 && gap <= 1, qPrintable(button->objectName()));
            }
        }
        QCOMPARE(form.ui.OnPowerUpButton->y(), 2);
        QVERIFY(form.ui.ServoButton->geometry().bottom()
                < form.ui.propSelectionButtonsWidget->height());
    }

    // Feature buttons, ISL sub-device buttons and servo sub-device buttons are
    // three independent exclusive groups, each with one button checked.
    void exclusiveGroups_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("initiallyChecked");

        QTest::newRow("features") << "propSelectionButtonsWidget"
                                  << QStringList{"OnPowerUpButton", "BrightkeyButton", "TintsyncButton",
                                                 "ISL_Button", "NonDimButton", "ServoButton"}
                                  << 0;
        QTest::newRow("isl") << "tweak2and4dim"
                             << QStringList{"subDev0IslButton", "subDev1IslButton", "subDev2IslButton",
                                            "subDev3IslButton"}
                             << 0;
        QTest::newRow("servo") << "servoButtonsWidget"
                               << QStringList{"subDev0ServoButton", "subDev1ServoButton",
                                              "subDev2ServoButton", "subDev3ServoButton"}
                               << 0;
    }

    void exclusiveGroups()
    {
        QFETCH(QString, container);
        QFETCH(QStringList, buttons);
        QFETCH(int, initiallyChecked);

        Form form;
        auto checkedNames = [&]() {
            QStringList names;
            for (const QString &name : buttons) {
                auto *button = form.Find<QPushButton>(name);
                if (button && button->isChecked())
                    names << name;
            }
            return names;
        };
        for (const QString &name : buttons) {
            auto *button = form.Find<QPushButton>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->parentWidget()->objectName(), container);
            QVERIFY(button->isCheckable());
            QVERIFY(button->autoExclusive());
        }
        QCOMPARE(checkedNames(), QStringList{buttons.at(initiallyChecked)});

        // Clicking through every button leaves exactly the clicked one checked,
        // and does not touch the other groups.
        const bool featureChecked = form.ui.OnPowerUpButton->isChecked();
        for (const QString &name : buttons) {
            form.Find<QPushButton>(name)->click();
            QCOMPARE(checkedNames(), QStringList{name});
        }
        if (container != QLatin1String("propSelectionButtonsWidget"))
            QCOMPARE(form.ui.OnPowerUpButton->isChecked(), featureChecked);
        if (container != QLatin1String("tweak2and4dim"))
            QVERIFY(form.ui.subDev0IslButton->isChecked());
        if (container != QLatin1String("servoButtonsWidget"))
            QVERIFY(form.ui.subDev0ServoButton->isChecked());
    }

    // Sub-device buttons: DimA..DimD left to right at a fixed pitch, each one
    // pixel wider than the pitch so neighbours share their border line.
    void subDeviceButtonRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("pitch");

        QTest::newRow("isl") << "Isl" << 92;
        QTest::newRow("servo") << "Servo" << 100;
    }

    void subDeviceButtonRows()
    {
        QFETCH(QString, kind);
        QFETCH(int, pitch);

        Form form;
        for (int k = 0; k < 4; ++k) {
            auto *button = form.Find<QPushButton>(QStringLiteral("subDev%1%2Button").arg(k).arg(kind));
            QVERIFY(button);
            QCOMPARE(button->geometry(), QRect(k * pitch, 1, pitch + 1, 18));
            QCOMPARE(button->text(), QStringLiteral("Dim") + QChar('A' + k));
        }
    }

    // Every colour channel is a slider, a spin box and a colour button in one
    // column: on a page they line up as (x, 6), (x - 2, 74), (x - 5, 98),
    // whichever container holds them.
    void colourChannels_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("x");

        QTest::newRow("dim24_1") << "dim24_1" << "tintsync2and4dim" << 15;
        QTest::newRow("dim24_2") << "dim24_2" << "tintsync2and4dim" << 75;
        QTest::newRow("dim4_3") << "dim4_3" << "tintsync2and4dim" << 135;
        QTest::newRow("dim4_4") << "dim4_4" << "tintsync2and4dim" << 195;
        QTest::newRow("dim6_1") << "dim6_1" << "tintsync6dim" << 15;
        QTest::newRow("dim6_2") << "dim6_2" << "tintsync6dim" << 75;
        QTest::newRow("dim6_3") << "dim6_3" << "tintsync6dim" << 135;
        QTest::newRow("dim6_4") << "dim6_4" << "tintsync6dim" << 210;
        QTest::newRow("dim6_5") << "dim6_5" << "tintsync6dim" << 270;
        QTest::newRow("dim6_6") << "dim6_6" << "tintsync6dim" << 330;
    }

    void colourChannels()
    {
        QFETCH(QString, stem);
        QFETCH(QString, page);
        QFETCH(int, x);

        Form form;
        auto *pageWidget = form.Find(page);
        auto *slider = form.Find<QSlider>(stem + "_Slider");
        auto *spinBox = form.Find<QSpinBox>(stem + "_SpinBox");
        auto *button = form.Find<QPushButton>(stem + "_Button");
        QVERIFY(pageWidget && slider && spinBox && button);
        QVERIFY(pageWidget->isAncestorOf(slider) && pageWidget->isAncestorOf(spinBox)
                && pageWidget->isAncestorOf(button));

        QCOMPARE(PosIn(slider, pageWidget), QPoint(x, 6));
        QCOMPARE(PosIn(spinBox, pageWidget), QPoint(x - 2, 74));
        QCOMPARE(PosIn(button, pageWidget), QPoint(x - 5, 98));
        QCOMPARE(slider->size(), QSize(26, 67));
        QCOMPARE(spinBox->size(), QSize(44, 22));
        QCOMPARE(button->size(), QSize(52, 16));

        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 255);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(spinBox->minimum(), 0);
        QCOMPARE(spinBox->maximum(), 255);
        QCOMPARE(spinBox->value(), 0);

        // The button shows only its colour; the page paints it.
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->isFlat());
        QCOMPARE(button->toolTip(), QStringLiteral("Click to pick the color for this dimmer"));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    }

    // The four-channel container must hold exactly channels 3 and 4, since the
    // page hides it for two-channel models.
    void fourChannelContainerHoldsChannelsThreeAndFour()
    {
        Form form;
        QStringList names = ChildWidgetNames(form.ui.dim4_Faders34_Widget);
        names.sort();
        QCOMPARE(names, (QStringList{"dim4_3_Button", "dim4_3_Slider", "dim4_3_SpinBox", "dim4_4_Button",
                                     "dim4_4_Slider", "dim4_4_SpinBox"}));
    }

    void rangesAndStartValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");

        QTest::newRow("blink duration") << "blinkDurationSlider" << 1 << 255 << 1;
        QTest::newRow("blink level slider") << "blinkBrightnessSlider" << 1 << 255 << 1;
        QTest::newRow("blink level spin") << "blinkBrightnessSpinBox" << 1 << 255 << 1;
        QTest::newRow("tweak") << "tweakHorizontalSlider" << 0 << 255 << 0;
        QTest::newRow("non-dim threshold") << "nonDimThresholdSpinBox" << 1 << 255 << 1;
        QTest::newRow("non-dim hysteresis") << "nonDimHystSpinBox" << 0 << 127 << 0;
        for (const char *servo : {"servo1SpinBox", "servo2SpinBox", "servo3SpinBox", "servoRange1SpinBox",
                                  "servoRange2SpinBox", "servoRange3SpinBox"})
            QTest::newRow(servo) << servo << 0 << 255 << 128;
        for (int k = 0; k < 4; ++k) {
            const QString name = QStringLiteral("subDev%1SpinBox").arg(k);
            QTest::newRow(qPrintable(name)) << name << 1 << 512 << 1;
        }
    }

    // Checked through the widgets themselves: out-of-range values are clamped,
    // so a wrong limit or a value set before its maximum shows here.
    void rangesAndStartValues()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);

        Form form;
        QWidget *widget = form.Find(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->property("value").toInt(), value);
        widget->setProperty("value", minimum - 1);
        QCOMPARE(widget->property("value").toInt(), minimum);
        widget->setProperty("value", maximum + 1);
        QCOMPARE(widget->property("value").toInt(), maximum);
    }

    // With tracking off the page writes the tweak to the device only when the
    // handle is released, not on every step of the drag.
    void tweakSliderCommitsOnRelease()
    {
        Form form;
        QSlider *slider = form.ui.tweakHorizontalSlider;
        QSignalSpy changed(slider, &QSlider::valueChanged);
        QSignalSpy moved(slider, &QSlider::sliderMoved);
        slider->setSliderDown(true);
        slider->setSliderPosition(40);
        slider->setSliderPosition(90);
        QCOMPARE(moved.count(), 2);
        QCOMPARE(changed.count(), 0);
        slider->setSliderDown(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 90);
    }

    // The servo spin boxes keep the default alignment; every other spin box of
    // the page is right-aligned.
    void spinBoxAlignment()
    {
        Form form;
        const QStringList servo{"servo1SpinBox",      "servo2SpinBox",      "servo3SpinBox",
                                "servoRange1SpinBox", "servoRange2SpinBox", "servoRange3SpinBox"};
        const auto spinBoxes = form.ui.LumbraN->findChildren<QSpinBox *>();
        QCOMPARE(spinBoxes.size(), 23);
        for (const QSpinBox *spinBox : spinBoxes) {
            const bool right = spinBox->alignment() & Qt::AlignRight;
            QVERIFY2(right != servo.contains(spinBox->objectName()), qPrintable(spinBox->objectName()));
        }
    }

    // Rows are built in the order 2, 3, 1, 0 (each row's controls in an order
    // of its own, row 0 ending with its spin box) but stand 29 pixels apart by
    // their number, each with label, address and curve in the same columns.
    void subDeviceRows()
    {
        Form form;
        QCOMPARE(ChildWidgetNames(form.ui.Lumbra2and4),
                 (QStringList{"subDev2Widget", "subDev3Widget", "subDev1Widget", "subDev0Widget"}));
        const QStringList builtOrder[] = {
            {"subDev0ComboBox", "subDev0Label", "subDev0SpinBox"},
            {"subDev1Label", "subDev1SpinBox", "subDev1ComboBox"},
            {"subDev2SpinBox", "subDev2Label", "subDev2ComboBox"},
            {"subDev3SpinBox", "subDev3ComboBox", "subDev3Label"},
        };
        const QStringList labels{"SubDev0", "Xfade Params CD|EF", "SubDev2", "SubDev3"};
        for (int k = 0; k < 4; ++k) {
            auto *row = form.Find(QStringLiteral("subDev%1Widget").arg(k));
            auto *label = form.Find<QLabel>(QStringLiteral("subDev%1Label").arg(k));
            auto *spinBox = form.Find<QSpinBox>(QStringLiteral("subDev%1SpinBox").arg(k));
            auto *comboBox = form.Find<QComboBox>(QStringLiteral("subDev%1ComboBox").arg(k));
            QVERIFY(row && label && spinBox && comboBox);
            QCOMPARE(row->geometry(), QRect(0, 1 + 29 * k, 388, 25));
            QCOMPARE(ChildWidgetNames(row), builtOrder[k]);
            QCOMPARE(label->parentWidget(), row);
            QCOMPARE(spinBox->parentWidget(), row);
            QCOMPARE(comboBox->parentWidget(), row);
            QCOMPARE(label->geometry(), QRect(0, 4, 107, 16));
            QCOMPARE(spinBox->geometry(), QRect(112, 0, 61, 22));
            QCOMPARE(comboBox->geometry(), QRect(182, 0, 200, 22));
            QCOMPARE(label->text(), labels.at(k));
            QCOMPARE(comboBox->count(), 0);
        }
        QVERIFY(form.ui.subDev3Widget->geometry().bottom() < form.ui.dimmerStackedWidget->height());
    }

    // Channel rows are built 0..4, 6, 5, 7, 8, 10, 9, 11.. but stand at 12 * n.
    // The 109-pixel display shows rows 0-8 whole, the top line of row 9 and
    // nothing of rows 10-13.
    void channelRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("visibleHeight");

        for (int n = 0; n < 14; ++n)
            QTest::newRow(qPrintable(QStringLiteral("row %1").arg(n))) << n << (n <= 8 ? 12 : n == 9 ? 1 : 0);
    }

    void channelRows()
    {
        QFETCH(int, row);
        QFETCH(int, visibleHeight);

        Form form;
        auto *rowWidget = form.Find(QStringLiteral("chanAssignWidget%1").arg(row));
        auto *channel = form.Find<QLabel>(QStringLiteral("chanAssignLabel%1").arg(row));
        auto *parameter = form.Find<QLabel>(QStringLiteral("paramAssignLabel%1").arg(row));
        QVERIFY(rowWidget && channel && parameter);
        QCOMPARE(rowWidget->parentWidget(), form.ui.chanAssignmentListWidget);
        QCOMPARE(rowWidget->geometry(), QRect(2, 12 * row, 175, 12));
        QCOMPARE(channel->parentWidget(), rowWidget);
        QCOMPARE(parameter->parentWidget(), rowWidget);
        QCOMPARE(channel->geometry(), QRect(0, 0, 21, 12));
        QCOMPARE(parameter->geometry(), QRect(23, 0, 151, 12));
        QCOMPARE(channel->text(), QStringLiteral("201"));
        QCOMPARE(parameter->text(), QStringLiteral("= Candra Master Level"));

        QWidget *display = form.ui.chanAssignDisplayWidget;
        const QRect inDisplay(PosIn(rowWidget, display), rowWidget->size());
        QCOMPARE(inDisplay.intersected(display->rect()).height(), visibleHeight);
    }

    void channelRowCreationOrder()
    {
        Form form;
        QStringList expected;
        for (int n : {0, 1, 2, 3, 4, 6, 5, 7, 8, 10, 9, 11, 12, 13})
            expected << QStringLiteral("chanAssignWidget%1").arg(n);
        QCOMPARE(ChildWidgetNames(form.ui.chanAssignmentListWidget), expected);
    }

    void terminalRows_data()
    {
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("output");

        QTest::newRow("A") << 0 << "Candra Color 1";
        QTest::newRow("B") << 1 << "Candra Green";
        QTest::newRow("C") << 2 << "A|B Color 1";
        QTest::newRow("D") << 3 << "CD|EF Color 2";
        QTest::newRow("E") << 4 << "TermE";
        QTest::newRow("F") << 5 << "TermF";
    }

    // Letter and output label of one terminal share a line of the list.
    void terminalRows()
    {
        QFETCH(int, terminal);
        QFETCH(QString, output);

        Form form;
        const QChar letter('A' + terminal);
        auto *letterLabel = form.Find<QLabel>(QStringLiteral("terminal%1_Label").arg(letter));
        auto *outputLabel = form.Find<QLabel>(QStringLiteral("output%1_Label").arg(letter));
        QVERIFY(letterLabel && outputLabel);
        QCOMPARE(letterLabel->parentWidget(), form.ui.terminalLettersWidget);
        QCOMPARE(outputLabel->parentWidget(), form.ui.deviceTerminalListWidget);
        QCOMPARE(letterLabel->geometry(), QRect(6, 12 * terminal, 17, 12));
        QCOMPARE(outputLabel->geometry(), QRect(28, 12 * terminal, 77, 12));
        QCOMPARE(PosIn(letterLabel, form.ui.deviceTerminalListWidget).y(), outputLabel->y());
        QCOMPARE(letterLabel->text(), QString(letter) + QStringLiteral(" -"));
        QCOMPARE(outputLabel->text(), output);
    }

    // Each device picture stands flush left of what it illustrates and is as
    // high as it.
    void picturesBesideTheirLists()
    {
        Form form;
        const struct { QLabel *picture; QWidget *list; } pairs[] = {
            {form.ui.deviceTerminalImageLabel, form.ui.deviceTerminalListWidget},
            {form.ui.faderBoardImageLabel, form.ui.chanAssignDisplayWidget},
        };
        for (const auto &pair : pairs) {
            QCOMPARE(pair.picture->parentWidget(), pair.list->parentWidget());
            QCOMPARE(pair.picture->geometry().right() + 1, pair.list->x());
            QCOMPARE(pair.picture->y(), pair.list->y());
            QCOMPARE(pair.picture->height(), pair.list->height());
            QVERIFY(pair.picture->text().isEmpty());
        }
    }

    // The two panels split the page without overlapping: personality on top,
    // features below.
    void panelsShareThePage()
    {
        Form form;
        QCOMPARE(ChildWidgetNames(form.ui.LumbraN),
                 (QStringList{"velkraFeaturesWidget", "dimmerPersonalityWidget"}));
        const QRect personality = form.ui.dimmerPersonalityWidget->geometry();
        const QRect features = form.ui.velkraFeaturesWidget->geometry();
        QCOMPARE(personality.top(), 2);
        QCOMPARE(personality.bottom() + 1, 212);
        QCOMPARE(features.top(), 222);
        QVERIFY(!personality.intersects(features));
        QVERIFY(features.bottom() < form.ui.deviceSpecificStackedWidget->height());
    }

    // Multi-line texts carry real line feeds, and the texts whose blanks the
    // layout depends on keep them.
    void textsKeepLineBreaksAndBlanks()
    {
        Form form;
        for (const QLabel *label : form.ui.LumbraN->findChildren<QLabel *>())
            QVERIFY2(!label->text().contains(QLatin1String("\\n")), qPrintable(label->objectName()));
        QCOMPARE(form.ui.label_104->text().count(QLatin1String("\n\n")), 1);
        QVERIFY(form.ui.label_104->text().contains(QLatin1String("configuration.  The level")));
        QCOMPARE(form.ui.label_8->text().count(QLatin1Char('\n')), 5);
        QCOMPARE(form.ui.label_109->text().count(QLatin1Char('\n')), 1);
        QCOMPARE(form.ui.label_60->text(), QStringLiteral(" (secs)"));
        QCOMPARE(form.ui.blinkDurationLabel->text(), QStringLiteral("0.008"));
    }

    // Every style sheet of the page parses: polishing all pages (shown or not)
    // prints no warning.
    void stylesParseOnEveryPage()
    {
        WarningGuard guard;
        {
            Form form;
            form.ui.mainStackedWidget->setCurrentIndex(4);
            form.window.show();
            const QList<QStackedWidget *> stacks = form.ui.LumbraN->findChildren<QStackedWidget *>();
            for (QStackedWidget *stack : stacks) {
                for (int i = 0; i < stack->count(); ++i) {
                    stack->setCurrentIndex(i);
                    stack->widget(i)->ensurePolished();
                    stack->widget(i)->grab();
                }
            }
            form.ui.LumbraN->grab();
        }
        QVERIFY2(guard.Messages().isEmpty(), qPrintable(guard.Messages().join('\n')));
    }

    // The terminal letters panel is black while enabled and turns grey through
    // its own ":disabled" rule.
    void terminalLettersGreyWhenDisabled()
    {
        Form form;
        QWidget *letters = form.ui.terminalLettersWidget;
        const QPoint inside(2, letters->height() / 2); // left of the labels, inside the border
        const QColor enabled = letters->grab().toImage().pixelColor(inside);
        form.ui.LumbraN->setEnabled(false);
        const QColor disabled = letters->grab().toImage().pixelColor(inside);
        QVERIFY2(enabled.red() < 40 && enabled.green() < 40 && enabled.blue() < 40,
                 qPrintable(enabled.name()));
        QVERIFY2(qAbs(disabled.red() - 96) <= 8 && qAbs(disabled.green() - 96) <= 8
                     && qAbs(disabled.blue() - 96) <= 8,
                 qPrintable(disabled.name()));
    }
};

BRENNICK_GUI_TEST_MAIN(TestFormDimmer)
#include "tst_form_dimmer.moc"
