// Steps of the window whose work belongs to parts not built yet: the
// settings in the widgets, the level boxes and formats, the board commands
// and the tab switch, the chase engine, the override panel and the themes.
// Each stands in its place and does nothing until its part fills it in.

#include "virtualtx.h"

// ---------------------------------------------------------------- settings

void VirtualTx::ApplySettings()
{
}

void VirtualTx::StoreSettings()
{
}

void VirtualTx::OnLoadButtonClicked()
{
}

void VirtualTx::OnSaveButtonClicked()
{
}

// ---------------------------------------------------------------- level boxes and formats

void VirtualTx::SetLevelFormat(int, int, const QString &, const QString &, bool)
{
}

void VirtualTx::SliderMoved(int)
{
}

void VirtualTx::LevelBoxEdited(int)
{
}

void VirtualTx::OnDecimalClicked(bool)
{
}

void VirtualTx::OnHexClicked(bool)
{
}

void VirtualTx::OnPercentClicked(bool)
{
}

// ---------------------------------------------------------------- board commands and tabs

void VirtualTx::FocusChanged(QWidget *, QWidget *)
{
}

void VirtualTx::OnVtxTabChanged(int)
{
}

void VirtualTx::OnLowChanSlider(int)
{
}

void VirtualTx::OnHighChanSlider(int)
{
}

void VirtualTx::OnTopIncDecSlider(int)
{
}

void VirtualTx::OnBottomIncDecSlider(int)
{
}

void VirtualTx::OnTopIncFillClicked()
{
}

void VirtualTx::OnTopDecFillClicked()
{
}

void VirtualTx::OnBottomIncFillClicked()
{
}

void VirtualTx::OnBottomDecFillClicked()
{
}

void VirtualTx::OnDefaultChannelButtonClicked()
{
}

void VirtualTx::OnAllOnButtonClicked()
{
}

void VirtualTx::OnAllOffButtonClicked()
{
}

// ---------------------------------------------------------------- chase

void VirtualTx::OnChaseButtonClicked()
{
}

void VirtualTx::ChaseStep()
{
}

void VirtualTx::OnChaseCheckBoxStateChanged(int)
{
}

void VirtualTx::OnChanRateSlider(int)
{
}

void VirtualTx::OnTopChaseAllClicked()
{
}

void VirtualTx::OnTopChaseNoneClicked()
{
}

void VirtualTx::OnBottomChaseAllClicked()
{
}

void VirtualTx::OnBottomChaseNoneClicked()
{
}

// ---------------------------------------------------------------- override panel

void VirtualTx::OnOverrideClicked()
{
}

void VirtualTx::SetOverrideButtonState(bool)
{
}

// ---------------------------------------------------------------- themes

void VirtualTx::SetTheme()
{
}
