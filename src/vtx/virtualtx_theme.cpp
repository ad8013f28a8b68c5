// The window's day and night looks: style sheets, the themed icons of four
// buttons and the fader board's brushed-steel texture. Every call reads the
// main window's theme afresh and applies the whole set again.

#include "virtualtx.h"

#include <QBrush>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>

#include "formbuild.h"
#include "virtualtxhost.h"
#include "vtxthemesheets.h"

namespace {

const QString ResourceFolder = QStringLiteral(":/Tarnwick/Resources/");

} // namespace

void VirtualTx::SetTheme()
{
    ApplyThemeStyleSheets();

    ui.allOnButton->setIcon(mainWindow->ThemedIcon(ResourceFolder + QStringLiteral("FadersOn.png"), false));
    ui.allOffButton->setIcon(mainWindow->ThemedIcon(ResourceFolder + QStringLiteral("FadersOff.png"), false));
    ui.chaseButton->setIcon(mainWindow->ThemedIcon(ResourceFolder + QStringLiteral("Chase.png"), false));
    // Same state, the icon of the new theme.
    SetOverrideButtonState(OverridesEnabled());

    ui.faderBoardTab->setAutoFillBackground(true);
    QPalette palette;
    palette.setBrush(QPalette::Window,
                     QBrush(mainWindow->ThemedPixmap(ResourceFolder + QStringLiteral("BrushedSteel.png"), true)));
    ui.faderBoardTab->setPalette(palette);
}

void VirtualTx::ApplyThemeStyleSheets()
{
    const bool night = mainWindow->IsNightTheme();
    // Equal sheets are not set again: each would restyle all that is under
    // its widget, the hidden tab too.
    SetStyleSheetIfChanged(this, VtxThemeSheets::DialogSheet(night));
    for (const auto &entry : VtxThemeSheets::WidgetSheets(night)) {
        if (QWidget *widget = findChild<QWidget *>(entry.first))
            SetStyleSheetIfChanged(widget, entry.second);
    }
    for (int i = 0; i < rangeBars.size(); ++i)
        SetStyleSheetIfChanged(rangeBars[i].bar, VtxThemeSheets::BarSheet(i, night));
}
