// Steps of the start-up, the theme and the shutdown whose work belongs to
// parts of the window that are not built yet. Each stands in its place and
// does nothing until that part fills it in.

#include "tarnwick.h"


// Device pages: the page of the selected device's family, read from the
// device; false when the read failed.
bool Tarnwick::ShowDevicePage()
{
    return true;
}

// Shows: the offer to move the show entry along with a unit-number change.
void Tarnwick::OfferShowUpdateForUnitChange(int oldUnit, int newUnit)
{
    Q_UNUSED(oldUnit);
    Q_UNUSED(newUnit);
}

// Shows: the tooltip text that sums up a sub-show.
QString Tarnwick::ShowSummaryText(const DeviceStateCounts &counts) const
{
    Q_UNUSED(counts);
    return QString();
}


// Detection range: the range dialog.
void Tarnwick::OnDevDetectRangeButtonClicked()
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


// Provisioning: the pages for new devices. Until they exist the network
// goes straight on to the first sweep.
void Tarnwick::OpenProvisioningPages()
{
    StartFirstSweep();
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


