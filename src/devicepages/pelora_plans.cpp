// The pixel-driver page: replication plans, the seven presets and the two
// user plans of the settings record, each carried out when the sprite lands.

#include "pelora.h"

#include <QComboBox>
#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMessageBox>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

#include "devicepagehost.h"
#include "planpreset.h"
#include "tarnwickform.h"

namespace {

// Runs the page's replication plans: seven presets from PlanPreset::Table and two user plans kept
// in the host's PixelPlans vector, padded to two entries. A click starts AnimatePage, which stores
// the action in pendingKind and pendingIndex and moves a fading sprite between a button and its
// home point. When the sprite lands, OnAnimFinished carries the action out: kind 0 applies a
// preset, kind 1 a user plan, and any other kind stores the boxes' current plan in a user slot.
// ApplyPlan writes sequence, keyframe length and group size to the current tab's output, where a 0
// length or size means the pixel type's maximum.
constexpr int AnimationMs = 632;
// Slots 0 and 1 of PixelPlans are the user plans; the vector is grown to this size before a slot
// is read or written.
constexpr int UserPlanCount = 2;

// A plan the page can show and apply: a hand-edited settings file may hold
// a sequence the device does not know.
bool IsUsable(const PixPlan &plan)
{
    // Unused slots, unknown sequence codes and zero lengths or sizes are rejected, so such a slot
    // shows as undefined and is never applied.
    return plan.used && plan.ChannelSequence < PlanPreset::SequenceNames().size() && plan.KeyframeLength != 0
           && plan.GroupSize != 0;
}

} // namespace

void Pelora::SetUpPlans()
{
    Ui_TarnwickClass &ui = m_host->Form();
    QLabel *sprite = ui.spriteLabel;
    // The sprite's rest position is kept as the home point that every animation starts from or
    // ends at.
    spriteHome = sprite->pos();
    // The effect is parented to the sprite, the animations to the group, and the group to this
    // page, so Qt deletes each with its parent.
    spriteOpacity = new QGraphicsOpacityEffect(sprite);
    spriteOpacity->setOpacity(0.4);
    sprite->setGraphicsEffect(spriteOpacity);
    sprite->hide();

    planAnimation = new QParallelAnimationGroup(this);
    planAnimation->setObjectName(QStringLiteral("planAnimation"));
    spritePosition = new QPropertyAnimation(sprite, "pos", planAnimation);
    spritePosition->setDuration(AnimationMs);
    spritePosition->setEasingCurve(QEasingCurve::OutSine);
    spriteFade = new QPropertyAnimation(spriteOpacity, "opacity", planAnimation);
    spriteFade->setDuration(AnimationMs);
    // The fade runs from 0.75 to 0.08 over the same AnimationMs as the move, so the sprite fades
    // as it lands.
    spriteFade->setStartValue(0.75);
    spriteFade->setEndValue(0.08);
    spriteFade->setEasingCurve(QEasingCurve::InQuad);
    planAnimation->addAnimation(spritePosition);
    planAnimation->addAnimation(spriteFade);
    // Qt emits finished only when the group runs to its end, not on stop(); stopping is how a plan
    // is dropped without being carried out.
    connect(planAnimation, &QParallelAnimationGroup::finished, this, &Pelora::OnAnimFinished);

    // A plan is carried out when the sprite lands. Once another device is
    // selected the page no longer stands for the device the plan was meant
    // for (and word writes go to the selected unit): the plan is dropped.
    connect(ui.deviceSpecificStackedWidget, &QStackedWidget::currentChanged, this, [this] {
        Ui_TarnwickClass &form = m_host->Form();
        QWidget *page = form.deviceSpecificStackedWidget->currentWidget();
        // Nothing to do when no animation runs, or when the newly shown page still holds the
        // sprite.
        if (planAnimation->state() == QAbstractAnimation::Stopped || (page && page->isAncestorOf(form.spriteLabel)))
            return;
        planAnimation->stop();
        form.spriteLabel->hide();
    });
}

void Pelora::FillIncDecCombo(QComboBox *combo)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    // Items follow sequence-code order, so a combo index is the code written to the device.
    for (int code = 0; code < PlanPreset::SequenceNames().size(); ++code)
        combo->addItem(QIcon(PlanPreset::SequenceIcons().at(code)), PlanPreset::SequenceNames().at(code));
}

QPushButton *Pelora::UserButton(int index) const
{
    // Any index other than 0 gives slot 1's button.
    return index == 0 ? m_host->Form().user0Button : m_host->Form().user1Button;
}

