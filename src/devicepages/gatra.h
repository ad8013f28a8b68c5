#pragma once

#include <QObject>

class DevicePageHost;

// The input/output unit page: drives its page of the main window's form.
class Gatra : public QObject
{
    Q_OBJECT

public:
    explicit Gatra(DevicePageHost *host, QObject *parent = nullptr);

    // Once at start-up, after the form exists.
    void Initialise();

private:
    DevicePageHost *m_host;
};
