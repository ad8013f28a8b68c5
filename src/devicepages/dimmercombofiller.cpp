/*
 * Fills dimmer combo boxes from DimmerCatalogue's lists. Each function clears its combo first and
 * then adds one item per entry the catalogue yields, so calling it again does not stack items.
 */
#include "dimmercombofiller.h"

#include <QComboBox>

#include "dimmercatalogue.h"

void DimmerComboFiller::FillCurveCombo(QComboBox *combo, const QStringList &curveNames,
                                       const SubDeviceDescriptor &descriptor, int firmwareMajor, int firmwareMinor)
{
    combo->clear();
    // The firmware version reaches the curve texts only through this flag.
    const bool levelLabels = DimmerCatalogue::HasAcWaveLevelLabels(firmwareMajor, firmwareMinor);
    for (const QString &text : DimmerCatalogue::CurveComboTexts(curveNames, descriptor, levelLabels))
        combo->addItem(text);
}

QVector<quint8> DimmerComboFiller::FillPwmFrequencyCombo(QComboBox *combo, int level,
                                                         const QVector<SubDeviceDescriptor> &subDevices, int row)
{
    combo->clear();
    const QStringList names = DimmerCatalogue::PwmFrequencyNames(level);
    const QVector<quint8> offered = DimmerCatalogue::OfferedPwmCodes(names, subDevices, row);
    // Each offered code indexes the names list, so combo position i shows the name of offered[i].
    // The returned vector is the page's only map from a position back to its code.
    for (quint8 code : offered)
        combo->addItem(names.at(code));
    return offered;
}
