// One device-list entry: its status from the detected and the show
// identity, the row's icon, tooltip and enabled state, the sparkle when a
// device comes or goes, and the context menu that edits the show.

#include "devicedisplayinfo.h"
#include "devicelisthost.h"
#include "guitestmain.h"
#include "stylebuilder.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Implements every DeviceListHost hook the entry calls, answering from the public fields below so
// each test can switch show mode or theme between calls and then read back the edits the entry
// reported.
class StandInDeviceListHost : public DeviceListHost
{
public:
    // Snapshot of the entry taken at the moment it reports an edit, so a test can check that the
    // show identity and the status were already updated before the host was told.
    struct Edit
    {
        DeviceIdentity show;
        DeviceStatus status;
    };

    bool IsShowMode() const override { return showMode; }
    bool IsNightTheme() const override { return nightTheme; }
    // Uses the same StyleBuilder swap that the tests apply to their expected day sheets, so
    // night-theme comparisons reduce to comparing two swapped strings.
    void ApplyNightRewrite(QString &sheet) const override { StyleBuilder::SwapThemeColours(sheet); }
    QButtonGroup &DeviceButtonGroup() override { return group; }
    // Records what the entry looks like when the main window would save
    // and rebuild.
    void OnShowEntryEdited() override { edits.append({entry->show, entry->status}); }

    // On by default, so status icons, greying, sparkles and menus are active unless a test turns
    // show mode off.
    bool showMode = true;
    bool nightTheme = false;
    QButtonGroup group;
    // Set in init to the fixture's entry; OnShowEntryEdited reads the show identity and status
    // from here, not from whichever entry raised the edit.
    const DeviceDisplayInfo *entry = nullptr;
    // One element per OnShowEntryEdited call; tests compare its size to count how many edits a
    // menu choice reported.
    QVector<Edit> edits;
};

// Detected and show identity of an entry, type and name each.
struct Pair
{
    // A type of 0 is the unknown type; the expected tooltips show it as UNKNOWN.
    int detectedType;
    QString detectedName;
    int showType;
    QString showName;
};

// Every entry built by init gets this unit, which is why each expected tooltip begins with Unit
// Number=7.
constexpr int Unit = 7;

} // namespace

// Registered so Pair and DeviceStatus can be used as QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(Pair)
Q_DECLARE_METATYPE(DeviceStatus)

class TestDeviceDisplayInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createdRow_data();
    void createdRow();
    void statusRules_data();
    void statusRules();
    void withoutShowMode_data();
    void withoutShowMode();
    void setInfoAndClearDetected();
    void themeStyle_data();
    void themeStyle();
    void sparkle_data();
    void sparkle();
    void menuActions_data();
    void menuActions();
    void menuEditsShow_data();
    void menuEditsShow();
    void menuChoiceAfterTheDeviceLeft_data();
    void menuChoiceAfterTheDeviceLeft();
    void menuDoesNotOpen_data();
    void menuDoesNotOpen();
    void unknownTypeRows_data();
    void unknownTypeRows();

private:
    // Overwrites both identities and then calls UpdateStatus once, so status, tooltip, icon and
    // greying are recomputed from the new pair; the unit number and the inUse flag are left as
    // they were.
    void Apply(DeviceDisplayInfo &entry, const Pair &pair);
    QPropertyAnimation *Animation() const
    {
        // The animation is found by object name as a child of the entry, so it has to be created
        // under the entry with exactly this name.
        return m_entry->findChild<QPropertyAnimation *>(QStringLiteral("sparkleAnimation"));
    }
    // Requests the entry's context menu; the menu, if one opens, is read and
    // then answered by choosing the action at index choose (-1 closes it),
    // after running whileOpen (what happens to the entry while the user
    // reads the menu). Returns the texts the menu shows, or nothing when no
    // menu opened.
    QStringList RunMenu(DeviceDisplayInfo &entry, int choose, QString *styleSheet = nullptr,
                        const std::function<void()> &whileOpen = {});

    std::unique_ptr<WarningGuard> m_guard;
    std::unique_ptr<QWidget> m_list;
    std::unique_ptr<StandInDeviceListHost> m_host;
    std::unique_ptr<DeviceDisplayInfo> m_entry;
};

