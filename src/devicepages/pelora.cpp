#include "pelora.h"

Pelora::Pelora(DevicePageHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

void Pelora::Initialise()
{
}
