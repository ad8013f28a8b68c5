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

// Shows: loads the recent show quietly; false when it did not load.
bool Tarnwick::LoadRecentShow()
{
    return false;
}

// Shows: a dongle type without a show radio type has no shows.
void Tarnwick::ShowShowsUnavailable()
{
    ui.showButtonBarWidget->setEnabled(false);
}

// Provisioning: the pages for new devices. Until they exist the network
// goes straight on to the first sweep.
void Tarnwick::OpenProvisioningPages()
{
    StartFirstSweep();
}

// Device list: whether the unit has a detected entry.
bool Tarnwick::IsListed(int unit) const
{
    Q_UNUSED(unit);
    return false;
}

// Device list: a listed unit missed its probe; true keeps the sweep on it.
bool Tarnwick::OnListedUnitMissed(int unit)
{
    Q_UNUSED(unit);
    return false;
}

// Device list: a device answered its probe (or went away).
void Tarnwick::RegisterDetectedDevice(int unit, bool present)
{
    Q_UNUSED(unit);
    Q_UNUSED(present);
}

// Sensor gauges: polls the selected device's gauges; true when it ran.
bool Tarnwick::PollSelectedDeviceGauges(int unit)
{
    Q_UNUSED(unit);
    return false;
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