// Each test function gets a fresh guard, list, host and entry, so no status, edit or animation
// state carries over from the previous one.
void TestDeviceDisplayInfo::init()
{
    m_guard = std::make_unique<WarningGuard>();
    m_list = std::make_unique<QWidget>();
    // Wide enough for the 191-pixel row that CreateWidgets lays out at the list's top-left corner.
    m_list->resize(200, 300);
    m_host = std::make_unique<StandInDeviceListHost>();
    m_entry = std::make_unique<DeviceDisplayInfo>();
    // Linked before CreateWidgets so that any edit the entry reports can already be read back
    // through the host.
    m_host->entry = m_entry.get();
    m_entry->CreateWidgets(m_list.get(), Unit, m_host.get());
    m_list->show();
    // CreateWidgets leaves the container hidden, as createdRow checks, so it is shown here for
    // childAt and the context menu to work on a visible row.
    m_entry->container->show();
}

void TestDeviceDisplayInfo::cleanup()
{
    // Torn down in this order: the entry first, then the list its container sits under, then the
    // host whose button group holds the entry's button.
    m_entry.reset();
    m_list.reset();
    m_host.reset();
    // The guard goes before the check, so a failure does not leave its
    // handler behind for the next test function.
    const QStringList messages = m_guard->Messages();
    m_guard.reset();
    QCOMPARE(messages, QStringList());
}

void TestDeviceDisplayInfo::Apply(DeviceDisplayInfo &entry, const Pair &pair)
{
    entry.detected.productType = pair.detectedType;
    entry.detected.name = pair.detectedName;
    entry.show.productType = pair.showType;
    entry.show.name = pair.showName;
    entry.UpdateStatus();
}

