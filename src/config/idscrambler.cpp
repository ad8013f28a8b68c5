#include "idscrambler.h"

namespace {
// Starting key of the private-ID file scrambling: K0 for the first byte of
// each pair, K1 for the second.
constexpr quint8 StartKey0 = 0xB7;
constexpr quint8 StartKey1 = 0x2E;
} // namespace

QByteArray IdScrambler::Apply(const QByteArray &pairs)
{
    QByteArray out;
    const int pairBytes = pairs.size() & ~1;
    out.reserve(pairBytes);
    quint8 k0 = StartKey0;
    quint8 k1 = StartKey1;
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        out.append(char(quint8(pairs[i]) ^ k0));
        out.append(char(quint8(pairs[i + 1]) ^ k1));
        k0 = quint8(~k0);
        k1 = quint8(~k1);
    }
    return out;
}
