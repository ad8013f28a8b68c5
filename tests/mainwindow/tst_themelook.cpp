// What the user sees in either theme, on the main window as it runs over
// the DEMO dongle and on the transmitter window opened from it: ticked check
// boxes and radio buttons against disabled and unticked ones and against
// disabled text, and the file dialogs' texts and background.

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "checked.h"
#include "guitestmain.h"
#include "modaldialoghelper.h"
#include "runningnetwork.h"
#include "virtualtx.h"

namespace {

constexpr quint8 DemoDimmer = 3;
const QString IdDialog = QStringLiteral("Velkra System ID Selection");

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

// The brightness nearest the theme's text colour: white by night, black by
// day. On a caption that is its text, in a box its tick or dot.
int Inkiest(const QImage &image, bool night)
{
    int inkiest = night ? 0 : 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int luma = Luma(image.pixel(x, y));
            inkiest = night ? std::max(inkiest, luma) : std::min(inkiest, luma);
        }
    }
    return inkiest;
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

VirtualTx *Transmitter()
{
    for (QWidget *topLevel : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<VirtualTx *>(topLevel))
            return window;
    }
    return nullptr;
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
    void transmitterTickedLooksNeitherDisabledNorUnticked_data();
    void transmitterTickedLooksNeitherDisabledNorUnticked();
    void fileDialogTextsStandOut_data();
    void fileDialogTextsStandOut();

private:
    // The network up, or (`useSaved` false) the window on the saved
    // configuration's page, where the wizard can be run.
    void Start(bool night, bool useSaved = true)
    {
        network = std::make_unique<RunningNetwork>();
        network->adjustSeed = [night](ConfigData &seed) { seed.useNightTheme = night; };
        if (useSaved) {
            network->Start(nullptr);
            QVERIFY(network->up);
        } else {
            network->useSaved = false;
            QVERIFY(network->Open(nullptr));
        }
        QCOMPARE(network->window->Config().useNightTheme, night);
    }

    void SelectDemoDimmer()
    {
        ModalDialogHelper noBoxes;
        network->window->DeviceEntry(DemoDimmer).button->click();
        MODAL_DIALOGS_DONE(noBoxes);
        QCOMPARE(network->window->Form().operationStackedWidget->currentIndex(), 1);
    }

    // The indicator or the caption as its window draws it, over the
    // window's background.
    static QImage Part(QAbstractButton *button, bool caption)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton *>(button);
        const QStyle::SubElement part = caption ? radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents
                                        : radio ? QStyle::SE_RadioButtonIndicator
                                                : QStyle::SE_CheckBoxIndicator;
        QRect area = button->style()->subElementRect(part, &option, button);
        area.moveTopLeft(button->mapTo(button->window(), area.topLeft()));
        return button->window()->grab(area).toImage();
    }
    static QImage Indicator(QAbstractButton *button) { return Part(button, false); }

    // Ticked, ticked and disabled, unticked: three looks a glance tells
    // apart, and a tick or dot that stands out from disabled text.
    static void CheckTicks(QAbstractButton *button, bool night);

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

    CHECKED(Start(night));
    CHECKED(SelectDemoDimmer());
    network->window->Form().commonDMX_Button->click();
    auto *button = network->window->findChild<QAbstractButton *>(name);
    QVERIFY(button);
    CHECKED(CheckTicks(button, night));
}

void TestThemeLook::CheckTicks(QAbstractButton *button, bool night)
{
    // Only the look is wanted: the handlers would write to a device or
    // start a chase.
    const QSignalBlocker quiet(button);
    button->setEnabled(true);
    button->setChecked(true);
    const QImage ticked = Indicator(button);
    button->setEnabled(false);
    const QImage tickedDisabled = Indicator(button);
    const int disabledText = Inkiest(Part(button, true), night);
    button->setEnabled(true);
    button->setAutoExclusive(false); // a radio button's partner would tick it again
    button->setChecked(false);
    const QImage unticked = Indicator(button);
    button->setAutoExclusive(true);

    QVERIFY2(Contrast(ticked) >= 150, "the tick does not stand out");
    QVERIFY2(Change(ticked, tickedDisabled) >= 60, "ticked looks disabled");
    QVERIFY2(Change(ticked, unticked) >= 150, "ticked looks unticked");
    const int tick = Inkiest(ticked, night);
    QVERIFY2(std::abs(tick - disabledText) >= 50,
             qPrintable(QStringLiteral("the tick (%1) has the grey of disabled text (%2)").arg(tick).arg(disabledText)));
}