QStringList TestDeviceDisplayInfo::RunMenu(DeviceDisplayInfo &entry, int choose, QString *styleSheet,
                                           const std::function<void()> &whileOpen)
{
    // Filled inside the timer callback; it is only non-empty on return if the menu ran its own
    // event loop while the signal below was being emitted.
    QStringList texts;
    QTimer poll;
    // The 5 ms poll runs inside the menu's event loop and catches the menu as soon as it becomes
    // the active popup; if no menu opens, the emit returns, the timer is destroyed and the list
    // stays empty.
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        // Menu actions double an ampersand so it is not taken as a mnemonic; undoing that lets the
        // expected texts read as the user sees them, for example Add 'R&D' to Show.
        for (QAction *action : menu->actions())
            texts << action->text().replace(QLatin1String("&&"), QLatin1String("&"));
        if (styleSheet)
            *styleSheet = menu->styleSheet();
        if (whileOpen)
            whileOpen();
        // Any index outside the action list, such as -1, closes the menu with Escape so that
        // nothing is chosen.
        if (choose >= 0 && choose < menu->actions().size()) {
            menu->setActiveAction(menu->actions().at(choose));
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    poll.start();
    // The point lies inside the row, so this acts like a right click at the row's top-left corner.
    emit entry.container->customContextMenuRequested(QPoint(3, 3));
    return texts;
}

void TestDeviceDisplayInfo::createdRow_data()
{
    // Covers both ends of the quint8 unit number range, including 0, which the entry treats as a
    // device with no number.
    QTest::addColumn<int>("unit");
    QTest::newRow("unit 0") << 0;
    QTest::newRow("unit 255") << 255;
}

void TestDeviceDisplayInfo::createdRow()
{
    QFETCH(int, unit);
    QWidget list;
    // A local entry rather than the fixture's, so the show name can be set before CreateWidgets to
    // show that CreateWidgets keeps it and only fills in the unit.
    DeviceDisplayInfo entry;
    entry.show.name = QStringLiteral("kept");
    entry.CreateWidgets(&list, unit, m_host.get());

    QCOMPARE(entry.container->parentWidget(), &list);
    QVERIFY(entry.container->isHidden());
    QCOMPARE(entry.container->geometry(), QRect(0, 0, 191, 25));
    QCOMPARE(entry.container->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(entry.statusIcon->geometry(), QRect(164, 1, 24, 22));
    QCOMPARE(entry.button->objectName(), QStringLiteral("deviceStatus%1Button").arg(unit));
    QVERIFY(entry.button->isCheckable());
    QVERIFY(entry.button->autoExclusive());
    QVERIFY(m_host->group.buttons().contains(entry.button));
    QCOMPARE(entry.unitLabel->objectName(), QStringLiteral("deviceStatus%1UnitNumLabel").arg(unit));
    QCOMPARE(entry.unitLabel->parentWidget(), entry.button);
    // Unit 0 stands for devices without a number: it never shows one.
    QCOMPARE(entry.unitLabel->isHidden(), unit == 0);
    QVERIFY(entry.sparkle->isHidden());
    QVERIFY(!entry.sparkle->pixmap(Qt::ReturnByValue).isNull());
    // The sparkle reaches past the 191 by 25 row on every side, so its glow spills over the row's
    // edges.
    QCOMPARE(entry.sparkle->geometry(), QRect(-28, -5, 200, 35));

    // Both identities take the new unit; the detected one gets an empty name and type 0, while the
    // show one keeps its name.
    QCOMPARE(entry.detected, (DeviceIdentity{quint8(unit), QString(), 0}));
    QCOMPARE(entry.show, (DeviceIdentity{quint8(unit), QStringLiteral("kept"), 0}));
    QVERIFY(!entry.inUse && !entry.missLogged && !entry.unnamed);
}

void TestDeviceDisplayInfo::statusRules_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<DeviceStatus>("status");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("icon");

    // Expected icons are compared pixel by pixel with these resources, so each one must load at 24
    // by 22.
    const QString phantom = QStringLiteral(":/Tarnwick/Resources/Phantom.png");
    const QString interloper = QStringLiteral(":/Tarnwick/Resources/Interloper.png");
    const QString conflict = QStringLiteral(":/Tarnwick/Resources/Conflict.png");
    const auto detectedText = [](const QString &name, const QString &type) {
        return QStringLiteral("Unit Number=7\nDetected:\n    Device Name=%1\n    Device Type=%2").arg(name, type);
    };

    // Nothing detected and nothing in the show: status Ok, with no tooltip and no icon.
    QTest::newRow("1 empty entry") << Pair{0, "", 0, ""} << DeviceStatus::Ok << "" << "";
    QTest::newRow("2 detected, not in show")
        << Pair{4, "Truss", 0, ""} << DeviceStatus::Unexpected
        << "WARNING: This device has been detected but is not a member of the current Show!\n"
           "Unit Number=7\nDetected:\n    Device Name=Truss\n    Device Type=Lumbra4\n"
           "Right click this device to add it to the Show."
        << interloper;
    QTest::newRow("2 detected without a name")
        << Pair{12, "", 0, ""} << DeviceStatus::Unexpected
        << "WARNING: This device has been detected but is not a member of the current Show!\n"
           "Unit Number=7\nDetected:\n    Device Name=\n    Device Type=Pelora\n"
           "Right click this device to add it to the Show."
        << interloper;
    QTest::newRow("3 in show, not detected")
        << Pair{0, "", 3, "Wing"} << DeviceStatus::Missing
        << "WARNING: This device is not currently reachable!\n"
           "Unit Number=7\nDevice Name=Wing\nDevice Type=Lumbra2\n"
           "Right click this device to remove it from the Show."
        << phantom;
    QTest::newRow("3 in show without a name") << Pair{0, "", 3, ""} << DeviceStatus::Missing
                                             << "WARNING: This device is not currently reachable!\n"
                                                "Unit Number=7\nDevice Name=\nDevice Type=Lumbra2\n"
                                                "Right click this device to remove it from the Show."
                                             << phantom;
    QTest::newRow("4 matches") << Pair{5, "FOH", 5, "FOH"} << DeviceStatus::Ok << detectedText("FOH", "Lumbra6")
                               << "";
    QTest::newRow("5 other name")
        << Pair{5, "FOH", 5, "Stage"} << DeviceStatus::NameConflict
        << "CONFLICT: A device with a different name has been detected!\n" + detectedText("FOH", "Lumbra6")
               + "\nRight click this device to update the name in the Show."
        << conflict;
    // Names are compared case-sensitively, so foh against FOH is a conflict.
    QTest::newRow("5 names differ in case only") << Pair{5, "foh", 5, "FOH"} << DeviceStatus::NameConflict
                                                 << "CONFLICT: A device with a different name has been detected!\n"
                                                        + detectedText("foh", "Lumbra6")
                                                        + "\nRight click this device to update the name in the Show."
                                                 << conflict;
    // A name reported with type 0 counts as a name conflict even when the show has no entry for
    // the unit.
    QTest::newRow("5 detected type 0 not in show")
        << Pair{0, "Mystery", 0, ""} << DeviceStatus::NameConflict
        << "CONFLICT: A device with a different name has been detected!\n" + detectedText("Mystery", "UNKNOWN")
               + "\nRight click this device to update the name in the Show."
        << conflict;
    QTest::newRow("6 other type, same name")
        << Pair{2, "FOH", 5, "FOH"} << DeviceStatus::NameAndTypeConflict
        << "CONFLICT: A device with a different name and type has been detected!\n" + detectedText("FOH", "Gatra")
               + "\nRight click this device to resolve this conflict."
        << conflict;
    // A show entry that has a name but type 0, against a typed device of the same name, is still a
    // type conflict.
    QTest::newRow("6 show name without a type")
        << Pair{4, "Truss", 0, "Truss"} << DeviceStatus::NameAndTypeConflict
        << "CONFLICT: A device with a different name and type has been detected!\n" + detectedText("Truss", "Lumbra4")
               + "\nRight click this device to resolve this conflict."
        << conflict;
    QTest::newRow("6 unknown type against the show")
        << Pair{0, "Name unassigned", 4, "Dim"} << DeviceStatus::NameAndTypeConflict
        << "CONFLICT: A device with a different name and type has been detected!\n"
               + detectedText("Name unassigned", "UNKNOWN") + "\nRight click this device to resolve this conflict."
        << conflict;
}

// Each rule through the pure function and through a row in show mode.
void TestDeviceDisplayInfo::statusRules()
{
    QFETCH(Pair, pair);
    QFETCH(DeviceStatus, status);
    QFETCH(QString, tooltip);
    QFETCH(QString, icon);

    // Seeded with a non-empty value so the first row proves that ComputeStatus clears the tooltip
    // rather than leaving it untouched.
    QString computedTooltip = QStringLiteral("stale");
    const DeviceIdentity detected{Unit, pair.detectedName, pair.detectedType};
    const DeviceIdentity show{Unit, pair.showName, pair.showType};
    // The detected identity here is non-empty exactly when the device answers; the empty-identity
    // device that answers is covered by unknownTypeRows.
    const bool answers = pair.detectedType != 0 || !pair.detectedName.isEmpty();
    QCOMPARE(DeviceDisplayInfo::ComputeStatus(detected, show, answers, &computedTooltip), status);
    QCOMPARE(computedTooltip, tooltip);

    Apply(*m_entry, pair);
    QCOMPARE(m_entry->status, status);
    QCOMPARE(m_entry->container->toolTip(), tooltip);
    QCOMPARE(m_entry->statusIcon->isHidden(), icon.isEmpty());
    if (!icon.isEmpty()) {
        const QImage expected = QPixmap(icon).toImage();
        QCOMPARE(expected.size(), QSize(24, 22));
        QCOMPARE(m_entry->statusIcon->pixmap(Qt::ReturnByValue).toImage(), expected);
    }
    // A missing device's row is greyed: disabled, under the background.
    const bool missing = status == DeviceStatus::Missing;
    QCOMPARE(m_entry->button->isEnabled(), !missing);
    // The point at 100,12 lies in the middle of the row: a missing row has its background widget
    // on top there, while any other row has the button on top.
    QCOMPARE(m_entry->container->childAt(100, 12),
             missing ? m_entry->background : static_cast<QWidget *>(m_entry->button));
}

void TestDeviceDisplayInfo::withoutShowMode_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<DeviceStatus>("status");
    QTest::addColumn<QString>("tooltip");

    // A missing device has nothing detected, so outside show mode its tooltip is empty.
    QTest::newRow("missing") << Pair{0, "", 3, "Wing"} << DeviceStatus::Missing << "";
    QTest::newRow("unexpected") << Pair{4, "Truss", 0, ""} << DeviceStatus::Unexpected
                                << "Unit Number=7\nDetected:\n    Device Name=Truss\n    Device Type=Lumbra4";
    QTest::newRow("conflict") << Pair{2, "FOH", 5, "FOH"} << DeviceStatus::NameAndTypeConflict
                              << "Unit Number=7\nDetected:\n    Device Name=FOH\n    Device Type=Gatra";
    QTest::newRow("name only") << Pair{0, "Odd", 0, ""} << DeviceStatus::NameConflict
                               << "Unit Number=7\nDetected:\n    Device Name=Odd\n    Device Type=UNKNOWN";
}

