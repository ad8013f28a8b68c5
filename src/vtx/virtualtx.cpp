#include "virtualtx.h"

#include "virtualtxhost.h"

VirtualTx::VirtualTx(VirtualTxHost *host, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_faderBoardTab(new QWidget(this))
{
    setObjectName(QStringLiteral("VirtualTx"));
    m_faderBoardTab->setObjectName(QStringLiteral("faderBoardTab"));
    m_faderBoardTab->setAutoFillBackground(true);
}

void VirtualTx::SetSettings(VirtualTxConfig config)
{
    m_settings = config;
}

void VirtualTx::SetTheme()
{
}
