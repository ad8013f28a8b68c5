// Whole-form checks of the virtual transmitter form built on a plain dialog:
// it builds and paints both tabs without a Qt warning, holds the widgets the
// window's logic looks up (by class and by name), chains the keyboard focus
// (which Tab follows in the window), sends every text through the
// translation pass of its own context and names only images that load.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include "extremespinbox.h"
#include "fonts.h"
#include "guitestmain.h"
#include "vtxformtest.h"
#include "vtxwindowrig.h"

namespace {

// Wraps every text of the transmitter's context so that a test sees which
// texts went through the translation pass; notes any other context.
class WrappingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        if (qstrcmp(context, "VirtualTx") != 0 || disambiguation || n != -1) {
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

// The keyboard focus order of the form, 114 widgets.
QStringList FocusOrder()
{
    QStringList order{"defaultChannelsButton", "allOnButton", "allOffButton", "fadeRateHorizontalSlider",
                      "channelRateHorizontalSlider", "chaseButton", "dmx44RadioButton", "dmx30RadioButton",
                      "dmx20RadioButton", "loadButton", "saveButton", "vtxControlTabWidget",
                      "topChaseAllButton", "topChaseNoneButton", "bottomChaseAllButton",
                      "bottomChaseNoneButton"};
    for (const QString &row : {QStringLiteral("top"), QStringLiteral("bottom")}) {
        for (int n = 0; n < 12; ++n) {
            const QString p = row + QString::number(n);
            order << p + "ChannelSpinBox" << p + "Slider" << p + "ValueSpinBox" << p + "ChaseCheckBox";
        }
    }
    order << "lowChannelSlider"
          << "highChannelSlider";
    return order;
}

bool IsWrapped(const QString &text)
{
    return text.startsWith(QLatin1String("[[")) && text.endsWith(QLatin1String("]]"));
}

QString UiText()
{
    QFile file(QFINDTESTDATA("../../src/vtx/virtualtx.ui"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestVtxForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void buildsAndPaintsBothTabsWithoutWarnings();
    void dialog();
    void keepsAnExistingDialogName();
    void dialogChildrenInPaintOrder();
    void tabPages();
    void namesAreUniqueAndCounted();
    void classCensus_data();
    void classCensus();
    void levelBoxesAreExtremeSpinBoxes();
    void tabChain();
    void tabFollowsTheFocusOrder_data();
    void tabFollowsTheFocusOrder();
    void everyTextGoesThroughTheTranslationPass();
    void textsLeftEmpty();
    void radioGroupsExcludeWithoutButtonGroups_data();
    void radioGroupsExcludeWithoutButtonGroups();
    void controlStripRanges_data();
    void controlStripRanges();
    void overrideFaders_data();
    void overrideFaders();
    void panelSheetsSelectTheirOwnPanel();
    void imagesNamedByTheFormLoad();
    void icons_data();
    void icons();
};

void TestVtxForm::initTestCase()
{
    RegisterFontSubstitutions();
    ApplyDialogFont();
}

void TestVtxForm::buildsAndPaintsBothTabsWithoutWarnings()
{
    WarningGuard guard;
    {
        VtxForm form;
        QVERIFY(form.Show());
        for (QWidget *w : form.window.findChildren<QWidget *>())
            w->ensurePolished();
        QTabWidget *tabs = form.ui.vtxControlTabWidget;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QVERIFY(!form.window.grab().isNull());
        }
    }
    QCOMPARE(guard.Messages(), QStringList());
}

void TestVtxForm::dialog()
{
    VtxForm form;
    QCOMPARE(form.window.objectName(), QStringLiteral("VirtualTx"));
    QCOMPARE(form.window.size(), QSize(812, 598));
    QCOMPARE(form.window.windowTitle(), QStringLiteral("Virtual TX"));
    QVERIFY(!form.window.windowIcon().isNull());
    QVERIFY(!form.window.windowIcon().pixmap(16, 16).isNull());
}

void TestVtxForm::keepsAnExistingDialogName()
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("AlreadyNamed"));
    Ui_VirtualTx ui;
    ui.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("AlreadyNamed"));
}