// The status is still worked out, but the row shows only what was detected.
void TestDeviceDisplayInfo::withoutShowMode()
{
    QFETCH(Pair, pair);
    QFETCH(DeviceStatus, status);
    QFETCH(QString, tooltip);

    Apply(*m_entry, Pair{0, "", 3, "Wing"}); // greyed and with an icon first
    // Turned off after the first Apply, so the rows below show that leaving show mode removes the
    // icon and the greying along with the warning text.
    m_host->showMode = false;
    Apply(*m_entry, pair);
    QCOMPARE(m_entry->status, status);
    QCOMPARE(m_entry->container->toolTip(), tooltip);
    QVERIFY(m_entry->statusIcon->isHidden());
    QVERIFY(m_entry->button->isEnabled());
    QCOMPARE(m_entry->container->childAt(100, 12), static_cast<QWidget *>(m_entry->button));
}

void TestDeviceDisplayInfo::setInfoAndClearDetected()
{
    // SetInfo replaces the show identity and recomputes the status: Missing, because nothing has
    // been detected yet.
    m_entry->SetInfo(DeviceIdentity{Unit, QStringLiteral("Wing"), 3});
    QCOMPARE(m_entry->show, (DeviceIdentity{Unit, QStringLiteral("Wing"), 3}));
    QCOMPARE(m_entry->status, DeviceStatus::Missing);

    // Flags set by hand so the later check can show that ClearDetected resets every one of them.
    m_entry->inUse = true;
    m_entry->missLogged = true;
    m_entry->unnamed = true;
    Apply(*m_entry, Pair{3, "Wing", 3, "Wing"});
    QCOMPARE(m_entry->status, DeviceStatus::Ok);

    // Empties only the detected side; with the show identity kept, the status goes back to Missing
    // and the button is disabled again.
    m_entry->ClearDetected();
    QVERIFY(!m_entry->inUse && !m_entry->missLogged && !m_entry->unnamed);
    QCOMPARE(m_entry->detected, (DeviceIdentity{Unit, QString(), 0}));
    QCOMPARE(m_entry->show, (DeviceIdentity{Unit, QStringLiteral("Wing"), 3}));
    QCOMPARE(m_entry->status, DeviceStatus::Missing);
    QVERIFY(!m_entry->button->isEnabled());
}

