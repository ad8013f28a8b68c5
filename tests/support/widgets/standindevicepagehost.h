#pragma once

// A stand-in for the main window behind the device pages: the form on its
// own window, a real CommunicationsManager (on a simulated dongle or DEMO),
// writes made with read-back and recorded, message boxes recorded and
// answered with OK, and the dimmers' colours kept by key.
//
// Header only: the device pages' headers are on the include path of the
// device-page and main-window tests, not of the widget rig library.

#include <QMap>
#include <QMessageBox>
#include <QStringList>
#include <QVector>

#include "communicationsmanager.h"
#include "linktestaccess.h"
#include "devicepagehost.h"
#include "stylebuilder.h"
#include "tarnwickform.h"
#include "messageboxanswer.h"

class StandInDevicePageHost : public DevicePageHost
{
public:
    struct Message
    {
        QString text;
        int icon = 0;
    };

    StandInDevicePageHost(Ui_TarnwickClass &form, CommunicationsManager &comm)
        : form(form)
        , comm(comm)
        , styles(&night)
    {
    }

    Ui_TarnwickClass &Form() override { return form; }
    CommunicationsManager &Comms() override { return comm; }

    // Every write, as "unit:register=value" in hexadecimal, failed or not.
    bool WriteParamByte(quint8 unit, OctetValue octet, quint8 readbackUnit, bool, int *held = nullptr) override
    {
        writes.append(QStringLiteral("%1:%2=%3")
                          .arg(unit)
                          .arg(octet.address, 2, 16, QLatin1Char('0'))
                          .arg(octet.value, 2, 16, QLatin1Char('0')));
        const bool ok = comm.WriteOctet(LinkTestAccess::Key(), unit, true, octet, readbackUnit);
        if (ok && held)
            *held = octet.value;
        return ok;
    }
    bool WriteParamWord(quint8 address, quint16 value, int, bool interactive, quint16 *held = nullptr,
                        const ShownRange & = ShownRange()) override
    {
        const bool ok = WriteParamByte(wordUnit, OctetValue{address, quint8(value & 0xFF)}, wordUnit, interactive)
                        && WriteParamByte(wordUnit, OctetValue{quint8(address + 1), quint8(value >> 8)}, wordUnit,
                                          interactive);
        if (ok && held)
            *held = value;
        return ok;
    }
    MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int) override
    {
        messages.append({text, icon});
        return MessageBoxAnswer::Pressed(QMessageBox::Ok);
    }
    void ClearDeviceEntry() override {}
    QVector<PixPlan> &PixelPlans() override { return plans; }
    QString ApplyCommonDmxValues(CommonDmxValues, quint16, bool) override { return QString(); }
    void ResetSelectedDevice() override {}
    bool StillChosen(quint8) override { return true; }

    QString JoinMarkerText() const override { return QString(QChar(0x279C)); }
    bool IsNightTheme() const override { return night; }
    const StyleBuilder &Styles() const override { return styles; }
    bool SortByAddresses() const override { return sortByAddresses; }
    QVector<quint16> DimmerColours(const DimmerKey &key) const override
    {
        ++colourLookups;
        return colours.value(Key(key), QVector<quint16>(key.Outputs(), 6));
    }
    void StoreDimmerColour(const DimmerKey &key, int index, quint16 colour) override
    {
        QVector<quint16> &kept = colours[Key(key)];
        if (kept.isEmpty())
            kept = QVector<quint16>(key.Outputs(), 6);
        if (index >= 0 && index < kept.size())
            kept[index] = colour;
    }

    static QString Key(const DimmerKey &key)
    {
        return QStringLiteral("%1/%2").arg(key.Outputs()).arg(key.serialNumber);
    }

    Ui_TarnwickClass &form;
    CommunicationsManager &comm;
    bool night = false;
    StyleBuilder styles;
    bool sortByAddresses = false;
    quint8 wordUnit = 0;   // the selected unit of the word writer
    QStringList writes;
    QVector<Message> messages;
    QMap<QString, QVector<quint16>> colours;
    mutable int colourLookups = 0;
    QVector<PixPlan> plans;
};
