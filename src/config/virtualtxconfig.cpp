/*
 * Gives each default fader its board position and DMX address.
 */
#include "virtualtxconfig.h"

VirtualTxConfig::VirtualTxConfig()
    : faders(FaderCount)
{
    for (int i = 0; i < FaderCount; ++i) {
        faders[i].Index = quint8(i);
        faders[i].ChannelDMX = quint16(i + 1);
    }
}