void TestDeviceDisplayInfo::themeStyle_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<bool>("night");
    QTest::addColumn<QString>("labelEnd");
    QTest::addColumn<QString>("buttonSheet");

    // Missing rows get the grey disabled colours; every other status gets the near-black ones. The
    // label's sheet ends with these words, after the entry's own labelStyle.
    const QString missingLabel = QStringLiteral("QLabel:disabled { color: rgba(112,112,112,224); }");
    const QString missingButton = QStringLiteral("QPushButton:disabled { color: rgba( 96, 96, 96, 176); }");
    const QString otherLabel = QStringLiteral("QLabel:disabled { color: rgb(24,24,24); }");
    const QString otherButton = QStringLiteral("QPushButton:disabled {color:black;}");
    for (bool night : {false, true}) {
        const char *theme = night ? "night" : "day";
        QTest::addRow("%s, missing", theme) << Pair{0, "", 4, "Dim"} << night << missingLabel << missingButton;
        QTest::addRow("%s, ok", theme) << Pair{4, "Dim", 4, "Dim"} << night << otherLabel << otherButton;
        QTest::addRow("%s, conflict", theme) << Pair{3, "Dim", 4, "Dim"} << night << otherLabel << otherButton;
    }
}

void TestDeviceDisplayInfo::themeStyle()
{
    QFETCH(Pair, pair);
    QFETCH(bool, night);
    QFETCH(QString, labelEnd);
    QFETCH(QString, buttonSheet);

    m_host->nightTheme = night;
    Apply(*m_entry, pair);
    // The expected label sheet is built from the entry's own labelStyle, so only the
    // status-dependent ending and the night swap are under test.
    QString label = m_entry->labelStyle + labelEnd;
    if (night) {
        const QString day = label;
        StyleBuilder::SwapThemeColours(label);
        StyleBuilder::SwapThemeColours(buttonSheet);
        // Makes sure the night swap really changes the label sheet, so the night rows cannot pass
        // by comparing two identical day sheets.
        QVERIFY(label != day);
    }
    QCOMPARE(m_entry->unitLabel->styleSheet(), label);
    QCOMPARE(m_entry->button->styleSheet(), buttonSheet);
}

