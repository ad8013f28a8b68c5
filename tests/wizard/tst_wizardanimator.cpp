// The page-slide animator: where the pages are during and after a slide,
// when the callback runs, and that the animations it reuses survive every
// slide (a slide started over another one, many slides in a row).

#include "checked.h"
#include "guitestmain.h"
#include "iwizardanimationcallback.h"
#include "wizardanimator.h"

#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {
// Width and Height size the stack in init, so a page at rest is QRect(0, 0, 339, 27), and a new
// page starts a slide one full width (339) to one side; Duration is the slide time the group's
// totalDuration must equal.
constexpr int Width = 339;
constexpr int Height = 27;
constexpr int Duration = 750;

// Records each callback with the page that was current at that moment.
class Recorder : public IWizardAnimationCallback
{
public:
    // The stack may be null; each callback then records -1 instead of a page index.
    explicit Recorder(QStackedWidget *stack = nullptr) : m_stack(stack) {}
    void OnWizardAnimationFinished() override { currentAtCall.append(m_stack ? m_stack->currentIndex() : -1); }
    QList<int> currentAtCall;

private:
    QStackedWidget *m_stack;
};

// Finds the animator's group by object name among the stack's children; it is null when Init
// refused the stack or the animator has been destroyed, which several tests check.
QParallelAnimationGroup *Group(QStackedWidget *stack)
{
    return stack->findChild<QParallelAnimationGroup *>("pageSlideGroup");
}

// Setting the group's time to its total duration ends the slide at once, with no event loop; a
// failing QVERIFY here returns only from this helper.
void Finish(QStackedWidget *stack)
{
    QParallelAnimationGroup *group = Group(stack);
    QVERIFY(group);
    group->setCurrentTime(group->totalDuration());
}
} // namespace

class TestWizardAnimator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initRefusesWithoutStackOrCallback();
    void initOnEmptyStack();
    void initAgainReplacesTheAnimations();
    void jumpToShowsThePageAtOnce();
    void slideMovesBothPages_data();
    void slideMovesBothPages();
    void targetPageWinsAtTheEnd();
    void slideStartedMidWayTakesOver();
    void manySlidesReuseTheirAnimations();
    void slideToTheSamePageFinishesAtOnce();
    void destroyedWhileSliding_data();
    void destroyedWhileSliding();

private:
    // Any message still held by the guard at cleanup fails the test.
    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<QStackedWidget> m_stack;
    std::unique_ptr<Recorder> m_recorder;
    std::unique_ptr<WizardAnimator> m_animator;

    QWidget *Page(int i) const { return m_stack->widget(i); }
    // The target is set before the slide starts because the page index at the end comes from the
    // target, as targetPageWinsAtTheEnd shows.
    void Slide(int to, int from, bool towardsLeft)
    {
        m_animator->SetTargetPage(to);
        m_animator->SlideTo(to, from, towardsLeft);
    }
};

void TestWizardAnimator::init()
{
    // The guard is made first so it is in place while the stack and animator are built.
    m_guard = std::make_unique<WarningGuard>();
    m_stack = std::make_unique<QStackedWidget>();
    m_stack->resize(Width, Height);
    for (int i = 0; i < 3; ++i)
        m_stack->addWidget(new QLabel(QString::number(i)));
    m_recorder = std::make_unique<Recorder>(m_stack.get());
    // The animator gets the recorder and the stack as raw pointers, so cleanup destroys it before
    // either of them.
    m_animator = std::make_unique<WizardAnimator>(Duration, m_recorder.get());
    QVERIFY(m_animator->Init(m_stack.get()));
    m_stack->show();
    // Waiting for the window to be exposed lets visibility and geometry checks see a shown stack.
    QVERIFY(QTest::qWaitForWindowExposed(m_stack.get()));
    // JumpTo reports at once; clearing the record afterwards means each test starts with no calls
    // recorded.
    m_animator->JumpTo(0);
    m_recorder->currentAtCall.clear();
}

void TestWizardAnimator::cleanup()
{
    // The animator goes first, while the stack and recorder it points to still exist; the recorder
    // goes last.
    m_animator.reset();
    m_stack.reset();
    m_recorder.reset();
    QCOMPARE(m_guard->Messages(), QStringList());
    m_guard.reset();
}

// A refused Init keeps the pages from the earlier Init (still 3). A null callback is refused
// before anything is added to the stack, so no group appears there.
void TestWizardAnimator::initRefusesWithoutStackOrCallback()
{
    QCOMPARE(m_animator->PageCount(), 3);
    QVERIFY(!m_animator->Init(nullptr));
    QCOMPARE(m_animator->PageCount(), 3);

    QStackedWidget other;
    other.addWidget(new QWidget);
    WizardAnimator withoutCallback(Duration, nullptr);
    QVERIFY(!withoutCallback.Init(&other));
    QCOMPARE(withoutCallback.PageCount(), 0);
    QVERIFY(!Group(&other));
}

