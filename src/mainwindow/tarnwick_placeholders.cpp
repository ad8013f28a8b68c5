// Steps of the start-up, the theme and the shutdown whose work belongs to
// parts of the window that are not built yet. Each stands in its place and
// does nothing until that part fills it in.

#include "tarnwick.h"

// Device list: the selected entry's detected type.
int Tarnwick::SelectedDeviceType() const
{
    return 0;
}

// Device list: rebuilt in the sort order.
void Tarnwick::RebuildDeviceList()
{
}

// Device list: the sort buttons' marks and the list order.
void Tarnwick::UpdateSortButtons(int column)
{
    Q_UNUSED(column);
}

// Shows: a new, empty, unsaved show.
void Tarnwick::ResetShow()
{
}

// Shows: the detection range's labels.
void Tarnwick::UpdateRangeLabels()
{
}

// Shows: saves the current show; the bool contract stands already.
bool Tarnwick::OnSaveShowClicked()
{
    return true;
}

// Dimmer page: the channel map in the order of the settings' flag.
void Tarnwick::RedrawChannelMap()
{
}

// dongle reset: wired in by the dongle-scripts work (runs the reset script
// for the current dongle type; false when the dongle did not take it).
bool Tarnwick::ResetDongleDefaults()
{
    return false;
}

// Detection: the first sweep once the dongle is configured.
void Tarnwick::NetworkReady()
{
}

// Detection: the full layout once the window has grown.
void Tarnwick::OnAnimFinished()
{
}

// Help: the help pages copied out of the resources.
void Tarnwick::ExtractHelpFiles()
{
}

// Help: the hint beside the help button fades in and out once.
void Tarnwick::AnimateHelpHint()
{
}

void Tarnwick::OnHelpHintAnimFinished()
{
}
