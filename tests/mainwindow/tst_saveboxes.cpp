// The boxes that say a save failed name the file, whose path has no blanks
// to wrap at: for paths of wide letters and of CJK letters, longer than
// either window is wide, each box (settings, show, transmitter) is no wider
// than the main window it comes up over, small or full, sits centred over
// it, and shows the whole path broken over lines, while its text holds the
// path as given.

#include "configmanager.h"
#include "guitestmain.h"
#include "messageboxlines.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"
#include "tarnwick.h"
#include "virtualtx.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Four names of sixty letters: wider than the full window, even where the
// CJK letters are drawn as narrow boxes for want of a font.
QString LongFolder(const QString &root, const QString &letters)
{
    QString folder = root;
    for (int name = 0; name < 4; ++name) {
        folder += QLatin1Char('/');
        for (int i = 0; i < 60; ++i)
            folder += letters.at((name + i) % letters.size());
    }
    return folder;
}

VirtualTx *Transmitter()
{
    for (QWidget *topLevel : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<VirtualTx *>(topLevel))
            return window;
    }
    return nullptr;
}

// Fills in Qt's file dialog with path and accepts it as typed: QFileDialog's
// own accept would open a folder of that name.
ModalDialogHelper::Action TypeFile(const QString &path)
{
    return [path](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(fileDialog);
        fileDialog->setDirectory(QFileInfo(path).absolutePath());
        fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
        fileDialog->QDialog::accept();
    };
}

} // namespace

class TestSaveBoxes : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dataHome = qgetenv("XDG_DATA_HOME");
        warnings = std::make_unique<WarningGuard>();
    }

    void cleanup()
    {
        qputenv("XDG_DATA_HOME", m_dataHome);
        const QStringList messages = warnings->Messages();
        warnings.reset();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    void failedSaveBoxFitsTheWindow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("full");   // the full window, else the small start-up one
        QTest::addColumn<QString>("letters");

        const QString wide = QStringLiteral("WMWWM");
        const QString cjk = QString::fromUtf8("\u6587\u6863\u8bbe\u7f6e\u7f51\u7edc\u706f\u5149");
        for (const auto &letters : {qMakePair(QStringLiteral("wide letters"), wide),
                                    qMakePair(QStringLiteral("CJK letters"), cjk)}) {
            // The show's box comes only with the full layout: shows are
            // made on the grown window.
            const QString name = letters.first;
            QTest::addRow("settings, small window, %s", qPrintable(name)) << "settings" << false << letters.second;
            QTest::addRow("settings, full window, %s", qPrintable(name)) << "settings" << true << letters.second;
            QTest::addRow("show, full window, %s", qPrintable(name)) << "show" << true << letters.second;
            QTest::addRow("transmitter, small window, %s", qPrintable(name)) << "transmitter" << false << letters.second;
            QTest::addRow("transmitter, full window, %s", qPrintable(name)) << "transmitter" << true << letters.second;
        }
    }

    void failedSaveBoxFitsTheWindow()
    {
        QFETCH(QString, box);
        QFETCH(bool, full);
        QFETCH(QString, letters);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = LongFolder(root.path(), letters);
        QVERIFY(QDir().mkpath(folder));
        QString path;
        QString heading;
        if (box == QLatin1String("settings")) {
            // The settings file lives in the application's data folder.
            qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
            path = ConfigManager().ConfigFilePath();
            QVERIFY(path.startsWith(folder));
            heading = QStringLiteral("The settings could not be saved to\n");
        } else if (box == QLatin1String("show")) {
            path = folder + QStringLiteral("/Rig.VelkraDB");
            heading = QStringLiteral("The Show could not be saved to\n");
        } else {
            path = folder + QStringLiteral("/Rig.vtx");
            heading = QStringLiteral("The Virtual TX file could not be saved to\n");
        }

        RunningNetwork network;
        if (full) {
            network.Start(nullptr);
            QVERIFY(network.up);
        } else {
            QVERIFY(network.Open(nullptr));
        }
        Tarnwick &window = *network.window;
        network.Timer("pollTimer")->stop();
        QCOMPARE(window.width() == 350, !full);
        if (box == QLatin1String("transmitter") || box == QLatin1String("settings"))
            window.Form().virtualTxButton->click();
        // A folder where the file should be: nothing can be written there.
        QVERIFY(QFile::remove(path) || !QFile::exists(path));
        QVERIFY(QDir().mkpath(path));

        ModalDialogHelper dialogs;
        dialogs.Ignore(QStringLiteral("ProgressDialog"));
        if (box == QLatin1String("show"))
            dialogs.Expect(QStringLiteral("Save Show File"), QString(), TypeFile(path));
        if (box == QLatin1String("transmitter"))
            dialogs.Expect(QStringLiteral("Save Virtual TX Configuration File"), QString(), TypeFile(path));
        QString text;
        QString shown;
        int boxWidth = -1;
        int windowWidth = -1;
        QString misplaced;
        dialogs.Expect(QStringLiteral("Brennick"), heading, [&](QWidget *dialog) {
            auto *messageBox = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(messageBox);
            text = messageBox->text();
            if (QLabel *label = ShownTextLabel(*messageBox))
                shown = label->text();
            boxWidth = messageBox->width();
            windowWidth = window.width();
            misplaced = PlacementFault(*messageBox, window);
            messageBox->button(QMessageBox::Ok)->click();
        });
        if (box == QLatin1String("settings")) {
            // Closing the transmitter keeps its settings and saves them.
            Transmitter()->close();
        } else if (box == QLatin1String("show")) {
            window.Form().saveShowButton->click();
        } else {
            Transmitter()->findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
        }
        MODAL_DIALOGS_DONE(dialogs);

        QVERIFY2(boxWidth <= windowWidth, qPrintable(QStringLiteral("%1 > %2").arg(boxWidth).arg(windowWidth)));
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        QCOMPARE(text, heading + QDir::toNativeSeparators(path));
        QVERIFY2(shown.count(QLatin1Char('\n')) > 1, qPrintable(shown));
        QCOMPARE(shown.remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));

        window.OnShuttingDown();
    }

private:
    QByteArray m_dataHome;
    std::unique_ptr<WarningGuard> warnings;
};

BRENNICK_GUI_TEST_MAIN(TestSaveBoxes)
#include "tst_saveboxes.moc"
