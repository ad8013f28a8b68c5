// The pixel driver's page and the user's replication plans it keeps in the
// settings record.

#include "tarnwick.h"

bool Tarnwick::ShowPixelDriverPage()
{
    return peloraPage.Populate(quint8(selectedUnit), selectedVersion);
}

QVector<PixPlan> &Tarnwick::PixelPlans()
{
    return configData.pixPlans;
}
