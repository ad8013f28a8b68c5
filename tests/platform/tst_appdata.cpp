#include <QtTest>

#include "appdata.h"
#include "testenvironment.h"

class TestAppData : public QObject
{
    Q_OBJECT

private slots:
    void localDataFolderIsCreatedWithItsParents()
    {
        // The test environment points HOME at an empty folder, so neither
        // ~/.local/share nor the organisation folder exists yet.
        QDir(qEnvironmentVariable("XDG_DATA_HOME")).removeRecursively();
        const QString folder = AppData::LocalDataFolder();
        QVERIFY(folder.endsWith(QLatin1Char('/')));
        QVERIFY(folder.contains(QStringLiteral("Velkra/Brennick")));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(folder.startsWith(qEnvironmentVariable("HOME")));
    }
};

BRENNICK_TEST_MAIN(TestAppData)
#include "tst_appdata.moc"