QPushButton *Pelora::UserSetButton(int index) const
{
    return index == 0 ? m_host->Form().user0SetButton : m_host->Form().user1SetButton;
}

QPushButton *Pelora::UserClearButton(int index) const
{
    return index == 0 ? m_host->Form().user0ClearButton : m_host->Form().user1ClearButton;
}

void Pelora::ShowUserPlans()
{
    QVector<PixPlan> &plans = m_host->PixelPlans();
    // Padding makes sure slots 0 and 1 exist before they are read.
    while (plans.size() < UserPlanCount)
        plans.append(PixPlan());
    for (int i = 0; i < UserPlanCount; ++i) {
        // An unusable slot is marked undefined, which also clears its used flag.
        if (IsUsable(plans[i]))
            ShowUserPlan(i, plans[i]);
        else
            MarkValueUndefined(i);
    }
}

void Pelora::ShowUserPlan(int index, const PixPlan &plan)
{
    if (index < 0 || index >= UserPlanCount)
        return;
    QVector<PixPlan> &plans = m_host->PixelPlans();
    while (plans.size() < UserPlanCount)
        plans.append(PixPlan());
    // The plan is stored in the slot and marked used, whether it came from the settings or from
    // ShownPlan.
    plans[index] = plan;
    plans[index].used = true;
    const QStringList &names = PlanPreset::SequenceNames();
    // An unknown sequence code shows as "?" on the button.
    const QString sequence = plan.ChannelSequence < names.size() ? names.at(plan.ChannelSequence) : QStringLiteral("?");
    // Example: sequence code 2, length 50 and group size 3 give "<name of code 2> | 50 | 3".
    UserButton(index)->setText(
        QStringLiteral("%1 | %2 | %3").arg(sequence).arg(plan.KeyframeLength).arg(plan.GroupSize));
    UserButton(index)->setEnabled(true);
    UserClearButton(index)->setEnabled(true);
}

void Pelora::MarkValueUndefined(int index)
{
    if (index < 0 || index >= UserPlanCount)
        return;
    QVector<PixPlan> &plans = m_host->PixelPlans();
    // Only the used flag is cleared: the slot's values stay, and a vector too short for the index
    // is not grown.
    if (index < plans.size())
        plans[index].used = false;
    UserButton(index)->setText(QStringLiteral("< undefined >"));
    UserButton(index)->setEnabled(false);
    UserClearButton(index)->setEnabled(false);
}

QPoint Pelora::ButtonPoint(QPushButton *button, int dx) const
{
    // The point is in the stacked widget's coordinates, shifted dx pixels right and 10 up; callers
    // pass 100 for presets and 42 for user buttons.
    const QPoint point = button->mapTo(m_host->Form().deviceSpecificStackedWidget, button->pos());
    return QPoint(point.x() + dx, point.y() - 10);
}

void Pelora::AnimatePage(QPoint start, QPoint end, int kind, int index)
{
    // Kind and index are stored before the start, since OnAnimFinished reads them when the sprite
    // lands.
    pendingKind = kind;
    pendingIndex = index;
    QLabel *sprite = m_host->Form().spriteLabel;
    sprite->move(start);
    sprite->show();
    sprite->raise();
    spritePosition->setStartValue(start);
    spritePosition->setEndValue(end);
    // Stopping a running animation first drops its pending action, because stop() does not emit
    // finished.
    planAnimation->stop();
    planAnimation->start();
}

void Pelora::OnAnimFinished()
{
    m_host->Form().spriteLabel->hide();
    switch (pendingKind) {
    case 0: {
        // Kind 0: pendingIndex is a preset number from OnPresetClicked, 0 to 6.
        const PlanPreset &preset = PlanPreset::Table().at(pendingIndex);
        ApplyPlan(preset.sequence, preset.keyframeLength, preset.groupSize);
        break;
    }
    case 1: {
        const QVector<PixPlan> &plans = m_host->PixelPlans();
        // The slot is checked again on landing, since it may have been cleared while the sprite
        // moved.
        if (pendingIndex < plans.size() && IsUsable(plans[pendingIndex])) {
            const PixPlan &plan = plans[pendingIndex];
            ApplyPlan(plan.ChannelSequence, plan.KeyframeLength, plan.GroupSize);
        }
        break;
    }
    default:
        // Any other kind (2, from OnUserSetClicked) stores what the boxes show when the sprite
        // lands, not when the button was clicked.
        ShowUserPlan(pendingIndex, ShownPlan());
        break;
    }
}

