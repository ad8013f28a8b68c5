#pragma once

#include <QByteArray>
#include <QVector>

#include "replyfields.h"
#include "replytypetable.h"

class Logger;

// Trims a received reply to its newest complete frame, tests it against the
// ReplyTypeTable and decodes it. Every failure writes one "Err" line to the
// logger (which may be null) and leaves `fields` untouched.
class ReplyVerifier
{
public:
    explicit ReplyVerifier(Logger *logger, const ReplyTypeTable &table = ReplyTypeTable());

    // May shorten `reply` in place. On success fills the slot of `fields`
    // for that reply kind.
    bool VerifyReply(QByteArray &reply, ReplyType replyType, ReplyFields &fields) const;
    // How many whole frames with a valid checksum in `received` answer what
    // `answer` (a frame VerifyReply accepted) answers: the same packet type
    // and unit, and for an octet or sensor reply the same register or
    // sensor. Logs nothing.
    int CountAnswers(const QByteArray &received, ReplyType replyType, const QByteArray &answer) const;
    // Those frames, oldest first.
    QVector<QByteArray> Answers(const QByteArray &received, ReplyType replyType, const QByteArray &answer) const;

private:
    void Log(const char *tag, const QString &text) const;
    static void Decode(const QByteArray &reply, ReplyType replyType, ReplyFields &fields);

    Logger *logger;
    ReplyTypeTable table;
};
