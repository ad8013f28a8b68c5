/*
 * Keeps one simulated device's state as a flat register image built from named fields.
 * RebuildImage writes every field into a zeroed image, after which register reads and writes act
 * on the image alone. RefreshFieldsFromImage copies persisted registers back into their fields
 * before they are stored. UpdateIdentity derives the System ID and channel-mask texts from the
 * image, so those texts change only when it runs.
 */
#include "virtualdevice.h"

#include "channelmask.h"
#include "systemidvalue.h"

QByteArray VirtualDevice::NameBytes(const QString &name)
{
    QByteArray bytes = name.toUtf8();
    if (bytes.size() > NameLength) {
        // Cut before the character that does not fit whole: half a UTF-8
        // sequence would make the whole name unreadable.
        int cut = NameLength;
        // Byte N (N being NameLength) is the first byte dropped. If it is a continuation byte, its
        // character started earlier, so the cut moves back to that character's lead byte. Example:
        // a two-byte character at N-1 and N gives a cut of N-1.
        while (cut > 0 && (quint8(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    bytes.append(QByteArray(NameLength - bytes.size(), '\0'));
    return bytes;
}

QString VirtualDevice::TextUpToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero >= 0 ? bytes.left(zero) : bytes);
}

void VirtualDevice::AddField(const QString &name, bool persisted, quint8 offset,
                             const QByteArray &value)
{
    fields.append(VirtualDeviceField{name, persisted, offset, value});
}

VirtualDeviceField *VirtualDevice::FindField(const QString &name)
{
    for (VirtualDeviceField &field : fields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

const VirtualDeviceField *VirtualDevice::FindField(const QString &name) const
{
    return const_cast<VirtualDevice *>(this)->FindField(name);
}

quint8 VirtualDevice::Register(int address) const
{
    // Out-of-range addresses read as 0 instead of failing, and SetRegister ignores them the same
    // way.
    if (address < 0 || address >= image.size())
        return 0;
    return static_cast<quint8>(image.at(address));
}

void VirtualDevice::SetRegister(int address, quint8 value)
{
    if (address >= 0 && address < image.size())
        image[address] = static_cast<char>(value);
}

void VirtualDevice::RebuildImage()
{
    image = QByteArray(ImageSize, '\0');
    for (const VirtualDeviceField &field : qAsConst(fields)) {
        // Clip at the end of the image: a field never writes past register 187.
        const int count = qMin(field.value.size(), ImageSize - field.offset);
        // An offset at or past the image end makes count zero or negative, so that field writes
        // nothing.
        for (int i = 0; i < count; ++i)
            image[field.offset + i] = field.value.at(i);
    }
    UpdateIdentity();
}

void VirtualDevice::RefreshFieldsFromImage()
{
    for (VirtualDeviceField &field : fields) {
        if (!field.persisted)
            continue;
        // Each refreshed field keeps its length, and any of its bytes past the image end keep
        // their old value.
        for (int i = 0; i < field.value.size() && field.offset + i < image.size(); ++i)
            field.value[i] = image.at(field.offset + i);
    }
}

void VirtualDevice::UpdateIdentity()
{
    const quint8 slot = Register(DeviceRegister::SelectedId);
    // Slots 0-2 pick a two-byte ID, low byte first. With registers 0x34 and 0x12 at the slot, the
    // ID is 0x1234, formatted as "1234" before SystemIdValue takes it. Any other slot gives the
    // public "999".
    if (slot <= 2) {
        const int low = DeviceRegister::PrivateIds + 2 * slot;
        const quint16 id = static_cast<quint16>(Register(low) | (Register(low + 1) << 8));
        const SystemIdValue value(QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')).toUpper());
        idText = value.text;
    } else {
        idText = QStringLiteral("999");
    }
    const QByteArray low = image.mid(DeviceRegister::ChannelMaskLow, 8);
    mask8Text = ChannelMask(low).ToString(false);
    mask13Text = ChannelMask(low + image.mid(DeviceRegister::ChannelMaskHigh, 5)).ToString(false);
}

bool VirtualDevice::IsSilenced() const
{
    return isIoUnit && (Register(DeviceRegister::IoMode) & 0x03) == 0x03;
}

void VirtualDevice::EndSilence()
{
    if (IsSilenced())
        SetRegister(DeviceRegister::IoMode, Register(DeviceRegister::IoMode) & ~0x01);
}

QString VirtualDevice::SerialText() const
{
    return TextUpToZero(image.mid(DeviceRegister::SerialNumber, DeviceRegister::TextLength));
}
