#pragma once

#include <QMainWindow>
#include <QString>

#include "communicationsmanager.h"
#include "configdata.h"
#include "configmanager.h"
#include "privateidmanager.h"
#include "tarnwickform.h"

// The one main window and the owner of every long-lived object of the
// program.
class Tarnwick : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tarnwick(const QString &dpiInfo, QWidget *parent = nullptr);
    ~Tarnwick() override;

public slots:
    // The start-up continuation, run once from the event loop.
    void Go();
    // Connected to the application's aboutToQuit().
    void OnShuttingDown();

private:
    Ui_TarnwickClass ui;
    CommunicationsManager commMgr;
    PrivateIdManager privateIdManager;
    ConfigData configData;
    ConfigManager configManager;
};
