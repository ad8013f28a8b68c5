#pragma once

#include <QSharedMemory>
#include <QString>

// Makes sure only one copy of the program runs: the first one holds a
// one-byte shared-memory segment under a fixed key for its whole life.
//
// On Linux a System V segment outlives a process that crashed or was
// killed, which would refuse every later start until a reboot. Attaching
// and detaching first removes such an orphan (the last detach deletes it);
// a segment that a live instance holds stays, and only then is the start
// refused.
class SingleInstanceGuard
{
public:
    // The program's own key.
    static QString ProgramKey();

    explicit SingleInstanceGuard(const QString &key = ProgramKey());

    // False only when another live instance holds the segment. Any other
    // failure to create it lets the program run. Holds the segment until
    // the guard is destroyed.
    bool TryClaim();

private:
    QSharedMemory m_memory;
};