void TestVtxForm::dialogChildrenInPaintOrder()
{
    VtxForm form;
    QCOMPARE(ChildWidgetNames(&form.window),
             (QStringList{"chaseWidget", "allOffButton", "allOnButton", "fpsWidget", "fileWidget",
                          "vtxControlTabWidget", "levelFormatWidget"}));
    // Left to right along the bottom strip, whatever the creation order.
    const QStringList leftToRight{"allOnButton", "allOffButton", "chaseWidget", "levelFormatWidget",
                                  "fpsWidget", "fileWidget"};
    for (int i = 1; i < leftToRight.size(); ++i) {
        const QRect left = form.Find(leftToRight.at(i - 1))->geometry();
        const QRect right = form.Find(leftToRight.at(i))->geometry();
        QVERIFY2(left.right() < right.left(), qPrintable(leftToRight.at(i)));
        // The strip lies under the tab widget.
        QVERIFY(right.top() > form.ui.vtxControlTabWidget->geometry().bottom());
    }
}

void TestVtxForm::tabPages()
{
    VtxForm form;
    QTabWidget *tabs = form.ui.vtxControlTabWidget;
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->widget(0), form.ui.faderBoardTab);
    QCOMPARE(tabs->widget(1), form.ui.channelRangeTab);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("FADER BOARD"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("ADDRESS RANGE"));
}

void TestVtxForm::namesAreUniqueAndCounted()
{
    VtxForm form;
    QStringList names;
    for (const QWidget *w : FormWidgets(form.window))
        names.append(w->objectName());
    const int count = names.size();
    names.removeDuplicates();
    QCOMPARE(names.size(), count);
    QCOMPARE(count, 738);
}

void TestVtxForm::classCensus_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("count");

    QTest::newRow("level bars") << "QProgressBar" << 512;
    QTest::newRow("level boxes") << "ExtremeSpinBox" << 26;
    QTest::newRow("address boxes") << "QSpinBox" << 26;
    // 24 + 2 faders, fade rate, wave size, two fill steps, low and high.
    QTest::newRow("sliders") << "QSlider" << 32;
    QTest::newRow("chase flags") << "QCheckBox" << 24;
    QTest::newRow("name edits") << "QLineEdit" << 24;
    QTest::newRow("radio buttons") << "QRadioButton" << 6;
    QTest::newRow("push buttons") << "QPushButton" << 15;
    QTest::newRow("tab widget") << "QTabWidget" << 1;
    QTest::newRow("labels") << "QLabel" << 33;
    // Panels, rows, groups, pages, the range widgets and the override panel.
    QTest::newRow("plain widgets") << "QWidget" << 39;
}

void TestVtxForm::classCensus()
{
    QFETCH(QString, className);
    QFETCH(int, count);

    VtxForm form;
    QMap<QString, int> census;
    for (const QWidget *w : FormWidgets(form.window))
        ++census[QString::fromLatin1(w->metaObject()->className())];
    QCOMPARE(census.value(className), count);
}

void TestVtxForm::levelBoxesAreExtremeSpinBoxes()
{
    VtxForm form;
    // Every level box, and only those, is the custom class.
    const QRegularExpression levelBox(QStringLiteral("^(top|bottom|override)\\d+ValueSpinBox$"));
    QStringList wrong;
    for (QSpinBox *box : form.window.findChildren<QSpinBox *>()) {
        const bool isLevelBox = levelBox.match(box->objectName()).hasMatch();
        if (isLevelBox != bool(qobject_cast<ExtremeSpinBox *>(box)))
            wrong.append(box->objectName());
    }
    QCOMPARE(wrong, QStringList());
    QCOMPARE(form.ui.override1ValueSpinBox->metaObject()->className(), "ExtremeSpinBox");
}

void TestVtxForm::tabChain()
{
    // The form asks for exactly the chain of the focus order, one
    // setTabOrder per pair.
    QStringList tabStops;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("<tabstop>(\\w+)</tabstop>")).globalMatch(UiText());
    while (it.hasNext())
        tabStops.append(it.next().captured(1));
    QCOMPARE(tabStops, FocusOrder());

    // Name edits, fill tools and level-format buttons are not chained
    // explicitly; the form's chain still holds each of them.
    VtxForm form;
    QStringList chain;
    QWidget *w = form.ui.defaultChannelsButton;
    for (int guard = 0; guard < 5000; ++guard, w = w->nextInFocusChain()) {
        QWidget *owner = OwningFormWidget(w);
        if (owner && owner->focusPolicy() != Qt::NoFocus && !chain.contains(owner->objectName()))
            chain.append(owner->objectName());
    }
    for (const char *name : {"top5NameEdit", "bottomFillDecPushButton", "topIncDecSlider", "hexRadioButton"})
        QVERIFY2(chain.contains(QLatin1String(name)), name);
}

