#pragma once

#include <QObject>

class DevicePageHost;

// The n-channel dimmer page (two-, four- and six-channel dimmers and flicker
// dimmers): drives its page of the main window's form.
class LumbraN : public QObject
{
    Q_OBJECT

public:
    explicit LumbraN(DevicePageHost *host, QObject *parent = nullptr);

    // Once at start-up, after the form exists.
    void Initialise();

private:
    DevicePageHost *m_host;
};
