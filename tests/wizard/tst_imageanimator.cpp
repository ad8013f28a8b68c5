// The frame-by-frame animator: which picture is on the label after each tick,
// when pictures are (re)loaded, and what Start and Stop do to label and timer.

#include "guitestmain.h"
#include "imageanimator.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Numbered pictures of one solid colour each, written to a folder whose path
// holds a ':' so that the animator takes the stem as it is.
class Frames
{
public:
    // Pictures f0.png up to f(count-1).png are written, each a 6 by 4 picture filled with
    // Colour(n).
    explicit Frames(int count)
        : m_dir(QDir::tempPath() + QStringLiteral("/frames:XXXXXX"))
    {
        for (int n = 0; n < count; ++n) {
            QImage image(6, 4, QImage::Format_ARGB32);
            image.fill(Colour(n));
            image.save(m_dir.filePath(QStringLiteral("f%1.png").arg(n)));
        }
    }
    // The animator appends the entry and the suffix to the stem, so entry "2" with ".png" names
    // f2.png.
    QString Stem() const { return m_dir.filePath(QStringLiteral("f")); }

    // For n = 2 the colour is (80, 195, 194), and inverted it is (175, 60, 61). All channels stay
    // within 0 to 255 for n from 0 to 6, the most these tests use.
    static QColor Colour(int n, bool inverted = false)
    {
        const QColor c(40 * n, 255 - 30 * n, (97 * n) % 256);
        return inverted ? QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()) : c;
    }

private:
    QTemporaryDir m_dir;
};

// The number of the picture on the label among count candidates, -1 if none.
int ShownPicture(const QLabel &label, int count, bool inverted = false)
{
    // Pixel (2, 2) lies inside the 6 by 4 picture. It is compared with each candidate colour, and
    // a null pixmap means nothing is shown.
    const QPixmap pixmap = label.pixmap(Qt::ReturnByValue);
    if (pixmap.isNull())
        return -1;
    const QColor shown = pixmap.toImage().pixelColor(2, 2);
    for (int n = 0; n < count; ++n) {
        if (shown == Frames::Colour(n, inverted))
            return n;
    }
    return -1;
}
} // namespace

class TestImageAnimator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playsTheFrameSequence_data();
    void playsTheFrameSequence();
    void stemWithoutColonIsAResourceName();
    void invertedPicturesLoadOncePerInversion();
    void stopHidesAndStartBeginsAgain();
    void emptyFrameListDoesNothing();
    void worksWithoutLabel();
    void entryNamingNoPictureIsSkipped();

private:
    // The guard is checked in cleanup only after m_parent has deleted the label, so teardown
    // warnings count.
    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<QWidget> m_parent;
    QLabel *m_label = nullptr;
};

void TestImageAnimator::init()
{
    m_guard = std::make_unique<WarningGuard>();
    m_parent = std::make_unique<QWidget>();
    m_label = new QLabel(m_parent.get());
    // The label starts hidden, so a visible label proves that Start showed it.
    m_label->hide();
}

void TestImageAnimator::cleanup()
{
    m_parent.reset();
    QCOMPARE(m_guard->Messages(), QStringList());
    m_guard.reset();
}

void TestImageAnimator::playsTheFrameSequence_data()
{
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<bool>("pingPong");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QList<int>>("shown"); // at Start, then after each tick

    // The wizard's three sequences.
    QTest::newRow("pointer, back and forth") << QStringList{"0", "1", "2", "3"} << true << 4
                                             << QList<int>{0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2};
    QTest::newRow("input/output LEDs, looping") << QStringList{"0", "1", "2", "3", "4", "5"} << false << 6
                                                << QList<int>{0, 1, 2, 3, 4, 5, 0, 1};
    // Only two pictures are named, so only two are loaded. Looping wraps from entry 4 back to
    // entry 0.
    QTest::newRow("other LEDs, repeated pictures") << QStringList{"0", "1", "0", "1", "1"} << false << 2
                                                   << QList<int>{0, 1, 0, 1, 1, 0, 1, 0};
    // Order of the entries, not of the pictures, is played.
    QTest::newRow("pictures out of order, back and forth") << QStringList{"2", "0", "1"} << true << 3
                                                           << QList<int>{2, 0, 1, 0, 2, 0, 1};
    // A single frame going back and forth stays on it.
    QTest::newRow("one frame, back and forth") << QStringList{"0"} << true << 1 << QList<int>{0, 0, 0, 0};
    QTest::newRow("two frames, back and forth") << QStringList{"0", "1"} << true << 2
                                                << QList<int>{0, 1, 0, 1, 0};
}

