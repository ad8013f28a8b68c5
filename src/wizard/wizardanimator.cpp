#include "wizardanimator.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedWidget>

#include "iwizardanimationcallback.h"

WizardAnimator::WizardAnimator(int duration, IWizardAnimationCallback *owner)
    : durationMs(duration)
    , callback(owner)
{
}

WizardAnimator::~WizardAnimator()
{
    DeleteAnimations();
}

void WizardAnimator::DeleteAnimations()
{
    // The group owns the animations it holds; the others sit directly under
    // the stacked widget. Either may already be gone with the stacked widget.
    if (group)
        group->stop();
    for (const PageEntry &entry : qAsConst(pages)) {
        delete entry.out.data();
        delete entry.in.data();
    }
    delete group.data();
    pages.clear();
}

bool WizardAnimator::Init(QStackedWidget *newStack)
{
    if (!newStack || !callback)
        return false;

    DeleteAnimations();
    stack = newStack;

    // One group for every slide: its animations are taken out again before
    // the next slide, so it never deletes one that a later slide reuses.
    group = new QParallelAnimationGroup(stack);
    group->setObjectName(QStringLiteral("pageSlideGroup"));

    for (int i = 0; i < stack->count(); ++i) {
        QWidget *page = stack->widget(i);
        PageEntry entry;
        entry.page = page;
        entry.out = new QPropertyAnimation(page, "geometry", stack);
        entry.in = new QPropertyAnimation(page, "geometry", stack);
        entry.out->setObjectName(QStringLiteral("pageOutAnimation%1").arg(i));
        entry.in->setObjectName(QStringLiteral("pageInAnimation%1").arg(i));
        for (QPropertyAnimation *animation : {entry.out.data(), entry.in.data()}) {
            animation->setDuration(durationMs);
            animation->setEasingCurve(QEasingCurve::InOutQuad);
        }
        connect(entry.in, &QAbstractAnimation::finished, this, &WizardAnimator::OnAnimFinished);
        pages.append(entry);
    }
    return true;
}

void WizardAnimator::SlideTo(int newPage, int oldPage, bool towardsLeft)
{
    if (!stack || !group || newPage < 0 || newPage >= pages.size() || oldPage < 0
        || oldPage >= pages.size())
        return;
    if (newPage == oldPage) {
        JumpTo(newPage);
        return;
    }

    // A slide still running is dropped where it is; stopping short of its
    // end does not report it finished.
    group->stop();
    while (group->animationCount() > 0) {
        QAbstractAnimation *animation = group->takeAnimation(0);
        animation->setParent(stack);
    }

    const PageEntry &incoming = pages.at(newPage);
    const PageEntry &outgoing = pages.at(oldPage);

    const QRect r = outgoing.page->geometry();
    QRect s = r;
    s.moveLeft(towardsLeft ? r.x() + r.width() : r.x() - r.width());
    incoming.page->setGeometry(s);
    incoming.page->show();

    incoming.in->setStartValue(s);
    incoming.in->setEndValue(QRect(0, s.y(), s.width(), s.height()));
    outgoing.out->setStartValue(r);
    outgoing.out->setEndValue(QRect(towardsLeft ? -r.width() : r.width(), r.y(), r.width(), r.height()));

    group->addAnimation(incoming.in);
    group->addAnimation(outgoing.out);
    group->start();
}

void WizardAnimator::JumpTo(int page)
{
    if (!stack || page < 0 || page >= stack->count())
        return;
    if (group)
        group->stop(); // a slide still running would move the pages on
    const QRect full(0, 0, stack->width(), stack->height());
    for (int i = 0; i < stack->count(); ++i)
        stack->widget(i)->setGeometry(full);
    stack->setCurrentIndex(page);
    callback->OnWizardAnimationFinished();
}

bool WizardAnimator::IsSliding() const
{
    return group && group->state() == QAbstractAnimation::Running;
}

void WizardAnimator::OnAnimFinished()
{
    if (!stack)
        return;
    if (targetPage >= 0 && targetPage < stack->count())
        stack->setCurrentIndex(targetPage);
    callback->OnWizardAnimationFinished();
}
