#include "singleinstanceguard.h"

QString SingleInstanceGuard::ProgramKey()
{
    return QStringLiteral("FipukgvuRtaofdwjcEvhsdpwydUzksjc");
}

SingleInstanceGuard::SingleInstanceGuard(const QString &key)
{
    m_memory.setKey(key);
}

bool SingleInstanceGuard::TryClaim()
{
    // Reap a segment left behind by a crashed instance: when nobody else is
    // attached, our detach is the last one and deletes it.
    if (m_memory.attach(QSharedMemory::ReadOnly))
        m_memory.detach();

    if (m_memory.create(1, QSharedMemory::ReadWrite))
        return true;
    return m_memory.error() != QSharedMemory::AlreadyExists;
}
