#include "gatra.h"

Gatra::Gatra(DevicePageHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

void Gatra::Initialise()
{
}
