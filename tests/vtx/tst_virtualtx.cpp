// The virtual transmitter window's lifecycle: construction on the form,
// showing (the stream starts), closing by the close button or Escape (the
// stream stops with the closing frame and the settings go to the main
// window and its settings file), and Return, which finishes an edit without
// clicking a button.

#include <QAbstractAnimation>
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QRadioButton>
#include <QSignalSpy>

#include "configmanager.h"
#include "guitestmain.h"
#include "serialrig.h"
#include "vtxcontrols.h"

namespace {

const QByteArray ClosingFrame = HexBytes("AA 59 00 00 00 00 00 00 FC");

QVector<int> Addresses(const VtxWindowRig &rig)
{
    QVector<int> addresses;
    for (int strip = 0; strip < 24; ++strip)
        addresses << rig.AddressBox(strip)->value();
    addresses << rig.Child<QSpinBox>(QStringLiteral("override0ChannelSpinBox"))->value()
              << rig.Child<QSpinBox>(QStringLiteral("override1ChannelSpinBox"))->value();
    return addresses;
}

} // namespace

class TestVirtualTx : public QObject
{
    Q_OBJECT

private slots:
    void builtOnItsForm();
    void shownBeforeAnySettingsStreamsItsForm();
    void showStartsTheStreamOnce();
    void closing_data();
    void closing();
    void returnClicksNoButton_data();
    void returnClicksNoButton();
    void returnFinishesATypedAddress();
    void focusedButtonTakesItsOwnReturn();
    void destroyedWhileShownWithAFocusedBox_data();
    void destroyedWhileShownWithAFocusedBox();
};

void TestVirtualTx::builtOnItsForm()
{
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTx &window = *rig.window;

    QVERIFY(window.isWindow());
    QVERIFY(!window.parent());
    QCOMPARE(window.objectName(), QStringLiteral("VirtualTx"));
    QCOMPARE(window.minimumSize(), QSize(812, 598));
    QCOMPARE(window.maximumSize(), QSize(812, 598));
    QCOMPARE(window.FaderBoardTab(), rig.Child<QWidget>(QStringLiteral("faderBoardTab")));
    QVERIFY(!rig.OutputTimer()->isActive());

    // The bar colours repeat every three addresses.
    const QStringList colours{"rgba(255, 128, 128, 240)", "rgba(0, 255, 0, 240)", "rgba(128, 128, 255, 240)"};
    for (int bar : {0, 1, 2, 3, 100, 510, 511}) {
        const QString name = QStringLiteral("progressBar%1").arg(bar, 3, 10, QLatin1Char('0'));
        QCOMPARE(rig.Child<QProgressBar>(name)->styleSheet(),
                 QStringLiteral("QProgressBar::chunk {background-color: %1;}").arg(colours[bar % 3]));
    }

    // The override panel's animation goes with the window.
    auto *animation = rig.Child<QPropertyAnimation>(QStringLiteral("overrideAnimation"));
    QVERIFY(animation);
    QCOMPARE(animation->parent(), &window);
    QCOMPARE(animation->targetObject(), rig.Child<QObject>(QStringLiteral("overrideWidget")));
    QCOMPARE(animation->propertyName(), QByteArray("size"));

    // Both tabs show without a Qt warning.
    rig.Show();
    auto *tabs = rig.Child<QTabWidget>(QStringLiteral("vtxControlTabWidget"));
    for (int tab : {0, 1}) {
        tabs->setCurrentIndex(tab);
        QVERIFY(!window.grab().isNull());
    }
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVirtualTx::shownBeforeAnySettingsStreamsItsForm()
{
    // No SetSettings: the form's own state (the address range 1-512 in
    // front) is what goes out, two blocks per tick from the first tick on.
    VtxWindowRig rig;
    QVERIFY(rig.host.comms.OpenPort(rig.dongle.PortName(), 115200));
    rig.window = std::make_unique<VirtualTx>(&rig.host);
    rig.Show();
    rig.Tick(2);
    QCOMPARE(rig.Frames(5), (QStringList{"S17039,513", "B1", "B2", "B3", "B4"}));
}

void TestVirtualTx::showStartsTheStreamOnce()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.DefaultFaderBoard();
    rig.window->show();
    QVERIFY(rig.OutputTimer()->isActive());
    QCOMPARE(rig.OutputTimer()->interval(), 21);
    QVERIFY(!rig.OutputTimer()->isSingleShot());
    rig.OutputTimer()->stop();

    rig.Tick(5);
    // Opening the window again while it is open only raises it: the tick
    // count runs on, so the next stream-control frame is tick 24's.
    rig.window->show();
    rig.window->activateWindow();
    rig.OutputTimer()->stop();
    rig.Tick(20);
    QStringList frames = rig.Frames(27);
    QCOMPARE(frames.count(QStringLiteral("S17039,513")), 2);
    QCOMPARE(frames.indexOf(QStringLiteral("S17039,513"), 1), 25);
}

