// Failed writes on a link gone silent, through the main window over the
// simulated 900 MHz dongle: the device stops answering once it is
// selected, and each figure is the time from the user's action to the
// error box, beside the floor the link's attempt counts set:
// 1. a device name (20 octets, ten pairs) typed and left;
// 2. a System ID move: the selection's write cannot be confirmed, so the
//    move stops there, before any mask is written.
// The floor counts the silent octet reads the write makes: each costs five
// attempts of 1 ms pacing and a 50 ms wait for data, with 5, 10, 15 and
// 20 ms of back-off between them. Each figure also says how many octet
// reads went out after the last write frame (the read-back of what the
// device holds) and how long they took.
// Run by hand (offscreen unless QT_QPA_PLATFORM says otherwise):
// build/bin/bench_silentlink
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

#include <functional>

#include "devicechanges.h"
#include "runningnetwork.h"
#include "simulateddongle.h"
#include "tarnwick.h"
#include "testenvironment.h"
#include "warningguard.h"

namespace {

constexpr quint8 Unit = 4;
const QStringList Loaded{"2DE0", "2DE1", "2DE2"};
const QByteArray LoadedBytes("\xE0\x2D\xE1\x2D\xE2\x2D", 6);
constexpr int PublicSelection = 3;

// One silent octet read (ReadOctet, 5 attempts).
constexpr double SilentReadMs = 5 * (1.0 + 50.0) + (5 + 10 + 15 + 20);
// A pair's verified write on a silent link: both registers read twice,
// the pair sent again and read once more, the second register given up
// after the first failed twice.
constexpr int SilentReadsPerPair = 7;

struct Figure
{
    QString name;
    double measuredMs = -1.0;
    int silentReads = 0;   // the floor's reads
    int readBackReads = 0; // octet read frames after the last write frame
    double readBackMs = 0.0;
};

bool IsOctetRead(const QByteArray &frame)
{
    return frame.size() >= 6 && quint8(frame.at(1)) == 0x5D && quint8(frame.at(5)) == 0;
}

bool IsOctetWrite(const QByteArray &frame)
{
    return frame.size() >= 6 && quint8(frame.at(1)) == 0x5D && quint8(frame.at(5)) == 1;
}

// Runs `action` and the event loop until an error box appears; the box is
// answered with OK. The time to the box, or -1 when none came.
double MsToErrorBox(const std::function<void()> &action)
{
    QElapsedTimer clock;
    double boxMs = -1.0;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (boxMs < 0 && box->icon() == QMessageBox::Critical)
            boxMs = clock.nsecsElapsed() / 1e6;
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    });
    answer.start();
    clock.start();
    action();
    return boxMs;
}

// What the dongle saw since it was last cleared: the octet reads after the
// last write frame, and the time from that frame to the last read.
void CountReadBack(const SimulatedDongle &dongle, Figure &figure)
{
    const auto frames = dongle.Frames();
    int lastWrite = -1;
    for (int i = 0; i < frames.size(); ++i) {
        if (IsOctetWrite(frames.at(i).bytes))
            lastWrite = i;
    }
    if (lastWrite < 0)
        return;
    qint64 lastReadAt = frames.at(lastWrite).atMs;
    for (int i = lastWrite + 1; i < frames.size(); ++i) {
        if (IsOctetRead(frames.at(i).bytes)) {
            ++figure.readBackReads;
            lastReadAt = frames.at(i).atMs;
        }
    }
    figure.readBackMs = double(lastReadAt - frames.at(lastWrite).atMs);
}

// The network up over a simulated dongle on the public ID, the dimmer
// selected and the poll stopped; then the link goes silent.
struct SilentRig
{
    SimulatedDongle dongle;
    RunningNetwork network;

    bool Start()
    {
        const RadioSettings radio;
        DeviceChanges::AddTruss(dongle, Unit, LoadedBytes, PublicSelection,
                                radio.types[DongleDevice900].publicMask.ToByteArray());
        DeviceChanges::Seed(network, DongleDevice900, Loaded);
        network.Start(&dongle);
        if (!network.up)
            return false;
        network.window->DeviceEntry(Unit).button->click();
        if (network.window->SelectedUnit() != Unit)
            return false;
        network.Timer("pollTimer")->stop();
        dongle.ClearTraffic();
        dongle.InjectFault(SimulatedDongle::Request::Any, Unit, SimulatedDongle::Fault::Silence, 0, -1);
        return true;
    }
};

Figure NameWrite()
{
    Figure figure{QStringLiteral("name write, 20 octets")};
    SilentRig rig;
    if (!rig.Start())
        return figure;
    QLineEdit *name = rig.network.window->Form().devNameLineEdit;
    figure.measuredMs = MsToErrorBox([name] {
        name->setText(QStringLiteral("Front wash"));
        emit name->editingFinished();
    });
    // Ten pairs, then the read-back's first register.
    figure.silentReads = 10 * SilentReadsPerPair + 1;
    CountReadBack(rig.dongle, figure);
    rig.network.window->OnShuttingDown();
    return figure;
}

Figure SystemIdMove()
{
    Figure figure{QStringLiteral("System ID move to 2DE0")};
    SilentRig rig;
    if (!rig.Start())
        return figure;
    QComboBox *ids = rig.network.window->Form().devIdComboBox;
    figure.measuredMs = MsToErrorBox([ids] {
        ids->setCurrentIndex(0);
        emit ids->activated(0);
    });
    // The selection's read-back, and the writer's second read of it when
    // that went unanswered.
    figure.silentReads = 2;
    CountReadBack(rig.dongle, figure);
    rig.network.window->OnShuttingDown();
    return figure;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment environment; // HOME, the settings and the log in a temporary folder
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    QTextStream out(stdout);
    WarningGuard warnings;

    bool ok = true;
    for (const Figure &figure : {NameWrite(), SystemIdMove()}) {
        if (figure.measuredMs < 0) {
            out << figure.name << ": FAILED (no error box)\n";
            ok = false;
            continue;
        }
        const double floorMs = figure.silentReads * SilentReadMs;
        out << QStringLiteral("%1: %2 ms to the box (floor %3 silent reads, %4 ms; ratio %5); read-back %6 octet "
                              "reads in %7 ms\n")
                   .arg(figure.name)
                   .arg(figure.measuredMs, 0, 'f', 0)
                   .arg(figure.silentReads)
                   .arg(floorMs, 0, 'f', 0)
                   .arg(figure.measuredMs / floorMs, 0, 'f', 3)
                   .arg(figure.readBackReads)
                   .arg(figure.readBackMs, 0, 'f', 0);
    }
    const QStringList messages = warnings.Messages();
    if (!messages.isEmpty())
        out << messages.size() << " Qt warning(s) during the run, the first: " << messages.first() << "\n";
    return ok ? 0 : 1;
}
