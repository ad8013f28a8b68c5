#pragma once

class ParameterWriter;
struct LinkTestAccess;

// The key to the link's device writes, its restart and its serial port. The
// parameter writer is the one door to the devices: it checks that every
// write goes to the device the user chose. Only it can make a key (and the
// test rig's LinkTestAccess, for the link's own tests and for test set-ups),
// and a key cannot be copied, so a write from anywhere else does not compile.
// The link names its friends only; it includes nothing of theirs.
class DeviceWriteKey
{
    friend class ParameterWriter;
    friend struct LinkTestAccess;

    // User-provided, not defaulted: a defaulted one would let `{}` make a
    // key by aggregate initialisation.
    DeviceWriteKey() {}

public:
    DeviceWriteKey(const DeviceWriteKey &) = delete;
    DeviceWriteKey &operator=(const DeviceWriteKey &) = delete;
};