void TestVtxForm::tabFollowsTheFocusOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("fader board") << 0;
    QTest::newRow("address range") << 1;
}

void TestVtxForm::tabFollowsTheFocusOrder()
{
    // In the window, pressing Tab meets the chained widgets of the tab in
    // front in the chain's order, defaultChannelsButton and the control
    // strip first; other widgets may come between them.
    QFETCH(int, tab);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    rig.ShowTab(tab);
    rig.window->activateWindow();
    QApplication::setActiveWindow(rig.window.get());
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));

    // Tab passes over hidden and disabled widgets, and enters a group of
    // radio buttons at its checked one only.
    QStringList expected;
    for (const QString &name : FocusOrder()) {
        QWidget *w = rig.Child<QWidget>(name);
        auto *radio = qobject_cast<QRadioButton *>(w);
        if (w->isVisible() && w->isEnabled() && (!radio || radio->isChecked()))
            expected.append(name);
    }
    QCOMPARE(expected.first(), tab == 0 ? QStringLiteral("defaultChannelsButton") : QStringLiteral("allOnButton"));
    // The fader board: all but the range sliders, two packet-rate buttons
    // and the chase button (off while no chase flag is on). The address
    // range: the control strip less two packet-rate buttons, the tab widget
    // and the range sliders.
    QCOMPARE(expected.size(), tab == 0 ? 109 : 11);

    QWidget *start = rig.Child<QWidget>(expected.first());
    start->setFocus();
    QCOMPARE(QApplication::focusWidget(), start);
    QStringList met{expected.first()};
    for (int press = 0; press < 300; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
        const QString name = OwningFormWidget(QApplication::focusWidget())->objectName();
        if (!met.contains(name))
            met.append(name);
    }
    QCOMPARE(QApplication::focusWidget(), start);
    // Nothing comes between the head and the next: allOnButton follows
    // defaultChannelsButton.
    QCOMPARE(met.value(1), expected.value(1));
    QStringList inOrder;
    for (const QString &name : qAsConst(met)) {
        if (expected.contains(name))
            inOrder.append(name);
    }
    QCOMPARE(inOrder, expected);
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVtxForm::everyTextGoesThroughTheTranslationPass()
{
    VtxForm form;
    WrappingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    translator.calls = 0;
    translator.foreignContexts.clear();
    form.ui.retranslateUi(&form.window);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(translator.foreignContexts, QStringList());
    // Title, 7 chase panel texts, 2 fader buttons, 4 packet-rate texts, 3
    // file texts, 33 per row (12 chase flags, 12 placeholders, 2 captions,
    // 2 tool tips, 2 arrows, 2 fill buttons, the step caption), the reset
    // button, 2 tab titles, 5 range texts, 9 tick labels, 2 override texts
    // and 4 level-format texts.
    QCOMPARE(translator.calls, 1 + 7 + 2 + 4 + 3 + 2 * 33 + 1 + 2 + 5 + 9 + 2 + 4);

    QStringList unwrapped;
    const auto check = [&unwrapped](const QString &text, const QString &what) {
        if (!text.isEmpty() && !IsWrapped(text))
            unwrapped.append(what + QLatin1String(": ") + text);
    };
    check(form.window.windowTitle(), "window title");
    int placeholders = 0;
    for (QWidget *w : FormWidgets(form.window)) {
        const QString name = w->objectName();
        check(w->toolTip(), name + " tool tip");
        if (auto *label = qobject_cast<QLabel *>(w)) {
            check(label->text(), name);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            check(button->text(), name);
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            check(edit->text(), name);
            check(edit->placeholderText(), name + " placeholder");
            placeholders += IsWrapped(edit->placeholderText()) ? 1 : 0;
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs->tabText(i), name + " tab");
        }
    }
    QCOMPARE(unwrapped, QStringList());
    QCOMPARE(placeholders, 24);
    // Each tab title lands on its own page.
    QCOMPARE(form.ui.vtxControlTabWidget->tabText(form.ui.vtxControlTabWidget->indexOf(form.ui.channelRangeTab)),
             QStringLiteral("[[ADDRESS RANGE]]"));
    QCOMPARE(form.ui.topChaseNoneButton->toolTip(), QStringLiteral("[[Don't chase any channels in this row.]]"));
}

