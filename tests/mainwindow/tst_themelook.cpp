// What the user sees in either theme, on the main window as it runs over
// the DEMO dongle: ticked check boxes and radio buttons against disabled
// and unticked ones, and the file dialogs' texts and background.

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"

namespace {

constexpr quint8 DemoDimmer = 3;

int Luma(QRgb pixel)
{
    return qGray(pixel);
}

// The spread of brightness inside a box without its frame: how much a tick
// or a dot stands out from the box's fill.
int Contrast(const QImage &image)
{
    int low = 255;
    int high = 0;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            low = std::min(low, Luma(image.pixel(x, y)));
            high = std::max(high, Luma(image.pixel(x, y)));
        }
    }
    return high - low;
}

// The largest change of brightness between two pictures of the same box.
int Change(const QImage &a, const QImage &b)
{
    int most = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            most = std::max(most, std::abs(Luma(a.pixel(x, y)) - Luma(b.pixel(x, y))));
    }
    return most;
}

} // namespace

class TestThemeLook : public QObject
{
    Q_OBJECT

private slots:
    void init() { warnings = std::make_unique<WarningGuard>(); }
    void cleanup()
    {
        network.reset();
        const QStringList messages = warnings->Messages();
        warnings.reset();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    void tickedLooksNeitherDisabledNorUnticked_data();
    void tickedLooksNeitherDisabledNorUnticked();
    void fileDialogTextsStandOut_data();
    void fileDialogTextsStandOut();

private:
    void Start(bool night)
    {
        network = std::make_unique<RunningNetwork>();
        network->adjustSeed = [night](ConfigData &seed) { seed.useNightTheme = night; };
        network->Start(nullptr);
        QVERIFY(network->up);
        QCOMPARE(network->window->Config().useNightTheme, night);
    }

    void SelectDemoDimmer()
    {
        ModalDialogHelper noBoxes;
        network->window->DeviceEntry(DemoDimmer).button->click();
        MODAL_DIALOGS_DONE(noBoxes);
        QCOMPARE(network->window->Form().operationStackedWidget->currentIndex(), 1);
    }

    // The indicator as the window draws it, over the window's background.
    QImage Indicator(QAbstractButton *button) const
    {
        QStyleOptionButton option;
        option.initFrom(button);
        const bool radio = qobject_cast<QRadioButton *>(button);
        QRect box = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                          : QStyle::SE_CheckBoxIndicator,
                                                    &option, button);
        box.moveTopLeft(button->mapTo(network->window.get(), box.topLeft()));
        return network->window->grab(box).toImage();
    }

    std::unique_ptr<WarningGuard> warnings;
    std::unique_ptr<RunningNetwork> network;
};

void TestThemeLook::tickedLooksNeitherDisabledNorUnticked_data()
{
    QTest::addColumn<bool>("night");
    QTest::addColumn<QString>("name");
    for (bool night : {false, true}) {
        const char *theme = night ? "night" : "day";
        // On the device list's side of the window, shown once the network
        // is up, and on the wizard's radio page.
        for (const char *name : {"dmxTimeoutCheckBox", "srcVelkraRadioButton"})
            QTest::addRow("%s, %s", theme, name) << night << QString::fromLatin1(name);
    }
}

void TestThemeLook::tickedLooksNeitherDisabledNorUnticked()
{
    QFETCH(bool, night);
    QFETCH(QString, name);

    Start(night);
    SelectDemoDimmer();
    network->window->Form().commonDMX_Button->click();
    auto *button = network->window->findChild<QAbstractButton *>(name);
    QVERIFY(button);
    QWidget *page = button->parentWidget();
    // Only the look is wanted: the page's handlers would write to a device.
    const QSignalBlocker quiet(button);
    button->setEnabled(true);
    button->setChecked(true);
    const QImage ticked = Indicator(button);
    button->setEnabled(false);
    const QImage tickedDisabled = Indicator(button);
    button->setEnabled(true);
    button->setAutoExclusive(false); // a radio button's partner would tick it again
    button->setChecked(false);
    const QImage unticked = Indicator(button);
    button->setAutoExclusive(true);

    QVERIFY2(Contrast(ticked) >= 150, "the tick does not stand out");
    QVERIFY2(Change(ticked, tickedDisabled) >= 60, "ticked looks disabled");
    QVERIFY2(Change(ticked, unticked) >= 150, "ticked looks unticked");
}

void TestThemeLook::fileDialogTextsStandOut_data()
{
    QTest::addColumn<bool>("night");
    QTest::newRow("day") << false;
    QTest::newRow("night") << true;
}

// The show's open dialog, parented to the window and so under its sheet:
// its captions stand out from its background.
void TestThemeLook::fileDialogTextsStandOut()
{
    QFETCH(bool, night);

    Start(night);
    QStringList seen;
    ModalDialogHelper dialogs;
    dialogs.Expect(QStringLiteral("QFileDialog"), QString(), [&seen](QWidget *dialog) {
        const QImage picture = dialog->grab().toImage();
        for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
            if (label && label->isVisible()) {
                const QRect area(label->mapTo(dialog, QPoint(0, 0)), label->size());
                seen << QStringLiteral("%1 %2").arg(label->text()).arg(Contrast(picture.copy(area)));
            }
        }
        static_cast<QDialog *>(dialog)->reject();
    });
    network->window->Form().loadShowButton->click();
    MODAL_DIALOGS_DONE(dialogs);

    QCOMPARE(seen.size(), 3);
    for (const QString &caption : seen)
        QVERIFY2(caption.section(QLatin1Char(' '), -1).toInt() >= 120, qPrintable(caption));
}

BRENNICK_GUI_TEST_MAIN(TestThemeLook)
#include "tst_themelook.moc"
