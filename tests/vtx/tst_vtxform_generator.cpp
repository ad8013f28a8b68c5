// The checked-in transmitter form is exactly what tools/genvtxform writes:
// a hand edit of the .ui, or a generator change that was not run, fails here.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "testenvironment.h"

// Runs the genvtxform tool, whose path comes from BRENNICK_GENVTXFORM, to write a form into a
// temporary directory, then compares that output byte for byte with the form file at
// BRENNICK_VTXFORM_UI. Any difference fails the test with the line number of the first differing
// byte and the command that regenerates the file.
class TestVtxFormGenerator : public QObject
{
    Q_OBJECT

private slots:
    void checkedInFormMatchesTheGenerator();
};

void TestVtxFormGenerator::checkedInFormMatchesTheGenerator()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString generated = dir.filePath(QStringLiteral("virtualtx.ui"));

    QProcess generator;
    generator.start(QStringLiteral(BRENNICK_GENVTXFORM), {generated});
    // Waits up to 60 seconds; if it times out, errorString supplies the failure text.
    QVERIFY2(generator.waitForFinished(60000), qPrintable(generator.errorString()));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);

    QFile fresh(generated);
    QVERIFY(fresh.open(QIODevice::ReadOnly));
    QFile checkedIn(QStringLiteral(BRENNICK_VTXFORM_UI));
    QVERIFY2(checkedIn.open(QIODevice::ReadOnly), qPrintable(checkedIn.fileName()));
    const QByteArray expected = fresh.readAll();
    const QByteArray actual = checkedIn.readAll();
    // An empty output would pass against an empty checked-in file, so empty output counts as a
    // failure on its own.
    QVERIFY(!expected.isEmpty());
    if (actual != expected) {
        int at = 0;
        // at ends as the length of the common prefix; when one file is a prefix of the other, it
        // stops at the shorter length.
        while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
            ++at;
        const int line = actual.left(at).count('\n') + 1;
        QFAIL(qPrintable(QStringLiteral("src/vtx/virtualtx.ui differs from genvtxform's output at line %1; "
                                        "run: genvtxform src/vtx/virtualtx.ui")
                             .arg(line)));
    }
}

BRENNICK_TEST_MAIN(TestVtxFormGenerator)
#include "tst_vtxform_generator.moc"