void TestThemeLook::transmitterTickedLooksNeitherDisabledNorUnticked_data()
{
    QTest::addColumn<bool>("night");
    QTest::addColumn<QString>("name");
    for (bool night : {false, true}) {
        const char *theme = night ? "night" : "day";
        // A Chase box on the fader board, a DMX Packets and a Level Format
        // choice.
        for (const char *name : {"top0ChaseCheckBox", "dmx30RadioButton", "decimalRadioButton"})
            QTest::addRow("%s, %s", theme, name) << night << QString::fromLatin1(name);
    }
}

void TestThemeLook::transmitterTickedLooksNeitherDisabledNorUnticked()
{
    QFETCH(bool, night);
    QFETCH(QString, name);

    CHECKED(Start(night));
    network->window->Form().virtualTxButton->click();
    VirtualTx *transmitter = Transmitter();
    QVERIFY(transmitter && transmitter->isVisible());
    // The stream is not under test.
    transmitter->findChild<QTimer *>(QStringLiteral("outputTimer"))->stop();
    auto *button = transmitter->findChild<QAbstractButton *>(name);
    QVERIFY(button);
    CHECKED(CheckTicks(button, night));
    transmitter->hide();
}

void TestThemeLook::fileDialogTextsStandOut_data()
{
    QTest::addColumn<bool>("night");
    QTest::addColumn<QString>("opener");
    for (bool night : {false, true}) {
        const char *theme = night ? "night" : "day";
        // The show's open dialog; the ID-file dialog from the System ID
        // dialog and from the wizard's ID page.
        for (const char *opener : {"loadShowButton", "selectDongleIdButton", "runWizardButton"})
            QTest::addRow("%s, %s", theme, opener) << night << QString::fromLatin1(opener);
    }
}

// A file dialog, parented to the window or to one of its dialogs and so
// under its sheet: its captions stand out from its background.
void TestThemeLook::fileDialogTextsStandOut()
{
    QFETCH(bool, night);
    QFETCH(QString, opener);

    const bool wizard = opener == QLatin1String("runWizardButton");
    CHECKED(Start(night, !wizard));
    QStringList seen;
    ModalDialogHelper dialogs;
    const auto look = [&seen](QWidget *dialog) {
        const QImage picture = dialog->grab().toImage();
        for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
            if (label && label->isVisible()) {
                const QRect area(label->mapTo(dialog, QPoint(0, 0)), label->size());
                seen << QStringLiteral("%1 %2").arg(label->text()).arg(Contrast(picture.copy(area)));
            }
        }
        static_cast<QDialog *>(dialog)->reject();
    };
    Ui_TarnwickClass &form = network->window->Form();
    if (opener == QLatin1String("loadShowButton")) {
        dialogs.Expect(QStringLiteral("QFileDialog"), QString(), look);
        form.loadShowButton->click();
    } else if (opener == QLatin1String("selectDongleIdButton")) {
        dialogs.Expect(IdDialog, QString(), [](QWidget *dialog) {
            QTimer::singleShot(0, dialog->findChild<QPushButton *>(QStringLiteral("sysIdButton")),
                               &QPushButton::click);
        });
        dialogs.Expect(QStringLiteral("Open ID File"), QString(), look);
        dialogs.Expect(IdDialog, QString(), [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
        form.selectDongleIdButton->click();
    } else {
        form.runWizardButton->click();
        dialogs.Expect(QStringLiteral("Open ID File"), QString(), look);
        form.sysIdButton->click();
    }
    MODAL_DIALOGS_DONE(dialogs);

    QCOMPARE(seen.size(), 3);
    for (const QString &caption : seen)
        QVERIFY2(caption.section(QLatin1Char(' '), -1).toInt() >= 120, qPrintable(caption));
}

BRENNICK_GUI_TEST_MAIN(TestThemeLook)
#include "tst_themelook.moc"
