// The override panel on the address range: its button switches the two
// override faders on and off and opens or closes the panel with a short
// size animation. What the enabled state does to the stream is the output's
// (RefreshActiveBlocks, SetChannelLevel).

#include "virtualtx.h"

#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QPushButton>

#include "virtualtxhost.h"

namespace {

constexpr int PanelAnimationMs = 90;

} // namespace

void VirtualTx::OnOverrideClicked()
{
    const bool enabled = OverridesEnabled();
    SetOverrideButtonState(!enabled);
    AnimateOverridePanel(!enabled);
    RefreshActiveBlocks();
}

void VirtualTx::SetOverrideButtonState(bool enabled)
{
    // Closed, the panel is only shrunk to nothing: its controls would still
    // take the focus (Tab, then F on a slider) and set levels unseen.
    ui.overrideWidget->setEnabled(enabled);
    // The text is the state: every reader compares it.
    ui.overrideButton->setText(enabled ? QStringLiteral("Disable Overrides") : QStringLiteral("Enable Overrides"));
    ui.overrideButton->setIcon(mainWindow->ThemedIcon(
        QStringLiteral(":/Tarnwick/Resources/") + (enabled ? QStringLiteral("Hide.png") : QStringLiteral("Show.png")),
        false));
}

void VirtualTx::AnimateOverridePanel(bool open)
{
    const int width = ui.overrideWidget->width();
    const QSize closed(width, 0);
    const QSize full(width, overridePanelHeight);
    overrideAnimation->stop();
    overrideAnimation->setStartValue(open ? closed : full);
    overrideAnimation->setEndValue(open ? full : closed);
    overrideAnimation->setDuration(PanelAnimationMs);
    overrideAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    overrideAnimation->start(QAbstractAnimation::KeepWhenStopped);
}