void TestVtxForm::textsLeftEmpty()
{
    VtxForm form;
    for (QLabel *label : {form.ui.topIncDecLabel, form.ui.bottomIncDecLabel, form.ui.coverLabel})
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    for (const QLineEdit *edit : form.window.findChildren<QLineEdit *>()) {
        if (IsFormWidget(edit))
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }
    // The bars show no text at all: the format is empty, not Qt's "%p%".
    for (const QProgressBar *bar : form.window.findChildren<QProgressBar *>()) {
        QVERIFY2(bar->format().isEmpty() && !bar->isTextVisible(), qPrintable(bar->objectName()));
        QVERIFY(bar->text().isEmpty());
    }
}

void TestVtxForm::radioGroupsExcludeWithoutButtonGroups_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("topToBottom");

    QTest::newRow("packet rate") << "fpsWidget"
                                 << QStringList{"dmx44RadioButton", "dmx30RadioButton", "dmx20RadioButton"};
    QTest::newRow("level format") << "levelFormatWidget"
                                  << QStringList{"decimalRadioButton", "hexRadioButton", "percentRadioButton"};
}

void TestVtxForm::radioGroupsExcludeWithoutButtonGroups()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, topToBottom);

    VtxForm form;
    QWidget *parent = form.Find(panel);
    QVERIFY(parent);
    QList<QRadioButton *> buttons;
    for (const QString &name : topToBottom) {
        auto *button = form.Find<QRadioButton>(name);
        QVERIFY2(button, qPrintable(name));
        QCOMPARE(button->parentWidget(), parent);
        QVERIFY(!button->group());
        QVERIFY(!button->isChecked());
        if (!buttons.isEmpty())
            QVERIFY(buttons.last()->y() < button->y());
        buttons.append(button);
    }
    // Every button of the panel is in the list: nothing else joins the group.
    QCOMPARE(parent->findChildren<QRadioButton *>().size(), buttons.size());

    for (QRadioButton *pressed : qAsConst(buttons)) {
        pressed->click();
        for (QRadioButton *b : qAsConst(buttons))
            QCOMPARE(b->isChecked(), b == pressed);
    }
}

void TestVtxForm::controlStripRanges_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("tickPosition");

    QTest::newRow("fade rate, 16 positions") << "fadeRateHorizontalSlider" << 0 << 15 << 8
                                             << int(QSlider::TicksAbove);
    QTest::newRow("wave size, 10 positions") << "channelRateHorizontalSlider" << 0 << 9 << 0
                                             << int(QSlider::NoTicks);
}

void TestVtxForm::controlStripRanges()
{
    QFETCH(QString, slider);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, tickPosition);

    VtxForm form;
    auto *s = form.Find<QSlider>(slider);
    QVERIFY(s);
    QCOMPARE(s->orientation(), Qt::Horizontal);
    QCOMPARE(s->value(), value);
    QCOMPARE(int(s->tickPosition()), tickPosition);
    s->setValue(maximum + 1);
    QCOMPARE(s->value(), maximum);
    s->setValue(minimum - 1);
    QCOMPARE(s->value(), minimum);
    // The fade-rate ticks are further apart than the range: only the ends.
    if (s->tickPosition() != QSlider::NoTicks)
        QVERIFY(s->tickInterval() > maximum - minimum);
}

void TestVtxForm::overrideFaders_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("address");

    QTest::newRow("override 0") << 0 << 511;
    QTest::newRow("override 1") << 1 << 512;
}