void TestVirtualTx::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("rangeTab");
    QTest::newRow("close button") << "close" << false;
    QTest::newRow("Escape on the window") << "window" << false;
    QTest::newRow("Escape in an address box") << "top4ChannelSpinBox" << false;
    QTest::newRow("Escape in a name edit") << "bottom2NameEdit" << false;
    QTest::newRow("Escape on a fader slider") << "top7Slider" << false;
    QTest::newRow("Escape in a level box") << "bottom9ValueSpinBox" << false;
    QTest::newRow("Escape on a chase flag") << "top1ChaseCheckBox" << false;
    QTest::newRow("Escape on a push button") << "allOffButton" << false;
    QTest::newRow("Escape on a radio button") << "dmx20RadioButton" << false;
    QTest::newRow("Escape on a step slider") << "fadeRateHorizontalSlider" << false;
    QTest::newRow("Escape on the tab bar") << "qt_tabwidget_tabbar" << false;
    QTest::newRow("Escape on an override slider") << "override1Slider" << true;
    QTest::newRow("Escape in an override level box") << "override0ValueSpinBox" << true;
    QTest::newRow("Escape in an override address box") << "override0ChannelSpinBox" << true;
    QTest::newRow("Escape on a range slider") << "highChannelSlider" << true;
}

void TestVirtualTx::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, rangeTab);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig given;
    given.FileFolderVTX = QStringLiteral("/media/shows");
    given.PacketPeriodDMX = VirtualTx::PacketPeriod30Fps;
    given.UsingFaders = !rangeTab;
    given.UsingOverrides = rangeTab;
    rig.window->SetSettings(given);

    // Streaming on its own timer.
    rig.window->show();
    QVERIFY(rig.dongle.WaitForFrames(3));

    if (how == QLatin1String("close")) {
        QVERIFY(rig.window->close());
    } else if (how == QLatin1String("window")) {
        QTest::keyClick(rig.window.get(), Qt::Key_Escape);
    } else {
        QWidget *control = rig.Child<QWidget>(how);
        QVERIFY(control && control->isVisible());
        QTest::keyClick(control, Qt::Key_Escape);
    }

    QVERIFY(!rig.window->isVisible());
    QVERIFY(!rig.OutputTimer()->isActive());
    // The closing frame is the last: nothing follows it once the frames on
    // their way have arrived.
    VtxControls::Drain(rig, 1);
    QCOMPARE(rig.dongle.Frames().last().bytes, ClosingFrame);
    QCOMPARE(rig.dongle.Frames(0x59).last().bytes, ClosingFrame);

    // The settings went to the main window, which wrote its settings file.
    QCOMPARE(rig.host.stored.size(), 1);
    QCOMPARE(rig.host.stored[0].FileFolderVTX, given.FileFolderVTX);
    QCOMPARE(rig.host.stored[0].PacketPeriodDMX, given.PacketPeriodDMX);
    QCOMPARE(rig.host.stored[0].UsingOverrides, rangeTab);
    ConfigData written;
    QVERIFY(ConfigManager().LoadConfig(written));
    QCOMPARE(written.virtualTx.FileFolderVTX, given.FileFolderVTX);
    QCOMPARE(written.virtualTx.PacketPeriodDMX, given.PacketPeriodDMX);

    // Shown again, the stream starts over with a stream-control frame.
    rig.dongle.ClearTraffic();
    rig.Show();
    rig.Tick();
    QCOMPARE(rig.Frames(rangeTab ? 3 : 2),
             rangeTab ? (QStringList{"S24500,513", "B1", "B2"}) : (QStringList{"S24500,513", "B0"}));
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