void Pelora::ApplyPlan(quint8 sequence, quint16 keyframeLength, quint16 groupSize)
{
    // The plan goes to the output of the current tab.
    PixelDriverBlock &block = CurrentBlock();
    if (sequence != block.sequence) {
        // The combo is set first so it shows the plan's sequence; WriteSequence then writes it and
        // puts the combo back on failure.
        ShowCombo(block.sequenceCombo, sequence);
        WriteSequence(block, sequence);
    }
    const ColourTypeEntry &type = ColourTypeOf(block.type);
    // A 0 in the plan means the type's maximum: with a maximum of 170, a preset length of 0
    // becomes 170.
    const int keyframe = keyframeLength != 0 ? keyframeLength : type.maxKeyframeLength;
    if (keyframe != block.keyframeLength) {
        // setValue clamps to the box's range, so a value above the type's maximum is written as
        // that maximum; the edited flag lets WriteKeyframeLength write it.
        block.keyframeSpin->setValue(keyframe);
        block.keyframeEdited = true;
        WriteKeyframeLength(block);
    }
    const int group = groupSize != 0 ? groupSize : type.maxGroupSize;
    if (group != block.groupSize) {
        block.groupSpin->setValue(group);
        block.groupEdited = true;
        WriteGroupSize(block);
    }
}

void Pelora::OnPresetClicked(int index)
{
    // Buttons follow PlanPreset::Table order, so one index picks both the start point and the
    // preset applied on landing.
    static QPushButton *Ui_TarnwickClass::*const buttons[] = {
        &Ui_TarnwickClass::unisonButton,      &Ui_TarnwickClass::normalButton,
        &Ui_TarnwickClass::reverseButton,     &Ui_TarnwickClass::marquee2Button,
        &Ui_TarnwickClass::marquee3Button,    &Ui_TarnwickClass::versatile30Button,
        &Ui_TarnwickClass::versatile60Button,
    };
    // The sprite flies from the preset button to the home point.
    AnimatePage(ButtonPoint(m_host->Form().*buttons[index], 100), spriteHome, 0, index);
}

void Pelora::OnUserPlanClicked(int index)
{
    // The warning about too-large values comes before the animation; the clamping itself happens
    // in ApplyPlan.
    CheckUserPlanLimits(index);
    AnimatePage(ButtonPoint(UserButton(index), 42), spriteHome, 1, index);
}

void Pelora::OnUserSetClicked(int index)
{
    // Taking the focus ends an edit in progress, which writes it first.
    UserSetButton(index)->setFocus();
    // A current index of -1 means the combo holds no known sequence.
    if (CurrentBlock().sequenceCombo->currentIndex() < 0) {
        m_host->ShowMessageBox(QStringLiteral("This output's Channel Sequence is not one that Brennick knows.\n\n"
                                              "Choose a Channel Sequence before storing these values as a "
                                              "User-Defined Plan."),
                               QMessageBox::Information, QMessageBox::Ok);
        return;
    }
    if (CheckDuplicatePlan(index))
        return;
    // The sprite flies the other way, from home to the user button, and kind 2 stores the plan on
    // landing.
    AnimatePage(spriteHome, ButtonPoint(UserButton(index), 42), 2, index);
}

// The plan the user sees in the current output's boxes. A device may hold
// a length or group size of 0, which its box shows as the box's minimum: the
// plan takes the box, since a stored plan must never hold a 0 (the settings
// file drops such a plan).
PixPlan Pelora::ShownPlan()
{
    const PixelDriverBlock &block = CurrentBlock();
    PixPlan plan;
    plan.used = true;
    // qMax turns a combo index of -1 into sequence 0.
    plan.ChannelSequence = quint8(qMax(0, block.sequenceCombo->currentIndex()));
    plan.KeyframeLength = quint16(block.keyframeSpin->value());
    plan.GroupSize = quint16(block.groupSpin->value());
    return plan;
}

