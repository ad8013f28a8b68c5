// Any bytes as a ".vtx" file: the parser must return with 24 faders in place,
// and the settings it leaves must write out and load again unchanged in size.
#include "configmanager.h"
#include "roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ConfigManager manager;
    CheckRoundTrip<VirtualTxConfig>(
        data, size,
        [](QXmlStreamReader &reader, VirtualTxConfig &vtx) { return manager.ParseVtx(reader, vtx); },
        [](QXmlStreamWriter &writer, const VirtualTxConfig &vtx) { manager.WriteVtx(writer, vtx); },
        [](const VirtualTxConfig &vtx) { return vtx.faders.size() == VirtualTxConfig::FaderCount; });
    return 0;
}
