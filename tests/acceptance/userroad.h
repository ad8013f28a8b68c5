#pragma once

// The steps a user takes through the program, for the acceptance tests: the
// program started as main() starts it (the start-up timer's Go() called at
// once), the wizard clicked through, the network brought up and swept by
// direct ticks, devices selected and renamed, shows saved and loaded through
// Qt's own file dialogs, the transmitter opened, and the program quit the
// way the window system and the application end it. Header only.

#include <QAbstractAnimation>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "fakeportenumerator.h"
#include "modaldialoghelper.h"
#include "tarnwick.h"
#include "virtualtx.h"

class UserRoad
{
public:
    // The program as it shows its first page.
    void Start()
    {
        window = std::make_unique<Tarnwick>(QStringLiteral("Windows, DPI Unaware"));
        Timer("goTimer")->stop();
        window->Comms().SetPortEnumerator(&ports);
        window->show();
        window->Go();
    }

    // Window close, the application's last signal, and the window gone
    // (its destructor writes the settings and closes the dongle).
    bool Quit()
    {
        if (!window->close())
            return false;
        window->OnShuttingDown();
        window.reset();
        return true;
    }

    QTimer *Timer(const char *name) const { return window->findChild<QTimer *>(QLatin1String(name)); }
    Ui_TarnwickClass &Ui() const { return window->Form(); }
    int WizardPage() const { return Ui().SetupWizard->currentIndex(); }
    void Next() const { Ui().wizardNextButton->click(); }

    // From the wizard's instructions page to the dongle configured: the port
    // at `portRow` of the list, the identified dongle's pages accepted.
    bool WalkWizard(int portRow) const
    {
        if (Ui().mainStackedWidget->currentIndex() != 2 || WizardPage() != 0)
            return false;
        Next();
        if (WizardPage() != 1)
            return false;
        Ui().portListView->setCurrentIndex(Ui().portListView->model()->index(portRow, 0));
        Next();
        if (WizardPage() != 3)
            return false;
        Next();
        if (WizardPage() != 4)
            return false;
        Next();
        return true;
    }

    // The network-ready wait ended at once. A dongle set up without private
    // IDs offers the provisioning pages first; the user leaves them.
    void NetworkUp() const
    {
        Timer("networkReadyTimer")->stop();
        window->NetworkReady();
        if (Ui().SetupWizard->currentWidget() == Ui().ProvisioningInstructions
            && Ui().mainStackedWidget->currentIndex() == 2) {
            Ui().wizardBackButton->click();   // Exit Wizard
            Ui().wizardBackButton->click();   // OK
        }
    }

    // The first sweep by direct ticks and the window grown to its full
    // layout; true when it got there with the continuous poll running.
    bool FirstSweep() const
    {
        QTimer *poll = Timer("pollTimer");
        for (int tick = 0; tick < 300 && poll->isActive() && poll->interval() == 25; ++tick)
            window->OnAutoSendTimer();
        auto *growth = window->findChild<QAbstractAnimation *>(QStringLiteral("growthAnimation"));
        if (growth->state() != QAbstractAnimation::Running)
            return false;
        growth->setCurrentTime(growth->totalDuration());
        return poll->isActive() && poll->interval() == 245 && Ui().mainStackedWidget->currentIndex() == 4;
    }

    // Polls until `present` tells that the entries look as wanted.
    template <typename Condition>
    bool PollUntil(Condition present, int ticks = 400) const
    {
        for (int tick = 0; tick < ticks; ++tick) {
            if (present())
                return true;
            window->OnAutoSendTimer();
        }
        return present();
    }

    // "<unit> <button text>" of the visible rows, top to bottom.
    QStringList ListedRows() const
    {
        QMap<int, QString> rows;
        for (int unit = 0; unit < Tarnwick::DeviceCount; ++unit) {
            const DeviceDisplayInfo &entry = window->DeviceEntry(unit);
            if (entry.container->isVisibleTo(window.get()))
                rows.insert(entry.container->y(), QStringLiteral("%1 %2").arg(unit).arg(entry.button->text()));
        }
        return rows.values();
    }

    // A mouse click on the device's row: the button takes the focus first,
    // as it does under a real mouse, so a box being edited is left before
    // the selection changes.
    void Select(int unit) const { QTest::mouseClick(window->DeviceEntry(unit).button, Qt::LeftButton); }

    // Types a new name over the selected device's name and presses Enter.
    void Rename(const QString &name) const
    {
        QLineEdit *edit = Ui().devNameLineEdit;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // A file dialog step of the modal helper that picks `path`.
    static ModalDialogHelper::Action ChooseFile(const QString &path)
    {
        return [path](QWidget *dialog) {
            auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(fileDialog);
            const QFileInfo info(path);
            fileDialog->setDirectory(info.absolutePath());
            fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(info.fileName());
            static_cast<QDialog *>(fileDialog)->accept();
        };
    }

    // The transmitter's stream for `ticks` of its own output ticks, with the
    // main window's poll ticking in between as it does on the clock; false
    // when the stream was not running. The output timer runs on afterwards.
    bool StreamAWhile(VirtualTx &transmitter, int ticks = 30) const
    {
        auto *output = transmitter.findChild<QTimer *>(QStringLiteral("outputTimer"));
        if (!output || !output->isActive())
            return false;
        output->stop();
        for (int tick = 0; tick < ticks; ++tick) {
            transmitter.OnVirTxTimer();
            // 245 ms of poll to 21 ms of stream.
            if (tick % 12 == 0)
                window->OnAutoSendTimer();
        }
        output->start();
        return true;
    }

    // The transmitter window the main window owns (a top-level window of
    // its own).
    static VirtualTx *Transmitter()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *transmitter = qobject_cast<VirtualTx *>(widget))
                return transmitter;
        }
        return nullptr;
    }

    FakePortEnumerator ports;
    std::unique_ptr<Tarnwick> window;
};
