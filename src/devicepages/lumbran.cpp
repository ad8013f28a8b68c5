#include "lumbran.h"

LumbraN::LumbraN(DevicePageHost *host, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
}

void LumbraN::Initialise()
{
}