void TestVirtualTx::returnClicksNoButton_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("key");
    QTest::newRow("name edit, Return") << "top0NameEdit" << int(Qt::Key_Return);
    QTest::newRow("address box, Return") << "top5ChannelSpinBox" << int(Qt::Key_Return);
    QTest::newRow("address box, Enter") << "bottom11ChannelSpinBox" << int(Qt::Key_Enter);
    QTest::newRow("level box, Return") << "bottom3ValueSpinBox" << int(Qt::Key_Return);
    QTest::newRow("override address box, Return") << "override1ChannelSpinBox" << int(Qt::Key_Return);
}

void TestVirtualTx::returnClicksNoButton()
{
    QFETCH(QString, widget);
    QFETCH(int, key);
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.DefaultFaderBoard();
    rig.Show();
    const QVector<int> addresses = Addresses(rig);
    int clicks = 0;
    for (QPushButton *button : rig.window->findChildren<QPushButton *>())
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });

    QWidget *target = rig.Child<QWidget>(widget);
    QVERIFY(target);
    target->setFocus();
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);

    QCOMPARE(clicks, 0);
    QCOMPARE(Addresses(rig), addresses);
    QVERIFY(rig.window->isVisible());
    QVERIFY(rig.host.stored.isEmpty());
}

void TestVirtualTx::returnFinishesATypedAddress()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.DefaultFaderBoard();
    rig.Show();
    rig.Slider(0)->setValue(77);
    int clicks = 0;
    for (QPushButton *button : rig.window->findChildren<QPushButton *>())
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });

    // Typed and confirmed with Return: the address is taken (block 1 joins
    // the stream with the fader's level) and no button rewrites it.
    QSpinBox *box = rig.AddressBox(0);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("100"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(clicks, 0);
    QCOMPARE(box->value(), 100);
    rig.Tick();
    QCOMPARE(rig.Frames(3), (QStringList{"S17039,513", "B1", "B0"}));
    QCOMPARE(quint8(rig.dongle.Frames(0x51).first().bytes[2 + 35]), quint8(77));
    QCOMPARE(rig.dongle.Frames(0x50).first().bytes.mid(2, 64).count('\0'), 64);
}

void TestVirtualTx::focusedButtonTakesItsOwnReturn()
{
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    rig.Show();
    QApplication::setActiveWindow(rig.window.get());
    const auto defaults = [&rig] {
        QStringList names;
        for (QPushButton *button : rig.window->findChildren<QPushButton *>()) {
            if (button->isDefault())
                names << button->objectName();
        }
        return names;
    };
    // No button is drawn as the default, neither when shown nor after one
    // had the focus.
    QCOMPARE(defaults(), QStringList());

    int clicks = 0;
    for (QPushButton *button : rig.window->findChildren<QPushButton *>())
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    for (const char *name : {"topChaseNoneButton", "allOffButton"}) {
        auto *button = rig.Child<QPushButton>(QLatin1String(name));
        QSignalSpy clicked(button, &QPushButton::clicked);
        button->setFocus();
        QVERIFY(button->hasFocus());
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(defaults(), QStringList());
    }
    QCOMPARE(clicks, 2);
    rig.AddressBox(0)->setFocus();
    QCOMPARE(defaults(), QStringList());
    QVERIFY(rig.window->isVisible());
}

void TestVirtualTx::destroyedWhileShownWithAFocusedBox_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("address box") << "top3ChannelSpinBox";
    QTest::newRow("level box") << "bottom7ValueSpinBox";
    QTest::newRow("override address box") << "override0ChannelSpinBox";
    QTest::newRow("name edit") << "bottom0NameEdit";
}

void TestVirtualTx::destroyedWhileShownWithAFocusedBox()
{
    // As when the program quits with the window open: the focused box loses
    // its focus while the window is torn down, and no slot may run then.
    QFETCH(QString, widget);
    WarningGuard warnings;
    VtxWindowRig rig;
    QVERIFY(rig.Open());
    VirtualTxConfig config;
    config.UsingOverrides = true;
    rig.window->SetSettings(config);
    rig.Show();
    QApplication::setActiveWindow(rig.window.get());
    QWidget *target = rig.Child<QWidget>(widget);
    QVERIFY(target);
    target->setFocus();
    QVERIFY(target->hasFocus());
    rig.window.reset();
    QVERIFY(!QApplication::focusWidget());
    QVERIFY2(warnings.Messages().isEmpty(), qPrintable(warnings.Messages().join('\n')));
}

BRENNICK_GUI_TEST_MAIN(TestVirtualTx)
#include "tst_virtualtx.moc"
