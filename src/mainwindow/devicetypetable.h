#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// Turns the numbers a device reports into names: its device type (register
// 0x2B) picks a row with the display name and the device page, and the model
// code of the enhanced-information reply picks a model name. Both tables are
// fixed for the whole run.
class DeviceTypeTable
{
public:
    // Page index of deviceSpecificStackedWidget for a device type.
    enum PageFamily : int {
        NoDevicePage = 0,
        PixelDriverPage = 1,
        DimmerPage = 2,
        InputOutputPage = 3,
    };

    struct Row
    {
        QString name;
        int pageFamily = NoDevicePage;
        quint8 showCopyButton = 0;
    };

    static constexpr int TypeCount = 14;
    static constexpr int ModelNameCount = 56;
    static constexpr int RemapFirstCode = 80;
    static constexpr int RemapSize = 96;

    // The 14 rows, indexed by device type.
    static const QVector<Row> &Rows();
    // The 56 model texts, indexed by model code 0-55.
    static const QStringList &ModelNameList();
    // List index for model codes 80-175: byte k belongs to code 80 + k.
    static const std::array<quint8, RemapSize> &ModelCodeRemap();

    // The row's name; a type outside 0-13 gets row 0's name ("UNKNOWN").
    static QString DeviceTypeName(int type);
    // The row's page; a type outside 0-13 gets row 0's page.
    static int PageFamilyOf(int type);
    // The model name to show for a model code, or an empty text when there
    // is none (unknown code, index 0 or an empty entry).
    static QString ModelName(int modelCode);
};
