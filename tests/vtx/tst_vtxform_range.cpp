// The address range page of the virtual transmitter form: the 512 one-pixel
// level bars by their naming and placement rule, the tick labels over their
// bars, the Low and High sliders and the cover that hides the bars below Low.

#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSlider>

#include <memory>

#include "fonts.h"
#include "guitestmain.h"
#include "vtxformtest.h"

namespace {

QString BarName(int n)
{
    return QStringLiteral("progressBar%1").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

class TestVtxFormRange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pageChildrenInPaintOrder();
    void barNames();
    void bars_data();
    void bars();
    void barsFillTheDisplayInNumberOrder();
    void tickLabels_data();
    void tickLabels();
    void rangeSliders_data();
    void rangeSliders();
    void coverHidesBarsBelowLow_data();
    void coverHidesBarsBelowLow();
    void fullAndEmptyBars();
    void pageShowsWithoutWarnings();
    void cleanupTestCase();

private:
    std::unique_ptr<VtxForm> m_shared;
};

void TestVtxFormRange::initTestCase()
{
    RegisterFontSubstitutions();
    ApplyDialogFont();
    m_shared = std::make_unique<VtxForm>();
}

void TestVtxFormRange::cleanupTestCase()
{
    m_shared.reset();
}

void TestVtxFormRange::pageChildrenInPaintOrder()
{
    VtxForm form;
    QCOMPARE(ChildWidgetNames(form.ui.channelRangeTab),
             (QStringList{"dmxChanWidget", "levelDisplayWidget", "coverLabel", "overrideButton",
                          "overrideWidget"}));
    QCOMPARE(ChildWidgetNames(form.ui.dmxChanWidget),
             (QStringList{"lowChannelSlider", "lowChanLabel", "label_6", "highChannelSlider", "highChanLabel",
                          "label_7", "dmxChanLabel", "tickNameWidget"}));
    QCOMPARE(ChildWidgetNames(form.ui.overrideWidget),
             (QStringList{"overrideFader0", "overrideFader1", "overrideChanLabel"}));
    QCOMPARE(form.ui.overrideButton->text(), QStringLiteral("Enable Overrides"));
    QCOMPARE(form.ui.overrideChanLabel->text(), QStringLiteral("DMX ADDRESS"));
}

void TestVtxFormRange::barNames()
{
    VtxForm form;
    const QRegularExpression pattern(QStringLiteral("^progressBar\\d{3}$"));
    const QList<QProgressBar *> bars = form.window.findChildren<QProgressBar *>();
    QCOMPARE(bars.size(), 512);
    for (const QProgressBar *bar : bars) {
        QVERIFY2(pattern.match(bar->objectName()).hasMatch(), qPrintable(bar->objectName()));
        QCOMPARE(bar->parentWidget(), form.ui.levelDisplayWidget);
    }
    QVERIFY(form.Find("progressBar007"));
    QVERIFY(!form.Find("progressBar7"));
    QVERIFY(!form.Find("progressBar512"));
}

void TestVtxFormRange::bars_data()
{
    QTest::addColumn<int>("n");
    for (int n = 0; n < 512; ++n)
        QTest::addRow("%d", n) << n;
}

void TestVtxFormRange::bars()
{
    QFETCH(int, n);

    // One form for the 512 rows; they only read it.
    auto *bar = m_shared->Find<QProgressBar>(BarName(n));
    QVERIFY(bar);
    QCOMPARE(bar->geometry(), QRect(n, 20, 1, 256));
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 255);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QVERIFY(!bar->invertedAppearance()); // fills upwards
    QVERIFY(!bar->isTextVisible());
    QVERIFY(bar->styleSheet().isEmpty());
    QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
}

void TestVtxFormRange::barsFillTheDisplayInNumberOrder()
{
    VtxForm form;
    QWidget *display = form.ui.levelDisplayWidget;
    QCOMPARE(display->geometry(), QRect(77, 25, 512, 291));
    // Every column of the display holds exactly one bar, bar n in column n.
    for (int column = 0; column < display->width(); ++column) {
        QWidget *hit = display->childAt(column, 150);
        QVERIFY2(hit && hit->objectName() == BarName(column), qPrintable(QString::number(column)));
    }
    // Nothing above row 20 or below row 275.
    QVERIFY(!display->childAt(10, 19));
    QVERIFY(!display->childAt(10, 276));
}

void TestVtxFormRange::tickLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("text");

    // The first eight mark every 64th address, each over its bar.
    const char *const names[] = {"label_15", "label_13", "label_12", "label_14",
                                 "label_11", "label_17", "label_18", "label_19"};
    for (int i = 0; i < 8; ++i)
        QTest::newRow(names[i]) << names[i] << 64 * i << QString::number(64 * i + 1);
    // The last reads "512", one column right of the last bar.
    QTest::newRow("label_16") << "label_16" << 512 << "512";
}