void TestImageAnimator::playsTheFrameSequence()
{
    QFETCH(QStringList, frames);
    QFETCH(bool, pingPong);
    QFETCH(int, pictures);
    QFETCH(QList<int>, shown);

    // The extra file lets ShownPicture recognise a picture the entries never name, if the animator
    // ever showed one.
    Frames files(pictures + 1); // one picture more than the entries name
    ImageAnimator animator;
    animator.Configure(m_label, files.Stem(), ".png", frames, 150, pingPong);
    QCOMPARE(animator.pixmaps.size(), pictures); // each distinct picture once

    animator.Start(false);
    QVERIFY(!m_label->isHidden());
    // The first expected picture must be on the label straight after Start, before any tick.
    QCOMPARE(ShownPicture(*m_label, pictures + 1), shown.first());
    for (int tick = 1; tick < shown.size(); ++tick) {
        animator.OnTimer();
        QCOMPARE(ShownPicture(*m_label, pictures + 1), shown.at(tick));
    }
}

// The wizard names its pictures by stem alone.
void TestImageAnimator::stemWithoutColonIsAResourceName()
{
    const QImage first(":/Tarnwick/Resources/otherDM0.png");
    const QImage second(":/Tarnwick/Resources/otherDM1.png");
    // The two resources must exist and differ, or the comparisons below would prove nothing.
    QVERIFY(!first.isNull() && first != second);

    ImageAnimator animator;
    animator.Configure(m_label, "otherDM", ".png", {"0", "1", "0", "1", "1"}, 200, false);
    animator.Start(false);
    // Both sides go through QPixmap, so they get the same format conversion before being compared.
    QCOMPARE(m_label->pixmap(Qt::ReturnByValue).toImage(), QPixmap::fromImage(first).toImage());
    animator.OnTimer();
    QCOMPARE(m_label->pixmap(Qt::ReturnByValue).toImage(), QPixmap::fromImage(second).toImage());
}

void TestImageAnimator::invertedPicturesLoadOncePerInversion()
{
    Frames files(4);
    ImageAnimator animator;
    animator.Configure(m_label, files.Stem(), ".png", {"0", "1", "2", "3"}, 150, true);

    animator.Start(false);
    // The cache key identifies the pixmap. An unchanged key after a second Start(false) shows the
    // pictures were not loaded again.
    const qint64 normalKey = m_label->pixmap(Qt::ReturnByValue).cacheKey();
    animator.Start(false);
    QCOMPARE(m_label->pixmap(Qt::ReturnByValue).cacheKey(), normalKey); // not reloaded

    animator.Start(true);
    // The first Start(true) loads the inverted set, so the key changes and the colours are
    // inverted.
    QVERIFY(m_label->pixmap(Qt::ReturnByValue).cacheKey() != normalKey);
    QCOMPARE(ShownPicture(*m_label, 4, true), 0);
    animator.OnTimer();
    QCOMPARE(ShownPicture(*m_label, 4, true), 1);
    const qint64 invertedKey = m_label->pixmap(Qt::ReturnByValue).cacheKey();
    animator.Start(true);
    animator.OnTimer();
    // The key for picture 1 recurs after another Start(true), so the inverted set was not loaded
    // again.
    QCOMPARE(m_label->pixmap(Qt::ReturnByValue).cacheKey(), invertedKey);

    animator.Start(false);
    QCOMPARE(ShownPicture(*m_label, 4), 0);

    // A new configuration loads the normal pictures again.
    animator.Start(true);
    // Reconfiguring while inverted must bring back the normal colours. The reversed order puts
    // picture 3 first.
    animator.Configure(m_label, files.Stem(), ".png", {"3", "2", "1", "0"}, 150, false);
    animator.Start(false);
    QCOMPARE(ShownPicture(*m_label, 4), 3);
}

