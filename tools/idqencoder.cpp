// Writes a private-ID file (".idq") carrying the System IDs given on the
// command line, scrambled with the program's key:
//   idqencoder <output.idq> <id> [<id> ...]     ids as hexadecimal, e.g. 2DE0
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <QVector>

#include "privateidencoder.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 2) {
        err << "usage: idqencoder <output.idq> <id> [<id> ...]\n";
        return 2;
    }

    static const QRegularExpression hexId(QStringLiteral("^[0-9A-Fa-f]{1,4}$"));
    QVector<quint16> ids;
    for (const QString &arg : args.mid(1)) {
        if (!hexId.match(arg).hasMatch()) {
            err << "not a System ID (1-4 hex digits): " << arg << "\n";
            return 2;
        }
        ids.append(quint16(arg.toUInt(nullptr, 16)));
    }

    QSaveFile file(args.first());
    if (!file.open(QIODevice::WriteOnly)) {
        err << "cannot open " << args.first() << "\n";
        return 1;
    }
    file.write(PrivateIdEncoder::EncodeIds(ids).toLatin1());
    if (!file.commit()) {
        err << "cannot write " << args.first() << "\n";
        return 1;
    }
    return 0;
}
