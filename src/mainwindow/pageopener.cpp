#include "pageopener.h"

#include <QProcess>
#include <QTimer>

PageOpener::PageOpener(const QString &opener, const QString &page, QObject *parent)
    : QObject(parent)
    , m_process(new QProcess(this))
    , m_bound(new QTimer(this))
{
    setObjectName(QStringLiteral("pageOpener"));
    m_process->setObjectName(QStringLiteral("pageOpenerProcess"));
    m_process->setProgram(opener);
    m_process->setArguments({page});
    // Pipes to the program would break under the opener once it quits.
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    // Whoever holds it last, it goes when it ends.
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), m_process,
            &QObject::deleteLater);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus exitStatus) { OnFinished(exitCode, exitStatus); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) { OnErrorOccurred(error); });

    m_bound->setObjectName(QStringLiteral("pageOpenerBound"));
    m_bound->setSingleShot(true);
    connect(m_bound, &QTimer::timeout, this, &PageOpener::OnBoundElapsed);
}

void PageOpener::Start()
{
    m_bound->start(BoundMs);
    m_process->start();
}

// A window that goes away within the bound leaves the opener running.
PageOpener::~PageOpener()
{
    HandOver();
}

void PageOpener::OnFinished(int exitCode, int exitStatus)
{
    m_bound->stop();
    m_process = nullptr;
    deleteLater();
    if (exitStatus != QProcess::NormalExit || exitCode != 0)
        emit NotOpened();
}

// Only a start that failed ends here: a crash also finishes.
void PageOpener::OnErrorOccurred(int error)
{
    if (error != QProcess::FailedToStart)
        return;
    m_bound->stop();
    m_process->deleteLater();
    m_process = nullptr;
    deleteLater();
    emit NotOpened();
}

void PageOpener::OnBoundElapsed()
{
    HandOver();
    deleteLater();
}

void PageOpener::HandOver()
{
    if (!m_process)
        return;
    disconnect(m_process, nullptr, this, nullptr);
    m_process->setParent(nullptr);
    m_process = nullptr;
}
