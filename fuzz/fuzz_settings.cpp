// Any bytes as a settings file: the parser must return, and whatever record
// it leaves must write out as a file that loads again.
#include "configmanager.h"
#include "roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ConfigManager manager;
    CheckRoundTrip<ConfigData>(
        data, size,
        [](QXmlStreamReader &reader, ConfigData &config) { return manager.ParseConfig(reader, config); },
        [](QXmlStreamWriter &writer, const ConfigData &config) { manager.WriteConfig(writer, config); },
        [](const ConfigData &config) {
            return config.radio.currentDongleType >= 0 && config.radio.currentDongleType < DongleTypeCount;
        });
    return 0;
}
