/*
 * Holds the fixed lookup tables for device types and model codes. Each table is built once, on
 * first use, as a function-local static and then returned by reference. DeviceTypeName and
 * PageFamilyOf index the type rows and send any out-of-range type to row 0. ModelName looks up
 * codes 0-55 directly and codes 80-175 through the remap; every other code gives an empty text.
 */
#include "devicetypetable.h"

const QVector<DeviceTypeTable::Row> &DeviceTypeTable::Rows()
{
    static const QVector<Row> rows{
        {QStringLiteral("UNKNOWN"), NoDevicePage, 0},
        {QStringLiteral("Gatra legacy"), NoDevicePage, 0},
        {QStringLiteral("Gatra"), InputOutputPage, 0},
        {QStringLiteral("Lumbra2"), DimmerPage, 0},
        {QStringLiteral("Lumbra4"), DimmerPage, 0},
        {QStringLiteral("Lumbra6"), DimmerPage, 0},
        {QStringLiteral("Lumbra8"), NoDevicePage, 0},
        {QStringLiteral("Ferrin"), NoDevicePage, 0},
        {QStringLiteral("Dorvel"), NoDevicePage, 0},
        {QStringLiteral("Candra2"), DimmerPage, 0},
        {QStringLiteral("Candra4"), DimmerPage, 0},
        {QStringLiteral("Motrel4"), NoDevicePage, 0},
        {QStringLiteral("Pelora"), PixelDriverPage, 0},
        {QStringLiteral("Orrin"), NoDevicePage, 0},
    };
    return rows;
}

const QStringList &DeviceTypeTable::ModelNameList()
{
    // Every slot starts empty and only the listed codes are filled, so the list always has
    // ModelNameCount entries. Each listed code must stay below that count, or the assignment goes
    // out of range.
    static const QStringList names = [] {
        QStringList list;
        for (int i = 0; i < ModelNameCount; ++i)
            list.append(QString());
        // Codes left out are empty: either unused, or models of partner
        // product lines whose names we do not show.
        const std::pair<int, const char *> known[] = {
            {0, "UNKNOWN"},
            {5, "Lumbra4"},
            {6, "Lumbra2"},
            {7, "Lumbra2s"},
            {8, "Gatra"},
            {9, "Lumbra4-500"},
            {11, "Dorvel"},
            {16, "Motrel"},
            {17, "DevBoard"},
            {19, "Pelora"},
            {20, "Orrin mini receiver"},
            {25, "Lumbra6-500"},
            {26, "Lumbra6"},
            {28, "Lumbra2sXB"},
            {32, "Peloras"},
            {33, "Lumbra4s"},
            {48, "BriselKova Gatra"},
            {49, "BriselKova Lumbra2"},
            {50, "BriselKova Lumbra4"},
            {51, "BriselKova Lumbra4-500"},
            {52, "BriselKova Pelora"},
            {53, "BriselKova Lumbra6"},
            {54, "BriselKova Lumbra6-500"},
        };
        for (const auto &entry : known)
            list[entry.first] = QString::fromLatin1(entry.second);
        return list;
    }();
    return names;
}

const std::array<quint8, DeviceTypeTable::RemapSize> &DeviceTypeTable::ModelCodeRemap()
{
    static const std::array<quint8, RemapSize> remap = [] {
        // The newer firmware reports the same models again in three blocks
        // of 32 codes.
        constexpr quint8 block[12] = {8, 6, 5, 9, 19, 26, 25, 8, 20, 28, 33, 32};
        std::array<quint8, RemapSize> table{};
        for (int k = 0; k < RemapSize; ++k)
            table[k] = k % 32 < 12 ? block[k % 32] : 0;
        return table;
    }();
    return remap;
}

QString DeviceTypeTable::DeviceTypeName(int type)
{
    const QVector<Row> &rows = Rows();
    return rows[type >= 0 && type < rows.size() ? type : 0].name;
}

int DeviceTypeTable::PageFamilyOf(int type)
{
    const QVector<Row> &rows = Rows();
    return rows[type >= 0 && type < rows.size() ? type : 0].pageFamily;
}

QString DeviceTypeTable::ModelName(int modelCode)
{
    int index = 0;
    // Codes 56-79, negative codes and codes above 175 keep index 0 and so give an empty text.
    if (modelCode >= 0 && modelCode < ModelNameCount)
        index = modelCode;
    else if (modelCode >= RemapFirstCode && modelCode < RemapFirstCode + RemapSize)
        index = ModelCodeRemap()[modelCode - RemapFirstCode];
    if (index == 0)
        return QString();
    return ModelNameList().value(index);
}
