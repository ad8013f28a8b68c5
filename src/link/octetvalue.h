#pragma once

#include <QtGlobal>

// One device configuration register: the argument of every single-register
// read and write. A read fills both from the reply.
struct OctetValue
{
    quint8 address = 0;
    quint8 value = 0;
};
