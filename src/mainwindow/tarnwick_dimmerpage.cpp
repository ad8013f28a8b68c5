// The dimmer page: reading the selected dimmer into it, and the Tintsync
// colours the settings record keeps per dimmer serial number.

#include <algorithm>

#include "dimmercolourstyles.h"
#include "tarnwick.h"

namespace {

// The preset list of a model's channel count (const or not, as the record).
template <typename Config>
auto &PresetsOf(Config &config, int deviceType)
{
    // The output count alone picks the list: 6 and 4 have their own lists, and every other count,
    // including two or an unknown type, falls to the two-channel list.
    switch (DimmerKey{QString(), deviceType}.Outputs()) {
    case 6: return config.lumbra6Presets;
    case 4: return config.lumbra4Presets;
    default: return config.lumbra2Presets;
    }
}

} // namespace

bool Tarnwick::ShowDimmerPage()
{
    const int type = SelectedDeviceType();
    // Called for its effect: the record for this serial is checked, and replaced or added with the
    // defaults, before the page reads its colours.
    CheckTintsyncFaders(selectedSerial, DimmerPresets(type), DefaultDimmerColours(type));
    return lumbraPage.ShowDevice(quint8(selectedUnit), selectedVersion, type, DimmerKey{selectedSerial, type});
}

// The channel map in the order of the settings' flag.
void Tarnwick::RedrawChannelMap()
{
    lumbraPage.UpdateChannelMap();
}

QVector<DimmerPreset> &Tarnwick::DimmerPresets(int deviceType)
{
    return PresetsOf(configData, deviceType);
}

const QVector<DimmerPreset> &Tarnwick::DimmerPresets(int deviceType) const
{
    return PresetsOf(configData, deviceType);
}

const QVector<quint16> &Tarnwick::DefaultDimmerColours(int deviceType) const
{
    switch (DimmerKey{QString(), deviceType}.Outputs()) {
    case 6: return configData.lumbra6DefaultFaders;
    case 4: return configData.lumbra4DefaultFaders;
    default: return configData.lumbra2DefaultFaders;
    }
}

DimmerPreset Tarnwick::CheckTintsyncFaders(const QString &serial, QVector<DimmerPreset> &presets,
                                           const QVector<quint16> &defaults)
{
    // Only the first record with the serial is looked at; an empty fader list counts as valid, and
    // one colour at or above the style count makes the whole record invalid.
    for (int i = 0; i < presets.size(); ++i) {
        if (presets.at(i).serialNumber != serial)
            continue;
        bool valid = true;
        for (quint16 colour : presets.at(i).faders)
            valid = valid && colour < DimmerColourStyles::Count;
        if (valid)
            return presets.at(i);
        commMgr.Log(QStringLiteral("Wrn"),
                    QStringLiteral("Invalid Tintsync fader color detected for device with S/N = %1").arg(serial));
        // The bad record is dropped and the defaults are appended below, so that serial's record
        // moves to the end of the list.
        presets.remove(i);
        break;
    }
    const DimmerPreset preset{serial, defaults};
    presets.append(preset);
    return preset;
}

QVector<quint16> Tarnwick::DimmerColours(const DimmerKey &key) const
{
    for (const DimmerPreset &preset : DimmerPresets(key.deviceType)) {
        if (preset.serialNumber == key.serialNumber)
            return preset.faders;
    }
    // Unlike the other lookups, no record is stored when the serial has none.
    return DefaultDimmerColours(key.deviceType);
}

void Tarnwick::StoreDimmerColour(const DimmerKey &key, int index, quint16 colour)
{
    QVector<DimmerPreset> &presets = DimmerPresets(key.deviceType);
    auto preset = std::find_if(presets.begin(), presets.end(),
                               [&key](const DimmerPreset &p) { return p.serialNumber == key.serialNumber; });
    if (preset == presets.end()) {
        presets.append(DimmerPreset{key.serialNumber, DefaultDimmerColours(key.deviceType)});
        // The append may move the list's storage, so the iterator is set again to the new last
        // element.
        preset = presets.end() - 1;
    }
    // The record is created even when the index is out of range; such a write is dropped.
    if (index >= 0 && index < preset->faders.size())
        preset->faders[index] = colour;
}