void TestDeviceDisplayInfo::sparkle_data()
{
    QTest::addColumn<Pair>("from");
    QTest::addColumn<Pair>("to");
    QTest::addColumn<bool>("showMode");
    QTest::addColumn<int>("fadeIn");  // 0: no sparkle
    QTest::addColumn<int>("fadeOut");

    const Pair missing{0, "", 4, "Dim"};
    const Pair back{4, "Dim", 4, "Dim"};
    // A sparkle fires only on a change between Missing and Ok in show mode: 260 ms in and 300 ms
    // out when a device returns, 80 ms in and 680 ms out when it vanishes.
    QTest::newRow("device comes back") << missing << back << true << 260 << 300;
    QTest::newRow("device vanishes") << back << missing << true << 80 << 680;
    QTest::newRow("comes back without show mode") << missing << back << false << 0 << 0;
    QTest::newRow("unexpected device arrives") << Pair{0, "", 0, ""} << Pair{4, "New", 0, ""} << true << 0 << 0;
    // A missing device that comes back under another name becomes a conflict, not Ok, so it does
    // not sparkle.
    QTest::newRow("missing device turns up renamed") << missing << Pair{4, "Other", 4, "Dim"} << true << 0 << 0;
    QTest::newRow("conflict to missing") << Pair{4, "Other", 4, "Dim"} << missing << true << 0 << 0;
}

void TestDeviceDisplayInfo::sparkle()
{
    QFETCH(Pair, from);
    QFETCH(Pair, to);
    QFETCH(bool, showMode);
    QFETCH(int, fadeIn);
    QFETCH(int, fadeOut);

    QPropertyAnimation *animation = Animation();
    QVERIFY(animation);
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_entry->sparkle->graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(animation->targetObject(), effect);
    QCOMPARE(animation->propertyName(), QByteArray("opacity"));

    Apply(*m_entry, from);
    // Stopping and hiding after the first Apply ensures that only the change to the second pair
    // can start the sparkle.
    animation->stop();
    m_entry->sparkle->hide();
    m_host->showMode = showMode;
    Apply(*m_entry, to);

    if (fadeIn == 0) {
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QVERIFY(m_entry->sparkle->isHidden());
        return;
    }
    QVERIFY(!m_entry->sparkle->isHidden());
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->duration(), fadeIn);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::InOutQuad);
    QCOMPARE(animation->startValue().toDouble(), 0.0);
    QCOMPARE(animation->endValue().toDouble(), 0.35);
    QCOMPARE(effect->opacity(), 0.0);

    // Jumping to the end of the fade-in makes the entry reuse the same animation for the fade-out,
    // with new values and duration; opacity starts from the peak of 0.35.
    animation->setCurrentTime(animation->totalDuration());
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->duration(), fadeOut);
    QCOMPARE(animation->easingCurve().type(), QEasingCurve::InOutQuad);
    QCOMPARE(animation->startValue().toDouble(), 0.35);
    QCOMPARE(animation->endValue().toDouble(), 0.0);
    QCOMPARE(effect->opacity(), 0.35);

    // Fully faded out it stays so: no third run.
    animation->setCurrentTime(animation->totalDuration());
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
    QCOMPARE(effect->opacity(), 0.0);
}

void TestDeviceDisplayInfo::menuActions_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<QStringList>("actions");

    // Index order matters to menuEditsShow: on a type conflict, Remove comes first at index 0 and
    // Replace second at index 1.
    QTest::newRow("unexpected") << Pair{4, "Truss", 0, ""} << QStringList{"Add 'Truss' to Show"};
    QTest::newRow("ok") << Pair{4, "FOH", 4, "FOH"} << QStringList{"Remove 'FOH' from Show"};
    QTest::newRow("missing") << Pair{0, "", 4, "FOH"} << QStringList{"Remove 'FOH' from Show"};
    QTest::newRow("name conflict") << Pair{4, "New", 4, "Old"}
                                   << QStringList{"Update Device Name in Show to 'New'"};
    QTest::newRow("name and type conflict")
        << Pair{12, "Pix", 4, "Dim"}
        << QStringList{"Remove 'Dim' from Show", "Replace the Lumbra4 named 'Dim' with the Pelora named 'Pix'"};
    QTest::newRow("ampersand shown as such") << Pair{4, "R&D", 0, ""} << QStringList{"Add 'R&D' to Show"};
}