void Pelora::CheckUserPlanLimits(int index)
{
    const QVector<PixPlan> &plans = m_host->PixelPlans();
    // A slot that does not exist yet has nothing to check.
    if (index >= plans.size())
        return;
    const PixPlan &plan = plans[index];
    const ColourTypeEntry &type = ColourTypeOf(CurrentBlock().type);
    // Checked against the current tab's type, whose maxima ApplyPlan will clamp to.
    const bool k = plan.KeyframeLength > type.maxKeyframeLength;
    const bool g = plan.GroupSize > type.maxGroupSize;
    if (!k && !g)
        return;
    // The wording follows the count: one value gives "a value that is", both give "values that
    // are".
    QString text = QStringLiteral("This User-Defined Plan contains ") + (k && g ? "values" : "a value")
                   + QStringLiteral(" that ") + (k && g ? "are" : "is") + QStringLiteral(" too large for\nthe active "
                                                                                   "Pixel Type.");
    if (k)
        text += QStringLiteral("\n\nThe Keyframe Length will be set to the maximum value of %1.")
                    .arg(type.maxKeyframeLength);
    if (g)
        text += QStringLiteral("\n\nThe Group Size will be set to the maximum value of %1.").arg(type.maxGroupSize);
    m_host->ShowMessageBox(text, QMessageBox::Information, QMessageBox::Ok);
}

bool Pelora::CheckDuplicatePlan(int index)
{
    const PixPlan shown = ShownPlan();
    for (const PlanPreset &preset : PlanPreset::Table()) {
        // Presets with a 0 length or size stand for the type's maximum and are never counted as
        // duplicates.
        if (preset.keyframeLength != 0 && preset.groupSize != 0 && preset.sequence == shown.ChannelSequence
            && preset.keyframeLength == shown.KeyframeLength && preset.groupSize == shown.GroupSize) {
            m_host->ShowMessageBox(
                QStringLiteral("One of the Replication Plan Presets is already configured for these values."),
                QMessageBox::Information, QMessageBox::Ok);
            return true;
        }
    }
    const QVector<PixPlan> &plans = m_host->PixelPlans();
    for (int i = 0; i < UserPlanCount && i < plans.size(); ++i) {
        const PixPlan &plan = plans[i];
        // The slot being set is skipped, so storing the same plan in its own slot again is
        // allowed; unusable slots are skipped too.
        if (i != index && IsUsable(plan) && plan.ChannelSequence == shown.ChannelSequence
            && plan.KeyframeLength == shown.KeyframeLength && plan.GroupSize == shown.GroupSize) {
            m_host->ShowMessageBox(QStringLiteral("One of the User-Defined Plans is already configured for these "
                                                  "values."),
                                   QMessageBox::Information, QMessageBox::Ok);
            return true;
        }
    }
    return false;
}

void Pelora::RefreshPlanButtons(int driver)
{
    Ui_TarnwickClass &ui = m_host->Form();
    // Any driver other than 0 is treated as B.
    const PixelDriverBlock &block = values.drivers[driver == 0 ? 0 : 1];
    const ColourTypeEntry &type = ColourTypeOf(block.type);
    const QVector<PlanPreset> &presets = PlanPreset::Table();
    // A preset value of 0 shows as the type's maximum: a group size of 0 with a maximum of 4 shows
    // "4".
    const auto orMaximum = [](int value, int maximum) { return QString::number(value != 0 ? value : maximum); };
    ui.unisonGrpLabel->setText(orMaximum(presets[0].groupSize, type.maxGroupSize));
    ui.normalLenLabel->setText(orMaximum(presets[1].keyframeLength, type.maxKeyframeLength));
    ui.reverseLenLabel->setText(orMaximum(presets[2].keyframeLength, type.maxKeyframeLength));
    // A type with no channels disables every preset button.
    ui.presetWidget->setEnabled(type.channels != 0);
}

// Preset buttons pass 0 to 6 in PlanPreset::Table order and user buttons their slot 0 or 1; the
// clear buttons only mark a slot undefined, with no animation.
void Pelora::OnUnisonButtonClicked() { OnPresetClicked(0); }
void Pelora::OnNormalButtonClicked() { OnPresetClicked(1); }
void Pelora::OnReverseButtonClicked() { OnPresetClicked(2); }
void Pelora::OnMarquee2ButtonClicked() { OnPresetClicked(3); }
void Pelora::OnMarquee3ButtonClicked() { OnPresetClicked(4); }
void Pelora::OnVersatile30ButtonClicked() { OnPresetClicked(5); }
void Pelora::OnVersatile60ButtonClicked() { OnPresetClicked(6); }
void Pelora::OnUser0ButtonClicked() { OnUserPlanClicked(0); }
void Pelora::OnUser0SetButtonClicked() { OnUserSetClicked(0); }
void Pelora::OnUser0ClearButtonClicked() { MarkValueUndefined(0); }
void Pelora::OnUser1ButtonClicked() { OnUserPlanClicked(1); }
void Pelora::OnUser1SetButtonClicked() { OnUserSetClicked(1); }
void Pelora::OnUser1ClearButtonClicked() { MarkValueUndefined(1); }
