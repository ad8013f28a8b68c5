// Styles and themes: forwards to the style builders and the theme applier.

#include "tarnwick.h"

#include <QApplication>
#include <QTimer>

namespace {

constexpr int PollIntervalMs = 245;

} // namespace

void Tarnwick::SwapThemeColours(QString &sheet)
{
    StyleBuilder::SwapThemeColours(sheet);
}

void Tarnwick::InvertRgbColours(QString &sheet)
{
    StyleBuilder::InvertRgbColours(sheet);
}

void Tarnwick::InvertRgbaColours(QString &sheet, bool invert)
{
    StyleBuilder::InvertRgbaColours(sheet, invert);
}

int Tarnwick::StepCurve(int value)
{
    return StyleBuilder::StepCurve(value);
}

void Tarnwick::ApplyThemeMode(QString &sheet, int mode) const
{
    styles.ApplyThemeMode(sheet, mode);
}

void Tarnwick::ApplyThemeToWidgets(const QList<QWidget *> &swapList, const QList<QWidget *> &alphaList,
                                   int mode) const
{
    styles.ApplyThemeToWidgets(swapList, alphaList, mode);
}

QIcon Tarnwick::ThemedIcon(const QString &resource, bool mirror) const
{
    return themeApplier.ThemedIcon(resource, mirror);
}

QPixmap Tarnwick::ThemedPixmap(const QString &resource, bool mirror) const
{
    return themeApplier.ThemedPixmap(resource, mirror);
}

void Tarnwick::ApplyTheme()
{
    themeApplier.ApplyTheme();
}

// The form carries the day look already; only the window's own sheet is
// missing from it.
void Tarnwick::ApplyStartUpTheme()
{
    SetUpThemeApplier();
    if (configData.useNightTheme)
        ApplyTheme();
    else
        themeApplier.ApplyMainWindowStyleSheet();
}

void Tarnwick::SetUpThemeApplier()
{
    ThemeApplier::Hooks hooks;
    // The unit-0 entry is selected while its button is checked.
    hooks.selectedDeviceUnknown = [this] {
        const bool selected = selectedUnit != 0 || deviceEntries[0].button->isChecked();
        return selected && SelectedDeviceType() == 0;
    };
    hooks.rebuildDeviceList = [this] {
        // The poll timer pauses while the list is rebuilt, and runs again
        // only if it was running: a poll stopped after a failed
        // reconfiguration stays stopped.
        const bool polling = pollTimer && pollTimer->isActive();
        const int interval = polling ? pollTimer->interval() : 0;
        if (pollTimer)
            pollTimer->stop();
        RebuildDeviceList();
        if (polling)
            pollTimer->start(interval);
    };
    hooks.updateDeviceListHeader = [this] { UpdateDeviceListHeader(headerSystemIds, headerShowName); };
    hooks.restyleDeviceListEntries = [this] {
        for (int unit = 1; unit < DeviceCount; ++unit)
            deviceEntries[unit].ApplyThemeStyle();
    };
    hooks.restyleVirtualTx = [this] {
        if (virtualTx.isVisible())
            virtualTx.SetTheme();
    };
    themeApplier.SetHooks(hooks);
}

void Tarnwick::OnThemeButtonClicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    progressDialog.SetMessage(QStringLiteral("Preparing the new display theme ..."), QString());
    progressDialog.show();
    // The box is painted before the long restyling starts.
    themeToggleTimer->start(1);
}

void Tarnwick::FinishThemeToggle()
{
    configData.useNightTheme = !configData.useNightTheme;
    ApplyTheme();
    progressDialog.close();
    QApplication::restoreOverrideCursor();
}