void TestVtxForm::overrideFaders()
{
    QFETCH(int, n);
    QFETCH(int, address);

    VtxForm form;
    const QString prefix = QStringLiteral("override%1").arg(n);
    QWidget *fader = form.Find(QStringLiteral("overrideFader%1").arg(n));
    auto *channel = form.Find<QSpinBox>(prefix + "ChannelSpinBox");
    auto *slider = form.Find<QSlider>(prefix + "Slider");
    auto *level = form.Find<ExtremeSpinBox>(prefix + "ValueSpinBox");
    QVERIFY(fader && channel && slider && level);
    QCOMPARE(fader->parentWidget(), form.ui.overrideWidget);
    QCOMPARE(ChildWidgetNames(fader),
             (QStringList{prefix + "ChannelSpinBox", prefix + "Slider", prefix + "ValueSpinBox"}));

    QCOMPARE(channel->value(), address);
    channel->setValue(0);
    QCOMPARE(channel->value(), 1);
    channel->setValue(513);
    QCOMPARE(channel->value(), 512);
    QCOMPARE(channel->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);

    QCOMPARE(slider->orientation(), Qt::Vertical);
    QCOMPARE(slider->value(), 0);
    QCOMPARE(slider->height(), 155);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBothSides);
    QCOMPARE(slider->tickInterval(), 16);
    // The sliders take their look from the page, not from a sheet of their own.
    QVERIFY(slider->styleSheet().isEmpty());

    QCOMPARE(level->value(), 0);
    level->setValue(256);
    QCOMPARE(level->value(), 255);
    level->setValue(-1);
    QCOMPARE(level->value(), 0);
    slider->setValue(300);
    QCOMPARE(slider->value(), 255);
    // Same vertical stack as a board fader: address, slider, level.
    QVERIFY(channel->geometry().bottom() < slider->y());
    QVERIFY(slider->geometry().bottom() < level->y());
}

void TestVtxForm::panelSheetsSelectTheirOwnPanel()
{
    VtxForm form;
    // A "QWidget#name" rule in a sheet names the widget that carries it, so
    // a panel's tint and corners never pass to its children.
    const QRegularExpression selector(QStringLiteral("QWidget#(\\w+)"));
    int panels = 0;
    QStringList wrong;
    for (QWidget *w : FormWidgets(form.window)) {
        QRegularExpressionMatchIterator it = selector.globalMatch(w->styleSheet());
        while (it.hasNext()) {
            ++panels;
            const QString named = it.next().captured(1);
            if (named != w->objectName())
                wrong.append(w->objectName() + " -> " + named);
        }
    }
    QCOMPARE(wrong, QStringList());
    // Four strip panels, two rows, 24 groups, the range widget, the override
    // panel and its two faders.
    QCOMPARE(panels, 4 + 2 + 24 + 1 + 1 + 2);
}

void TestVtxForm::imagesNamedByTheFormLoad()
{
    const QString ui = UiText();
    QVERIFY(!ui.isEmpty());
    QSet<QString> paths;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral(":/Tarnwick/Resources/[A-Za-z0-9_.]+")).globalMatch(ui);
    while (it.hasNext())
        paths.insert(it.next().captured());
    QCOMPARE(paths.size(), 7);

    QStringList failed;
    for (const QString &path : qAsConst(paths)) {
        if (QImage(path).isNull())
            failed.append(path);
    }
    QCOMPARE(failed, QStringList());
}

void TestVtxForm::icons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("size");

    QTest::newRow("chase") << "chaseButton" << "Chase.png" << QSize(21, 21);
    QTest::newRow("all off") << "allOffButton" << "FadersOff.png" << QSize(21, 21);
    QTest::newRow("all on") << "allOnButton" << "FadersOn.png" << QSize(20, 22);
    QTest::newRow("override") << "overrideButton" << "Show.png" << QSize(9, 9);
    for (const char *row : {"top", "bottom"}) {
        QTest::addRow("%s chase all", row) << QString(row) + "ChaseAllButton" << "Checked.png" << QSize(12, 12);
        QTest::addRow("%s chase none", row) << QString(row) + "ChaseNoneButton" << "Unchecked.png"
                                            << QSize(12, 12);
    }
}

void TestVtxForm::icons()
{
    QFETCH(QString, button);
    QFETCH(QString, image);
    QFETCH(QSize, size);

    VtxForm form;
    auto *b = form.Find<QPushButton>(button);
    QVERIFY(b);
    QCOMPARE(b->iconSize(), size);
    QVERIFY(!b->icon().isNull());
    // Drawn at the size it is shown at, so nothing is scaled. Pixmaps hold
    // premultiplied pixels, so both sides are compared premultiplied.
    const QImage picture(QStringLiteral(":/Tarnwick/Resources/") + image);
    QCOMPARE(picture.size(), size);
    QVERIFY(picture.hasAlphaChannel());
    QCOMPARE(b->icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

BRENNICK_GUI_TEST_MAIN(TestVtxForm)
#include "tst_vtxform.moc"
