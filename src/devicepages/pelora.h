#pragma once

#include <QObject>

class DevicePageHost;

// The pixel-driver page: drives its page of the main window's form.
class Pelora : public QObject
{
    Q_OBJECT

public:
    explicit Pelora(DevicePageHost *host, QObject *parent = nullptr);

    // Once at start-up, after the form exists.
    void Initialise();

private:
    DevicePageHost *m_host;
};
