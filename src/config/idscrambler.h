#pragma once

#include <QByteArray>

// The byte-pair scrambling of private-ID files. XOR with a two-byte key that
// is complemented after every pair, so the same call scrambles and
// descrambles. A last odd byte is not part of the payload and is dropped.
namespace IdScrambler {

QByteArray Apply(const QByteArray &pairs);

} // namespace IdScrambler
