#pragma once

// A stand-in for the main window behind the virtual transmitter: a real
// communications manager (open it on a simulated dongle or the DEMO dongle)
// and a real configuration store, whose settings file the stored transmitter
// settings are written to as the main window does. Blur requests, stored
// settings and messages are recorded for the test to check.
//
// Header only: the transmitter's headers are on the include path of the
// transmitter tests, not of the widget rig library that every widget test
// links.

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QVector>

#include "communicationsmanager.h"
#include "configdata.h"
#include "configmanager.h"
#include "virtualtxhost.h"
#include "messageboxanswer.h"

class StandInVirtualTxHost : public VirtualTxHost
{
public:
    struct BlurCall
    {
        bool begin = false;
        bool blur = false;
        bool controls = false;
    };

    CommunicationsManager &Comms() override { return comms; }
    ConfigManager &ConfigStore() override { return configs; }
    bool IsNightTheme() const override { return night; }

    void BeginModalBlur(bool blur, bool disableMainControls) override
    {
        blurCalls.append({true, blur, disableMainControls});
    }
    void EndModalBlur(bool blur, bool enableMainControls) override
    {
        blurCalls.append({false, blur, enableMainControls});
    }

    QIcon ThemedIcon(const QString &resource, bool) const override { return QIcon(resource); }
    QPixmap ThemedPixmap(const QString &resource, bool) const override { return QPixmap(resource); }

    MessageBoxAnswer ShowMessageBox(const QString &text, int icon, int buttons) override
    {
        messages.append({text, icon, buttons});
        return MessageBoxAnswer::Pressed(QMessageBox::Ok);
    }

    void StoreVirtualTxConfig(VirtualTxConfig config) override
    {
        stored.append(config);
        record.virtualTx = config;
        configs.SaveConfig(record);
    }

    CommunicationsManager comms;
    ConfigManager configs;
    ConfigData record;
    bool night = false;
    QVector<BlurCall> blurCalls;
    QVector<VirtualTxConfig> stored;
    struct Message
    {
        QString text;
        int icon = 0;
        int buttons = 0;
    };
    QVector<Message> messages;
};
