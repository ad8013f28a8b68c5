// Any bytes as a show file: the parser must return with only stored-show
// devices (unit 1-255, type 0-13), and the show it leaves must write out as a
// file that loads again.
#include "configmanager.h"
#include "roundtrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ConfigManager manager;
    CheckRoundTrip<ShowInfo>(
        data, size,
        [](QXmlStreamReader &reader, ShowInfo &show) { return manager.ParseShow(reader, show); },
        [](QXmlStreamWriter &writer, const ShowInfo &show) { manager.WriteShow(writer, show); },
        [](const ShowInfo &show) {
            for (const SubShow &sub : show.subShows) {
                for (const ShowDevice &device : sub.devices) {
                    if (device.UnitNumber == 0 || device.ProductType < 0 || device.ProductType > 13)
                        return false;
                }
            }
            return true;
        });
    return 0;
}