// An empty stack is accepted, and JumpTo(0) is then out of range, so nothing is reported.
void TestWizardAnimator::initOnEmptyStack()
{
    QStackedWidget empty;
    Recorder recorder(&empty);
    WizardAnimator animator(Duration, &recorder);
    QVERIFY(animator.Init(&empty));
    QCOMPARE(animator.PageCount(), 0);
    animator.JumpTo(0);
    QVERIFY(recorder.currentAtCall.isEmpty());
}

// Init again halfway through a slide must leave the stack with the same child count and a single
// group. The expected {0, 2} has no entry for the interrupted first slide.
void TestWizardAnimator::initAgainReplacesTheAnimations()
{
    Slide(1, 0, false);
    Group(m_stack.get())->setCurrentTime(Duration / 2);
    const int objects = m_stack->findChildren<QObject *>().size();
    QVERIFY(m_animator->Init(m_stack.get()));
    QCOMPARE(m_stack->findChildren<QObject *>().size(), objects);
    QCOMPARE(m_stack->findChildren<QParallelAnimationGroup *>().size(), 1);
    m_animator->JumpTo(0);
    Slide(2, 0, true);
    CHECKED(Finish(m_stack.get()));
    QCOMPARE(m_recorder->currentAtCall, (QList<int>{0, 2}));
    QCOMPARE(Page(2)->geometry(), QRect(0, 0, Width, Height));
}

void TestWizardAnimator::jumpToShowsThePageAtOnce()
{
    // Page 1 is moved out of place first, so the loop shows that JumpTo resets every page, not
    // only the one shown.
    Page(1)->setGeometry(50, 3, 10, 10);
    m_animator->JumpTo(2);
    QCOMPARE(m_recorder->currentAtCall, QList<int>{2}); // before JumpTo returned
    QCOMPARE(m_stack->currentIndex(), 2);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Page(i)->geometry(), QRect(0, 0, Width, Height));

    // 3 and -1 fall outside 0..2 and are ignored: nothing is recorded and the index stays at 2.
    m_animator->JumpTo(3);
    m_animator->JumpTo(-1);
    QCOMPARE(m_recorder->currentAtCall, QList<int>{2});
    QCOMPARE(m_stack->currentIndex(), 2);
}

void TestWizardAnimator::slideMovesBothPages_data()
{
    QTest::addColumn<bool>("towardsLeft");
    QTest::addColumn<int>("newStartX");
    QTest::addColumn<int>("oldEndX");
    // Towards the right, the new page starts at -339 and the old page ends at +339; towards the
    // left, the signs swap.
    QTest::newRow("towards right: new page from the left") << false << -Width << Width;
    QTest::newRow("towards left: new page from the right") << true << Width << -Width;
}

void TestWizardAnimator::slideMovesBothPages()
{
    QFETCH(bool, towardsLeft);
    QFETCH(int, newStartX);
    QFETCH(int, oldEndX);

    Slide(1, 0, towardsLeft);
    QVERIFY(m_animator->IsSliding());
    QCOMPARE(Page(1)->geometry(), QRect(newStartX, 0, Width, Height));
    QVERIFY(Page(0)->isVisible());
    QVERIFY(Page(1)->isVisible());
    QCOMPARE(m_stack->currentIndex(), 0); // changes only when the slide ends

    QParallelAnimationGroup *group = Group(m_stack.get());
    QVERIFY(group);
    QCOMPARE(group->totalDuration(), Duration);
    // With Width 339 the expected half-way x values are the integer halves 169 and -169.
    group->setCurrentTime(Duration / 2);
    // Half-way (eased) both pages have moved half a width, side by side.
    QCOMPARE(Page(0)->x(), oldEndX / 2);
    QCOMPARE(Page(1)->x(), newStartX / 2);
    QCOMPARE(Page(0)->y(), 0);
    QVERIFY(m_recorder->currentAtCall.isEmpty());

    group->setCurrentTime(Duration);
    QCOMPARE(Page(1)->geometry(), QRect(0, 0, Width, Height));
    QCOMPARE(Page(0)->geometry(), QRect(oldEndX, 0, Width, Height));
    QCOMPARE(m_recorder->currentAtCall, QList<int>{1});
    QCOMPARE(m_stack->currentIndex(), 1);
    QVERIFY(!m_animator->IsSliding());
}