void TestDeviceDisplayInfo::menuActions()
{
    QFETCH(Pair, pair);
    QFETCH(QStringList, actions);

    Apply(*m_entry, pair);
    QString sheet;
    QCOMPARE(RunMenu(*m_entry, -1, &sheet), actions);
    QVERIFY(m_host->edits.isEmpty());
    // The menu carries its own sheet, which sets the item colour for the day theme.
    QVERIFY(sheet.contains(QLatin1String("QMenu::item{ color: rgb(24,24,24); }")));

    m_host->nightTheme = true;
    QString nightSheet;
    QCOMPARE(RunMenu(*m_entry, -1, &nightSheet), actions);
    // The night sheet must equal the day sheet after the same swap the host applies.
    StyleBuilder::SwapThemeColours(sheet);
    QCOMPARE(nightSheet, sheet);
}

void TestDeviceDisplayInfo::menuEditsShow_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<int>("choose");
    QTest::addColumn<int>("showType");
    QTest::addColumn<QString>("showName");
    QTest::addColumn<DeviceStatus>("status");

    QTest::newRow("add unexpected") << Pair{4, "Truss", 0, ""} << 0 << 4 << "Truss" << DeviceStatus::Ok;
    // Removing a device that is still detected leaves it detected but outside the show, so it
    // becomes Unexpected; removing a missing one leaves both sides empty, which is Ok.
    QTest::newRow("remove ok") << Pair{4, "FOH", 4, "FOH"} << 0 << 0 << "" << DeviceStatus::Unexpected;
    QTest::newRow("remove missing") << Pair{0, "", 4, "FOH"} << 0 << 0 << "" << DeviceStatus::Ok;
    QTest::newRow("take detected name") << Pair{4, "New", 4, "Old"} << 0 << 4 << "New" << DeviceStatus::Ok;
    QTest::newRow("remove on type conflict") << Pair{12, "Pix", 4, "Dim"} << 0 << 0 << ""
                                             << DeviceStatus::Unexpected;
    QTest::newRow("replace on type conflict") << Pair{12, "Pix", 4, "Dim"} << 1 << 12 << "Pix" << DeviceStatus::Ok;
}

void TestDeviceDisplayInfo::menuEditsShow()
{
    QFETCH(Pair, pair);
    QFETCH(int, choose);
    QFETCH(int, showType);
    QFETCH(QString, showName);
    QFETCH(DeviceStatus, status);

    Apply(*m_entry, pair);
    // Saved so the test can show that a menu choice edits only the show identity, never what was
    // detected.
    const DeviceIdentity detectedBefore = m_entry->detected;
    QVERIFY(!RunMenu(*m_entry, choose).isEmpty());

    const DeviceIdentity show{Unit, showName, showType};
    QCOMPARE(m_entry->show, show);
    QCOMPARE(m_entry->detected, detectedBefore);
    QCOMPARE(m_entry->status, status);
    // One edit, reported after the row was brought up to date.
    QCOMPARE(m_host->edits.size(), 1);
    QCOMPARE(m_host->edits.first().show, show);
    QCOMPARE(m_host->edits.first().status, status);
}

void TestDeviceDisplayInfo::menuChoiceAfterTheDeviceLeft_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<int>("choose");
    QTest::addColumn<int>("showType");
    QTest::addColumn<QString>("showName");

    QTest::newRow("add unexpected") << Pair{4, "Truss", 0, ""} << 0 << 4 << "Truss";
    QTest::newRow("take detected name") << Pair{4, "New", 4, "Old"} << 0 << 4 << "New";
    QTest::newRow("replace on type conflict") << Pair{12, "Pix", 4, "Dim"} << 1 << 12 << "Pix";
}

