#pragma once

#include <QString>
#include <QStringList>

// The loaded private System IDs and the private-ID file text they came from.
// Only the text is stored in the settings file; the IDs are decoded from it.
struct PrivateIdData
{
    QStringList ids;   // four uppercase hexadecimal digits each, file order
    QString encoded;   // Base64 text of the ".idq" file
};
