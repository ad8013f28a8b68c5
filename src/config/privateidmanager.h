#pragma once

#include <QObject>

#include "privateiddata.h"

// Decodes private-ID files (".idq"): Base64 text whose first 20 decoded bytes
// are the SHA-1 digest of the descrambled rest, a list of 16-bit System IDs.
class PrivateIdManager : public QObject
{
    Q_OBJECT

public:
    explicit PrivateIdManager(QObject *parent = nullptr);

    // True when data.encoded holds a valid file; data.ids is then replaced by
    // its IDs. False leaves data.ids untouched. Never logs.
    bool DecodeIdFile(PrivateIdData &data) const;
};
