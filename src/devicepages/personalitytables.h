#pragma once

#include <QString>
#include <QStringList>

#include "dimmerservomaps.h"
#include "firmwareclassentry.h"

// Builds the personality lists of one firmware class from its curve names
// and PWM names. Each builder empties the entry's three lists first.
class PersonalityTables
{
public:
    // arrow joins the pieces of names such as "DMX <arrow> Dimmers (Direct)";
    // the descriptors take copies of the servo maps.
    PersonalityTables(const QString &arrow, const DimmerServoMaps &servoMaps);

    // Class 0.
    void BuildPersonalitiesClass0(const QStringList &curveNames, const QStringList &pwmNames,
                                  FirmwareClassEntry &entry) const;
    // Classes 1-7, and the two- and four-channel lists of classes 8-9.
    // withSlotLayouts gives index 0 its slots and terminal labels;
    // legacyNames picks the older names and order from index 1 on.
    void BuildPersonalities(bool withSlotLayouts, bool legacyNames, const QStringList &curveNames,
                            const QStringList &pwmNames, FirmwareClassEntry &entry) const;
    // Classes 8-9.
    void BuildPersonalities6Ch(const QStringList &curveNames, const QStringList &pwmNames,
                               FirmwareClassEntry &entry) const;
    // Classes 10-11.
    void BuildPersonalities4118(const QStringList &curveNames, const QStringList &pwmNames,
                                FirmwareClassEntry &entry) const;

private:
    // A name as the tables show it, with each U+279C replaced by the arrow.
    QString Joined(const char *shownName) const;

    QString m_arrow;
    DimmerServoMaps m_maps;
};
