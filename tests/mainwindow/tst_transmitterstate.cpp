// The virtual transmitter as the main window runs it: the settings file's
// transmitter settings fill its widgets at start, it opens in the main
// window's theme with the night images inverted, follows a theme switch
// while it is open and only then, and its levels survive the main window's
// restart through the settings file.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include "guitestmain.h"
#include "runningnetwork.h"
#include "virtualtx.h"
#include "vtxthemesheets.h"

namespace {

VirtualTx *Transmitter()
{
    for (QWidget *topLevel : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<VirtualTx *>(topLevel))
            return window;
    }
    return nullptr;
}

template <typename T>
T *Child(const char *name)
{
    return Transmitter()->findChild<T *>(QLatin1String(name));
}

QImage Premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage IconImage(const QPushButton *button, const QString &resource)
{
    const QSize size = QImage(resource).size();
    return Premultiplied(button->icon().pixmap(size).toImage());
}

QImage Inverted(const QString &resource)
{
    QImage image = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    image.invertPixels(QImage::InvertRgb);
    return Premultiplied(image);
}

void Seed(ConfigData &seed)
{
    seed.useNightTheme = true;
    VirtualTxConfig &vtx = seed.virtualTx;
    vtx.UsingFaders = false;
    vtx.LevelDisplay = 2;
    vtx.LowChanDMX = 10;
    vtx.HighChanDMX = 20;
    vtx.UsingOverrides = true;
    vtx.Override0ChanDMX = 15;
    vtx.Override0Level = 201;
    vtx.faders[2].Level = 128;
    vtx.faders[2].Name = QStringLiteral("Front");
}

} // namespace

class TestTransmitterState : public QObject
{
    Q_OBJECT

private slots:
    void startSettingsAndThemes();
};

void TestTransmitterState::startSettingsAndThemes()
{
    WarningGuard warnings;
    RunningNetwork network;
    network.adjustSeed = Seed;
    network.Start(nullptr);
    QVERIFY(network.up);
    Tarnwick &window = *network.window;
    network.Timer("pollTimer")->stop();

    // Filled at start, before the window is first shown.
    VirtualTx *transmitter = Transmitter();
    QVERIFY(transmitter && !transmitter->isVisible());
    QCOMPARE(Child<QTabWidget>("vtxControlTabWidget")->currentIndex(), 1);
    QVERIFY(Child<QRadioButton>("percentRadioButton")->isChecked());
    QCOMPARE(Child<QSpinBox>("top2ValueSpinBox")->text(), QStringLiteral("50%"));
    QCOMPARE(Child<QLineEdit>("top2NameEdit")->toolTip(), QStringLiteral("Name:\nFront"));
    QCOMPARE(Child<QLabel>("lowChanLabel")->text(), QStringLiteral("11"));
    QCOMPARE(Child<QPushButton>("overrideButton")->text(), QStringLiteral("Disable Overrides"));
    QCOMPARE(Child<QProgressBar>("progressBar014")->value(), 201);

    // Opened in the night theme: night sheets, inverted images.
    window.Form().virtualTxButton->click();
    transmitter->findChild<QTimer *>(QStringLiteral("outputTimer"))->stop();
    QCOMPARE(transmitter->styleSheet(), VtxThemeSheets::DialogSheet(true));
    const QString chase = QStringLiteral(":/Tarnwick/Resources/Chase.png");
    const QString hide = QStringLiteral(":/Tarnwick/Resources/Hide.png");
    QCOMPARE(IconImage(Child<QPushButton>("chaseButton"), chase), Inverted(chase));
    QCOMPARE(IconImage(Child<QPushButton>("overrideButton"), hide), Inverted(hide));

    // A switch while it is open restyles it; levels stay.
    window.FinishThemeToggle();
    QCOMPARE(transmitter->styleSheet(), VtxThemeSheets::DialogSheet(false));
    QCOMPARE(IconImage(Child<QPushButton>("chaseButton"), chase), Premultiplied(QImage(chase)));
    QCOMPARE(Child<QPushButton>("overrideButton")->text(), QStringLiteral("Disable Overrides"));
    QCOMPARE(Child<QSlider>("top2Slider")->value(), 128);

    // Closed, it keeps its look until it is shown again.
    transmitter->close();
    window.FinishThemeToggle();
    QCOMPARE(transmitter->styleSheet(), VtxThemeSheets::DialogSheet(false));
    window.Form().virtualTxButton->click();
    transmitter->findChild<QTimer *>(QStringLiteral("outputTimer"))->stop();
    QCOMPARE(transmitter->styleSheet(), VtxThemeSheets::DialogSheet(true));

    // What the window holds when it closes is what the next start gets.
    Child<QSlider>("top5Slider")->setValue(77);
    transmitter->close();
    ConfigData written;
    QVERIFY(ConfigManager().LoadConfig(written));
    QCOMPARE(written.virtualTx.faders[5].Level, quint8(77));
    QCOMPARE(written.virtualTx.faders[2].Level, quint8(128));
    QCOMPARE(written.virtualTx.Override0Level, quint8(201));
    QCOMPARE(written.virtualTx.LevelDisplay, quint8(2));
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

BRENNICK_GUI_TEST_MAIN(TestTransmitterState)
#include "tst_transmitterstate.moc"
