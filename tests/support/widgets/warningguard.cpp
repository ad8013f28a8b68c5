#include "warningguard.h"

namespace {
QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void CollectingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform plugin says these whenever a dialog sizes itself
    // or a popup menu opens; they are about the test platform, not about the
    // program.
    const bool platformNote = message == QLatin1String("This plugin does not support propagateSizeHints()")
                              || message == QLatin1String("This plugin does not support raise()")
                              || message == QLatin1String("This plugin does not support grabbing the keyboard");
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !platformNote)
        g_messages.append(message);
    if (g_previous)
        g_previous(type, context, message);
}
} // namespace

WarningGuard::WarningGuard()
{
    g_messages.clear();
    m_previous = qInstallMessageHandler(CollectingHandler);
    g_previous = m_previous;
}

WarningGuard::~WarningGuard()
{
    qInstallMessageHandler(m_previous);
    g_previous = nullptr;
}

QStringList WarningGuard::Messages() const
{
    return g_messages;
}
