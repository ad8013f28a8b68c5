#include "tarnwick.h"

Tarnwick::Tarnwick(const QString &dpiInfo, QWidget *parent)
    : QMainWindow(parent)
    , commMgr(this)
    , privateIdManager(this)
    , configManager(this)
{
    Q_UNUSED(dpiInfo);
    ui.setupUi(this);
}

Tarnwick::~Tarnwick() = default;

void Tarnwick::Go()
{
}

void Tarnwick::OnShuttingDown()
{
}
