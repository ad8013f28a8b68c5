/*
 * Writes timestamped, tagged lines to a log file that is truncated when the logger is created and
 * flushed after each line.
 */
#include "logger.h"

#include <QDateTime>

#include "appdata.h"

Logger::Logger(QObject *parent)
    : QObject(parent)
{
    file.setFileName(FilePath());
    // A failed open leaves opened false, so every later Log call returns at once.
    opened = file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text);
}

Logger::~Logger()
{
    file.close();
}

QString Logger::FilePath()
{
    return AppData::LocalDataFolder() + QStringLiteral("BrennickLog.txt");
}

void Logger::Log(const QString &tag, const QString &text)
{
    if (!opened)
        return;
    // The time of day is local, with milliseconds.
    file.write(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz ")).toUtf8());
    file.write(QStringLiteral("[%1] ").arg(tag).toUtf8());
    file.write(text.toUtf8());
    file.write("\n");
    file.flush();
}