void TestVtxFormRange::tickLabels()
{
    QFETCH(QString, name);
    QFETCH(int, bar);
    QFETCH(QString, text);

    VtxForm form;
    auto *label = form.Find<QLabel>(name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), form.ui.tickNameWidget);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->size(), QSize(27, 12));
    QCOMPARE(label->y(), 7);
    // Its centre column is the bar's column on the page.
    const int centre = label->mapTo(form.ui.channelRangeTab, QPoint(label->width() / 2, 0)).x();
    QCOMPARE(centre, form.ui.levelDisplayWidget->x() + bar);
}

void TestVtxFormRange::rangeSliders_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("tickPosition");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("labelText");

    QTest::newRow("low") << "lowChannelSlider" << 0 << int(QSlider::TicksBelow) << "lowChanLabel" << "1";
    QTest::newRow("high") << "highChannelSlider" << 511 << int(QSlider::TicksAbove) << "highChanLabel" << "512";
}

void TestVtxFormRange::rangeSliders()
{
    QFETCH(QString, slider);
    QFETCH(int, value);
    QFETCH(int, tickPosition);
    QFETCH(QString, label);
    QFETCH(QString, labelText);

    VtxForm form;
    auto *s = form.Find<QSlider>(slider);
    QVERIFY(s);
    QCOMPARE(s->value(), value);
    QCOMPARE(s->orientation(), Qt::Horizontal);
    QCOMPARE(int(s->tickPosition()), tickPosition);
    QCOMPARE(s->tickInterval(), 32);
    s->setValue(-1);
    QCOMPARE(s->value(), 0);
    s->setValue(512);
    QCOMPARE(s->value(), 511);
    // Five columns wider than the display on each side.
    const QRect onPage(s->mapTo(form.ui.channelRangeTab, QPoint(0, 0)), s->size());
    const QRect display = form.ui.levelDisplayWidget->geometry();
    QCOMPARE(onPage.left(), display.left() - 5);
    QCOMPARE(onPage.right(), display.right() + 5);

    auto *l = form.Find<QLabel>(label);
    QVERIFY(l);
    QCOMPARE(l->text(), labelText);
    QCOMPARE(l->alignment(), Qt::AlignCenter);
}

void TestVtxFormRange::coverHidesBarsBelowLow_data()
{
    QTest::addColumn<int>("low");
    QTest::newRow("initial") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("middle") << 300;
    QTest::newRow("last") << 511;
}

// The cover stands beside the display at the display's height and is drawn
// over it: widened to low + 5 it hides exactly the bars below low.
void TestVtxFormRange::coverHidesBarsBelowLow()
{
    QFETCH(int, low);

    VtxForm form;
    QLabel *cover = form.ui.coverLabel;
    QWidget *display = form.ui.levelDisplayWidget;
    QCOMPARE(cover->geometry(), QRect(display->x() - 5, display->y(), 5, display->height()));
    QVERIFY(cover->text().isEmpty());

    // Laid out as shown: a page has its size from the tab widget only then.
    QVERIFY(form.Show(display));
    cover->resize(low + 5, cover->height());
    QWidget *page = form.ui.channelRangeTab;
    const int y = display->y() + 150;
    if (low > 0)
        QCOMPARE(page->childAt(display->x() + low - 1, y), cover);
    QCOMPARE(page->childAt(display->x() + low, y)->objectName(), BarName(low));
}

void TestVtxFormRange::fullAndEmptyBars()
{
    VtxForm form;
    QVERIFY(form.Show(form.ui.levelDisplayWidget));
    form.ui.progressBar100->setValue(255);
    const QImage image = form.ui.levelDisplayWidget->grab().toImage();
    // Compared with its empty neighbour, the full bar differs at its top and
    // its bottom; two empty bars look the same all the way down.
    for (int row : {22, 150, 273}) {
        QVERIFY2(image.pixel(100, row) != image.pixel(101, row), qPrintable(QString::number(row)));
        QCOMPARE(image.pixel(101, row), image.pixel(102, row));
    }
}

void TestVtxFormRange::pageShowsWithoutWarnings()
{
    WarningGuard guard;
    {
        VtxForm form;
        QVERIFY(form.Show(form.ui.channelRangeTab));
        form.ui.dmxChanWidget->setEnabled(false); // the tick labels' disabled look
        QVERIFY(!form.window.grab().isNull());
    }
    QCOMPARE(guard.Messages(), QStringList());
}

BRENNICK_GUI_TEST_MAIN(TestVtxFormRange)
#include "tst_vtxform_range.moc"
