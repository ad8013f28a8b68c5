#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class IWizardAnimationCallback;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QStackedWidget;
class QWidget;

// Slides between the pages of a stacked widget: the new page comes in from
// one side while the old one leaves to the other, and the callback is told
// when the new page has arrived. The owner holds it as a member (no parent).
//
// Each page has one out- and one in-animation, made once by Init and reused
// by every slide through one group. They live under the stacked widget with
// the object names "pageSlideGroup", "pageOutAnimation<i>" and
// "pageInAnimation<i>", so that they can be found from the owner's widgets.
class WizardAnimator : public QObject
{
    Q_OBJECT
public:
    WizardAnimator(int durationMs, IWizardAnimationCallback *callback);
    ~WizardAnimator() override;

    // Makes the animations for every page. False, changing nothing, when the
    // stacked widget or the callback is null.
    bool Init(QStackedWidget *stack);

    // The page that becomes current when a slide ends; set before SlideTo.
    void SetTargetPage(int page) { targetPage = page; }
    int TargetPage() const { return targetPage; }

    // Slides newPage in beside oldPage: from the right when towardsLeft
    // (content moves leftwards), from the left otherwise. A slide started
    // while another runs takes over from where the pages are; sliding to the
    // old page itself jumps.
    void SlideTo(int newPage, int oldPage, bool towardsLeft);
    // Switches at once, ending a running slide; the callback runs before it
    // returns. Does nothing for a page the stacked widget does not have.
    void JumpTo(int page);
    bool IsSliding() const;
    int PageCount() const { return pages.size(); }

private slots:
    void OnAnimFinished();

private:
    struct PageEntry
    {
        QWidget *page = nullptr;
        QPointer<QPropertyAnimation> out;
        QPointer<QPropertyAnimation> in;
    };

    void DeleteAnimations();

    QPointer<QStackedWidget> stack;
    int durationMs = 0;
    IWizardAnimationCallback *callback = nullptr;
    QVector<PageEntry> pages;
    int targetPage = 0;
    QPointer<QParallelAnimationGroup> group;
};
