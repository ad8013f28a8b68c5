// The curve-tweak arc: a straight diagonal at 0, a quarter circle about
// (0, 1) at 255, drawn into the label's pixmap in the theme's colour.

#include <QLabel>
#include <QPixmap>
#include <QtTest>

#include <memory>

#include "arcpaintwidget.h"
#include "guitestmain.h"
#include "stylebuilder.h"

namespace {

// Alpha of a pixel of the label's pixmap.
int AlphaAt(const QLabel &label, int x, int y)
{
    return label.pixmap(Qt::ReturnByValue).toImage().pixelColor(x, y).alpha();
}

} // namespace

class TestArcPaintWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paintsIntoTheLabel_data();
    void paintsIntoTheLabel();
    void endsStayOnTheSquare_data();
    void endsStayOnTheSquare();
    void themeColour_data();
    void themeColour();

private:
    std::unique_ptr<WarningGuard> warnings;
    bool night = false;
    StyleBuilder styles{&night};
    std::unique_ptr<QWidget> window;
    QLabel *label = nullptr;
    ArcPaintWidget *arc = nullptr;
};

void TestArcPaintWidget::init()
{
    warnings = std::make_unique<WarningGuard>();
    night = false;
    window = std::make_unique<QWidget>();
    label = new QLabel(window.get());
    QPixmap blank(25, 25);
    blank.fill(Qt::transparent);
    label->setPixmap(blank);
    arc = new ArcPaintWidget(styles, window.get());
    arc->SetLabel(label);
}

void TestArcPaintWidget::cleanup()
{
    window.reset();
    const QStringList messages = warnings->Messages();
    warnings.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestArcPaintWidget::paintsIntoTheLabel_data()
{
    QTest::addColumn<int>("tweak");
    QTest::addColumn<QPoint>("drawn");
    QTest::addColumn<QPoint>("empty");

    // 0: the diagonal through the middle; the corners off it stay clear.
    QTest::newRow("0, middle of the diagonal") << 0 << QPoint(12, 12) << QPoint(3, 3);
    QTest::newRow("0, far corner clear") << 0 << QPoint(6, 18) << QPoint(21, 21);
    // 255: radius 24 about (0, 1); its 45-degree point lies at (17, 18) and
    // the diagonal's middle is well inside the circle.
    QTest::newRow("255, quarter circle") << 255 << QPoint(17, 18) << QPoint(12, 12);
    QTest::newRow("255, below the top end") << 255 << QPoint(23, 6) << QPoint(18, 4);
}

void TestArcPaintWidget::paintsIntoTheLabel()
{
    QFETCH(int, tweak);
    QFETCH(QPoint, drawn);
    QFETCH(QPoint, empty);

    arc->SetTweak(255 - tweak); // a different drawing first: the pixmap is cleared each time
    arc->SetTweak(tweak);
    QCOMPARE(arc->Tweak(), tweak);
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(25, 25));
    QVERIFY2(AlphaAt(*label, drawn.x(), drawn.y()) > 100, "the line passes here");
    QCOMPARE(AlphaAt(*label, empty.x(), empty.y()), 0);
}

void TestArcPaintWidget::endsStayOnTheSquare_data()
{
    QTest::addColumn<int>("tweak");
    for (int tweak : {0, 1, 64, 128, 200, 254})
        QTest::newRow(qPrintable(QString::number(tweak))) << tweak;
}

// Whatever the bend, the line runs from the bottom-left corner to the
// top-right one, and bends away from the top-left corner.
void TestArcPaintWidget::endsStayOnTheSquare()
{
    QFETCH(int, tweak);
    arc->SetTweak(tweak);
    QVERIFY(AlphaAt(*label, 2, 23) > 0);
    QVERIFY(AlphaAt(*label, 23, 2) > 0);
    QCOMPARE(AlphaAt(*label, 2, 2), 0);
}

void TestArcPaintWidget::themeColour_data()
{
    QTest::addColumn<bool>("nightTheme");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("day") << false << QColor(16, 16, 16);
    QTest::newRow("night") << true << QColor(239, 239, 239);
}

void TestArcPaintWidget::themeColour()
{
    QFETCH(bool, nightTheme);
    QFETCH(QColor, colour);
    night = nightTheme;
    arc->SetTweak(0);
    // (12, 12) lies on the line and is fully covered: the pen's colour at
    // alpha 192 (give or take the rounding of premultiplied pixels).
    const QColor drawn = label->pixmap(Qt::ReturnByValue).toImage().pixelColor(12, 12);
    QCOMPARE(drawn.alpha(), 192);
    QVERIFY2(qAbs(drawn.red() - colour.red()) <= 2 && qAbs(drawn.green() - colour.green()) <= 2
                 && qAbs(drawn.blue() - colour.blue()) <= 2,
             qPrintable(drawn.name()));
}

BRENNICK_GUI_TEST_MAIN(TestArcPaintWidget)
#include "tst_arcpaintwidget.moc"