// The poll runs on while the menu is open: the device it names may drop out
// of the list before the user chooses. The show takes what the menu named,
// not the emptied detected identity (which would remove the show's entry or
// blank its name).
void TestDeviceDisplayInfo::menuChoiceAfterTheDeviceLeft()
{
    QFETCH(Pair, pair);
    QFETCH(int, choose);
    QFETCH(int, showType);
    QFETCH(QString, showName);

    Apply(*m_entry, pair);
    // Marked in use, so the ClearDetected run while the menu is open really takes away a device
    // that was answering.
    m_entry->inUse = true;
    QVERIFY(!RunMenu(*m_entry, choose, nullptr, [this] { m_entry->ClearDetected(); }).isEmpty());

    const DeviceIdentity show{Unit, showName, showType};
    QCOMPARE(m_entry->show, show);
    // The show keeps the identity the menu named, but with nothing detected any more the row ends
    // up Missing.
    QCOMPARE(m_entry->status, DeviceStatus::Missing);
    QCOMPARE(m_host->edits.size(), 1);
    QCOMPARE(m_host->edits.first().show, show);
}

void TestDeviceDisplayInfo::menuDoesNotOpen_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("showMode");

    QTest::newRow("show mode off") << Unit << false;
    QTest::newRow("unit 0") << 0 << true;
}

void TestDeviceDisplayInfo::menuDoesNotOpen()
{
    QFETCH(int, unit);
    QFETCH(bool, showMode);

    DeviceDisplayInfo entry;
    // Built with its own unit under the shared list; the host's entry pointer still refers to the
    // fixture's entry.
    entry.CreateWidgets(m_list.get(), unit, m_host.get());
    entry.container->show();
    m_host->showMode = showMode;
    Apply(entry, Pair{4, "Truss", 0, ""});

    QCOMPARE(RunMenu(entry, 0), QStringList());
    // Still type 0: with no menu open, choosing index 0 had no effect on the show.
    QCOMPARE(entry.show.productType, 0);
    QVERIFY(m_host->edits.isEmpty());
}

void TestDeviceDisplayInfo::unknownTypeRows_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<DeviceStatus>("status");
    QTest::addColumn<QStringList>("actions"); // empty: no menu opens

    const QString remove = QStringLiteral("Remove 'Dim' from Show");
    // A device of type 0 that answers with an all-zero name has an empty
    // detected identity: only its answer tells it from no device at all.
    QTest::newRow("unnamed, not in show") << Pair{0, "", 0, ""} << true << DeviceStatus::Ok << QStringList();
    QTest::newRow("unnamed, in show") << Pair{0, "", 4, "Dim"} << true << DeviceStatus::NameAndTypeConflict
                                      << QStringList{remove};
    // The same show entry against a device that does not answer is Missing; removing it is still
    // offered.
    QTest::newRow("in show, silent") << Pair{0, "", 4, "Dim"} << false << DeviceStatus::Missing
                                     << QStringList{remove};
    // The show would keep neither its name nor the device itself.
    QTest::newRow("named, not in show") << Pair{0, "Mystery", 0, ""} << true << DeviceStatus::NameConflict
                                        << QStringList();
    QTest::newRow("named, in show") << Pair{0, "Name unassigned", 4, "Dim"} << true
                                    << DeviceStatus::NameAndTypeConflict << QStringList{remove};
    QTest::newRow("named like a show name without a type") << Pair{0, "Dim", 0, "Dim"} << true << DeviceStatus::Ok
                                                           << QStringList();
}

// Devices whose detected type is 0 (unknown): the status of each kind of
// row, and only menu actions whose result the saved show keeps.
void TestDeviceDisplayInfo::unknownTypeRows()
{
    QFETCH(Pair, pair);
    QFETCH(bool, answers);
    QFETCH(DeviceStatus, status);
    QFETCH(QStringList, actions);

    // Set before Apply because, when the detected identity is empty, only inUse tells an answering
    // device apart from none; UpdateStatus reads it while recomputing.
    m_entry->inUse = answers;
    Apply(*m_entry, pair);
    QCOMPARE(m_entry->status, status);
    // Only a device that does not answer is greyed.
    QCOMPARE(m_entry->button->isEnabled(), answers);
    // Closed without a choice, so only the offered texts are compared and the show stays unedited.
    QCOMPARE(RunMenu(*m_entry, -1), actions);
    QVERIFY(m_host->edits.isEmpty());
}

BRENNICK_GUI_TEST_MAIN(TestDeviceDisplayInfo)
#include "tst_devicedisplayinfo.moc"