void TestWizardAnimator::targetPageWinsAtTheEnd()
{
    // An index set on the stack mid-slide is overwritten when the slide ends with the target page.
    Slide(1, 0, false);
    m_stack->setCurrentIndex(2);
    CHECKED(Finish(m_stack.get()));
    QCOMPARE(m_recorder->currentAtCall, QList<int>{1});
    QCOMPARE(m_stack->currentIndex(), 1);
}

// The second slide moves the animations of the first into its own run; the
// first is never reported and nothing it used is gone.
void TestWizardAnimator::slideStartedMidWayTakesOver()
{
    // Six property animations exist after Init, before any slide. A QPointer turns null if its
    // animation is deleted, so the later loops detect any deletion.
    const QList<QPropertyAnimation *> animations = m_stack->findChildren<QPropertyAnimation *>();
    QCOMPARE(animations.size(), 6);
    QList<QPointer<QPropertyAnimation>> watched;
    for (QPropertyAnimation *animation : animations)
        watched.append(animation);

    Slide(1, 0, false);
    // At a third of the way, page 1 is still off place, so the reverse slide must start page 0 one
    // width to the right of wherever page 1 is now.
    Group(m_stack.get())->setCurrentTime(Duration / 3);
    const QRect from = Page(1)->geometry();
    Slide(0, 1, true); // back again from where page 1 is now
    QCOMPARE(Page(0)->geometry(), from.translated(from.width(), 0));
    QVERIFY(m_recorder->currentAtCall.isEmpty());
    CHECKED(Finish(m_stack.get()));

    QCOMPARE(m_recorder->currentAtCall, QList<int>{0});
    QCOMPARE(m_stack->currentIndex(), 0);
    QCOMPARE(Page(0)->pos(), QPoint(0, 0));
    for (const auto &animation : watched)
        QVERIFY(animation);

    // Every page still slides, both ways.
    Slide(2, 0, false);
    CHECKED(Finish(m_stack.get()));
    Slide(0, 2, true);
    Group(m_stack.get())->setCurrentTime(Duration / 2);
    Slide(1, 0, true);
    CHECKED(Finish(m_stack.get()));
    // The entries are 0 (first reversal), 2, then 1; the slide from 2 to 0, cut off halfway, adds
    // nothing.
    QCOMPARE(m_recorder->currentAtCall, (QList<int>{0, 2, 1}));
    QCOMPARE(Page(1)->pos(), QPoint(0, 0));
    for (const auto &animation : watched)
        QVERIFY(animation);
}

void TestWizardAnimator::manySlidesReuseTheirAnimations()
{
    Slide(1, 0, false);
    CHECKED(Finish(m_stack.get()));
    // The count is taken after one full slide, so anything the first slide creates is already in
    // the baseline.
    const int objects = m_stack->findChildren<QObject *>().size();

    int current = 1;
    for (int i = 0; i < 40; ++i) {
        // The pages cycle 1, 2, 0, 1 and the direction alternates; every third slide is first
        // moved to a quarter of its time, then finished.
        const int next = (current + 1) % 3;
        Slide(next, current, i % 2 == 0);
        if (i % 3 == 0)
            Group(m_stack.get())->setCurrentTime(Duration / 4);
        CHECKED(Finish(m_stack.get()));
        current = next;
        QCOMPARE(m_stack->findChildren<QObject *>().size(), objects);
    }
    // 41 is the first slide plus the 40 in the loop, each reported once.
    QCOMPARE(m_recorder->currentAtCall.size(), 41);
    QCOMPARE(m_stack->currentIndex(), current);
}

void TestWizardAnimator::slideToTheSamePageFinishesAtOnce()
{
    // When the from and to pages are the same, the slide is reported at once and no animation
    // runs.
    Slide(0, 0, false);
    QCOMPARE(m_recorder->currentAtCall, QList<int>{0});
    QVERIFY(!m_animator->IsSliding());
    QCOMPARE(Page(0)->geometry(), QRect(0, 0, Width, Height));
}

void TestWizardAnimator::destroyedWhileSliding_data()
{
    QTest::addColumn<bool>("stackFirst");
    QTest::newRow("animator first") << false;
    QTest::newRow("stacked widget first") << true;
}

// In both destruction orders a half-done slide must never report, even after pending events run;
// if the stack survives, the group must be gone from it.
void TestWizardAnimator::destroyedWhileSliding()
{
    QFETCH(bool, stackFirst);
    Slide(1, 0, false);
    Group(m_stack.get())->setCurrentTime(Duration / 2);
    if (stackFirst)
        m_stack.reset();
    m_animator.reset();
    if (m_stack)
        QVERIFY(!Group(m_stack.get()));
    QCoreApplication::processEvents();
    QVERIFY(m_recorder->currentAtCall.isEmpty());
}

BRENNICK_GUI_TEST_MAIN(TestWizardAnimator)
#include "tst_wizardanimator.moc"
