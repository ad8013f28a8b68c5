#pragma once

#include <QFile>
#include <QObject>
#include <QString>

// The program's log file "BrennickLog.txt" in the application-local data
// folder. It is emptied when the logger is created (one file per run) and
// every line is flushed at once, so the file is complete even after a crash.
// A file that cannot be opened makes every Log() call a no-op.
class Logger : public QObject
{
    Q_OBJECT

public:
    explicit Logger(QObject *parent = nullptr);
    ~Logger() override;

    // Appends "hh:mm:ss.zzz [tag] text\n". Tags are "Inf", "Wrn" or "Err" by
    // convention; the logger does not check them.
    void Log(const QString &tag, const QString &text);

    // Where the log file lives.
    static QString FilePath();

private:
    bool opened = false;
    QFile file;
};