void TestImageAnimator::stopHidesAndStartBeginsAgain()
{
    Frames files(6);
    ImageAnimator animator;
    animator.Configure(m_label, files.Stem(), ".png", {"0", "1", "2", "3", "4", "5"}, 90, false);
    // The timer is found by its object name and stays inactive until Start.
    auto *timer = animator.findChild<QTimer *>("imageAnimatorTimer");
    QVERIFY(timer);
    QVERIFY(!timer->isActive());

    animator.Start(false);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 90);
    animator.OnTimer();
    animator.OnTimer();
    // Two ticks from picture 0 reach picture 2.
    QCOMPARE(ShownPicture(*m_label, 6), 2);

    animator.Stop();
    QVERIFY(m_label->isHidden());
    QVERIFY(!timer->isActive());

    // Start after Stop begins again at the first entry, not where the animation stopped.
    animator.Start(false);
    QVERIFY(!m_label->isHidden());
    QVERIFY(timer->isActive());
    QCOMPARE(ShownPicture(*m_label, 6), 0);
    animator.OnTimer();
    QCOMPARE(ShownPicture(*m_label, 6), 1);
}

void TestImageAnimator::emptyFrameListDoesNothing()
{
    Frames files(2);
    ImageAnimator animator;
    animator.Configure(m_label, files.Stem(), ".png", {}, 150, true);
    // With no entries, Start leaves the label hidden and empty and does not start the timer, and a
    // tick changes nothing.
    animator.Start(false);
    animator.OnTimer();
    QVERIFY(m_label->isHidden());
    QVERIFY(m_label->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!animator.findChild<QTimer *>("imageAnimatorTimer")->isActive());
}

void TestImageAnimator::worksWithoutLabel()
{
    Frames files(4);
    ImageAnimator animator;
    // With a null label the timer still runs. Eight ticks cover more than one pass back and forth
    // over four frames.
    animator.Configure(nullptr, files.Stem(), ".png", {"0", "1", "2", "3"}, 150, true);
    animator.Start(true);
    for (int i = 0; i < 8; ++i)
        animator.OnTimer();
    QVERIFY(animator.findChild<QTimer *>("imageAnimatorTimer")->isActive());
    animator.Stop();
    QVERIFY(!animator.findChild<QTimer *>("imageAnimatorTimer")->isActive());
}

// Entries must be the picture numbers 0 .. k-1; one that is not keeps the
// picture before it on the label instead of reading past the pictures.
void TestImageAnimator::entryNamingNoPictureIsSkipped()
{
    Frames files(3);
    ImageAnimator animator;
    // "7" and "x" name no file among f0 to f2. With looping, the third tick wraps back to "1", so
    // picture 1 is expected after every step.
    animator.Configure(m_label, files.Stem(), ".png", {"1", "7", "x"}, 200, false);
    animator.Start(false);
    QCOMPARE(ShownPicture(*m_label, 3), 1);
    animator.OnTimer();
    QCOMPARE(ShownPicture(*m_label, 3), 1);
    animator.OnTimer();
    QCOMPARE(ShownPicture(*m_label, 3), 1);
    animator.OnTimer();
    QCOMPARE(ShownPicture(*m_label, 3), 1);
}

BRENNICK_GUI_TEST_MAIN(TestImageAnimator)
#include "tst_imageanimator.moc"
