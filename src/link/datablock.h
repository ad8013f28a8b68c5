#pragma once

#include <QByteArray>

// A run of consecutive registers: register baseAddress + i (modulo 256) holds
// data[i]. For a read the caller sizes `data` to the number of registers.
struct DataBlock
{
    quint8 baseAddress = 0;
    QByteArray data;
};
