/*
 * Builds and updates one row of the device list. CreateWidgets makes the hidden row and its
 * sparkle animation. Every change to the detected or show identity then goes through UpdateStatus,
 * which gets a status and tooltip from ComputeStatus and sets the icon, tooltip, enabled state,
 * stacking order and styles to match. In show mode, a step between Ok and Missing starts a sparkle
 * that fades in, and OnAnimReverse then fades it out. The context menu offers show edits that fit
 * the status, and each edit ends in FinishShowEdit.
 */
#include "devicedisplayinfo.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QWidget>

#include "devicelisthost.h"
#include "devicetypetable.h"
#include "formbuild.h"

namespace {

// Peak opacity of the sparkle. It must stay above zero, because OnAnimReverse only starts the
// fade-out from an opacity above zero.
constexpr qreal SparkleOpacity = 0.35;
constexpr int RowWidth = 191;
constexpr int RowHeight = 25;

// The name and type go into one two-argument arg, so a '%1'-style sequence inside a device name is
// not substituted a second time.
QString DetectedText(const DeviceIdentity &detected)
{
    return QStringLiteral("Unit Number=%1\nDetected:\n    Device Name=%2\n    Device Type=%3")
        .arg(detected.unitNumber)
        .arg(detected.name, DeviceTypeTable::DeviceTypeName(detected.productType));
}

QString ShowText(const DeviceIdentity &show)
{
    return QStringLiteral("Unit Number=%1\nDevice Name=%2\nDevice Type=%3")
        .arg(show.unitNumber)
        .arg(show.name, DeviceTypeTable::DeviceTypeName(show.productType));
}

// Ok gets an empty path, which UpdateStatus reads as "no icon" and hides the label. Both kinds of
// conflict share one image.
QString StatusIconResource(DeviceStatus status)
{
    switch (status) {
    case DeviceStatus::Missing:
        return QStringLiteral(":/Tarnwick/Resources/Phantom.png");
    case DeviceStatus::Unexpected:
        return QStringLiteral(":/Tarnwick/Resources/Interloper.png");
    case DeviceStatus::NameConflict:
    case DeviceStatus::NameAndTypeConflict:
        return QStringLiteral(":/Tarnwick/Resources/Conflict.png");
    case DeviceStatus::Ok:
        break;
    }
    return QString();
}

// A device name is shown literally: '&' would otherwise mark a shortcut.
QString MenuText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

DeviceDisplayInfo::DeviceDisplayInfo(QObject *parent)
    : QObject(parent)
    , labelStyle(QStringLiteral(
          "QLabel { font-family: Verdana; font-size: 10px; font-weight: bold; color: rgb(24,24,24); "
          "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, 255, 255, 96), "
          "stop:1 rgba(255, 255, 255, 54)); border-radius: 4px; }"))
{
}

DeviceDisplayInfo::~DeviceDisplayInfo() = default;

// owner is stored first because the button group call and the final UpdateStatus both go through
// it, so host must not be null.
void DeviceDisplayInfo::CreateWidgets(QWidget *parent, int unit, DeviceListHost *host)
{
    owner = host;

    container = new QWidget(parent);
    container->hide();
    container->setGeometry(0, 0, RowWidth, RowHeight);

    background = new QWidget(container);
    background->setGeometry(0, 0, RowWidth, RowHeight);

    statusIcon = new QLabel(container);
    statusIcon->setGeometry(164, 1, 24, 22);
    statusIcon->setStyleSheet(QStringLiteral("QLabel { background-color: none; }"));

    button = new QPushButton(container);
    button->setObjectName(QStringLiteral("deviceStatus%1Button").arg(unit));
    button->setGeometry(0, 0, RowWidth, RowHeight);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    owner->DeviceButtonGroup().addButton(button);
    button->raise();

    unitLabel = new QLabel(button);
    unitLabel->setObjectName(QStringLiteral("deviceStatus%1UnitNumLabel").arg(unit));
    unitLabel->setGeometry(3, 6, 21, 13);
    unitLabel->setAlignment(Qt::AlignHCenter);
    // Only hidden when it must be: showing a widget styles it at once, the
    // row is styled with the window.
    if (unit == 0)
        unitLabel->hide();

    sparkle = new QLabel(button);
    sparkle->setGeometry(-28, -5, 200, 35);
    sparkle->setStyleSheet(QStringLiteral("QLabel { background-color: none; }"));
    sparkle->setPixmap(QPixmap(QStringLiteral(":/Tarnwick/Resources/Sparkle.png")));
    sparkle->setScaledContents(true);
    // A decoration over the button: clicks go through to the button.
    sparkle->setAttribute(Qt::WA_TransparentForMouseEvents);
    sparkleEffect = new QGraphicsOpacityEffect(sparkle);
    sparkle->setGraphicsEffect(sparkleEffect);
    sparkleAnimation = new QPropertyAnimation(sparkleEffect, "opacity", this);
    sparkleAnimation->setObjectName(QStringLiteral("sparkleAnimation"));
    connect(sparkleAnimation, &QPropertyAnimation::finished, this, &DeviceDisplayInfo::OnAnimReverse);
    sparkle->hide();
    sparkle->raise();

    // Both identities start empty for this unit, and status is Ok. The first UpdateStatus
    // therefore computes Ok again and starts no sparkle.
    detected = DeviceIdentity{quint8(unit), QString(), 0};
    show.unitNumber = quint8(unit);
    show.productType = 0;
    inUse = false;
    missLogged = false;
    unnamed = false;
    UpdateStatus();

    container->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(container, &QWidget::customContextMenuRequested, this, &DeviceDisplayInfo::showContextMenu);

    // Qt polishes each new widget as soon as the event loop runs, shown or
    // not. Under the list's style sheets, polishing the 256 hidden rows was
    // a third of the start-up; a row is polished when it is first shown
    // instead (QWidget::show() polishes), as the list's content widget is
    // polished before the rows are made.
    for (QWidget *widget : {container, background, static_cast<QWidget *>(statusIcon),
                            static_cast<QWidget *>(button), static_cast<QWidget *>(unitLabel),
                            static_cast<QWidget *>(sparkle)})
        QCoreApplication::removePostedEvents(widget, QEvent::PolishRequest);
}

// The branches are tried in order. Example: the show has type 3 named 'A', nothing is detected,
// and answers is true. It is not Missing, because answers is true. The types 0 and 3 differ, so
// the result is NameAndTypeConflict.
DeviceStatus DeviceDisplayInfo::ComputeStatus(const DeviceIdentity &detected, const DeviceIdentity &show, bool answers,
                                              QString *tooltip)
{
    const bool detectedName = !detected.name.isEmpty();
    const bool detectedType = detected.productType != 0;
    const bool showName = !show.name.isEmpty();
    const bool showType = show.productType != 0;

    DeviceStatus status;
    QString text;
    if (!detectedName && !detectedType && !showName && !showType) {
        status = DeviceStatus::Ok;
    } else if (!showName && !showType && detectedType) {
        status = DeviceStatus::Unexpected;
        text = QStringLiteral("WARNING: This device has been detected but is not a member of the current Show!\n%1\n"
                              "Right click this device to add it to the Show.")
                   .arg(DetectedText(detected));
    } else if (showType && !detectedName && !detectedType && !answers) {
        status = DeviceStatus::Missing;
        text = QStringLiteral("WARNING: This device is not currently reachable!\n%1\n"
                              "Right click this device to remove it from the Show.")
                   .arg(ShowText(show));
    } else if (detected.productType == show.productType && detected.name == show.name) {
        status = DeviceStatus::Ok;
        text = DetectedText(detected);
    } else if (detected.productType == show.productType) {
        status = DeviceStatus::NameConflict;
        text = QStringLiteral("CONFLICT: A device with a different name has been detected!\n%1\n"
                              "Right click this device to update the name in the Show.")
                   .arg(DetectedText(detected));
    } else {
        status = DeviceStatus::NameAndTypeConflict;
        text = QStringLiteral("CONFLICT: A device with a different name and type has been detected!\n%1\n"
                              "Right click this device to resolve this conflict.")
                   .arg(DetectedText(detected));
    }
    if (tooltip)
        *tooltip = text;
    return status;
}

void DeviceDisplayInfo::UpdateStatus()
{
    QString tooltip;
    const DeviceStatus previous = status;
    // inUse stands in for answers, so a device that answered but reported neither name nor type is
    // not shown as missing.
    status = ComputeStatus(detected, show, inUse, &tooltip);

    if (owner->IsShowMode()) {
        const QString icon = StatusIconResource(status);
        if (icon.isEmpty()) {
            statusIcon->clear();
            statusIcon->hide();
        } else {
            statusIcon->setPixmap(QPixmap(icon));
            statusIcon->show();
        }
        container->setToolTip(tooltip);
        ApplyThemeStyle();
        if (status == DeviceStatus::Missing) {
            // The raised background greys the row over the disabled button.
            button->setEnabled(false);
            button->lower();
            background->raise();
        } else {
            button->setEnabled(true);
            background->lower();
            button->raise();
        }
        // Only the direct steps Missing to Ok and Ok to Missing sparkle; Missing to NameConflict,
        // for example, does not. A return fades in over 260 ms, a loss over 80 ms.
        const bool cameBack = previous == DeviceStatus::Missing && status == DeviceStatus::Ok;
        const bool vanished = previous == DeviceStatus::Ok && status == DeviceStatus::Missing;
        if (cameBack || vanished)
            StartSparkle(cameBack);
    } else {
        // Outside show mode nothing is compared. The tooltip gives only the detected details, and
        // no row is disabled or given an icon.
        const bool nothingDetected = detected.name.isEmpty() && detected.productType == 0;
        container->setToolTip(nothingDetected ? QString() : DetectedText(detected));
        statusIcon->hide();
        button->setEnabled(true);
        background->lower();
        button->raise();
    }
}

// The animation is stopped and the opacity set to 0 before show(), so a sparkle already running
// restarts from transparent instead of jumping.
void DeviceDisplayInfo::StartSparkle(bool cameBack)
{
    sparkleAnimation->stop();
    sparkleEffect->setOpacity(0.0);
    sparkle->show();
    sparkleAnimation->setStartValue(0.0);
    sparkleAnimation->setEndValue(SparkleOpacity);
    sparkleAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    sparkleAnimation->setDuration(cameBack ? 260 : 80);
    sparkleAnimation->start();
}

// The fade-out length depends on the status when the fade-in ends: 300 ms for Ok, 680 ms for any
// other status.
void DeviceDisplayInfo::OnAnimReverse()
{
    // Runs after the fade-in and again after the fade-out, which leaves the
    // sparkle transparent and stops here.
    if (sparkleEffect->opacity() <= 0.0)
        return;
    sparkleAnimation->setStartValue(SparkleOpacity);
    sparkleAnimation->setEndValue(0.0);
    sparkleAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    sparkleAnimation->setDuration(status == DeviceStatus::Ok ? 300 : 680);
    sparkleAnimation->start();
}

// Each sheet is rebuilt from labelStyle, so repeated calls never add up rules. Under the night
// theme the host rewrites both sheets before they are set.
void DeviceDisplayInfo::ApplyThemeStyle()
{
    const bool missing = status == DeviceStatus::Missing;
    QString labelSheet = labelStyle
        + (missing ? QStringLiteral("QLabel:disabled { color: rgba(112,112,112,224); }")
                   : QStringLiteral("QLabel:disabled { color: rgb(24,24,24); }"));
    QString buttonSheet = missing ? QStringLiteral("QPushButton:disabled { color: rgba( 96, 96, 96, 176); }")
                                  : QStringLiteral("QPushButton:disabled {color:black;}");
    if (owner->IsNightTheme()) {
        owner->ApplyNightRewrite(labelSheet);
        owner->ApplyNightRewrite(buttonSheet);
    }
    // The list is restyled whole on every status change and theme switch.
    SetStyleSheetIfChanged(unitLabel, labelSheet);
    SetStyleSheetIfChanged(button, buttonSheet);
}

// The whole identity is copied, the unit number included.
void DeviceDisplayInfo::SetInfo(const DeviceIdentity &identity)
{
    show = identity;
    UpdateStatus();
}

// detected.unitNumber is kept, so the entry stays tied to its unit; only the device's data is
// reset.
void DeviceDisplayInfo::ClearDetected()
{
    inUse = false;
    missLogged = false;
    unnamed = false;
    nameUnread = false;
    reportedType = 0;
    detected.productType = 0;
    detected.name.clear();
    UpdateStatus();
}

// No menu opens outside show mode, and none opens for unit 0.
void DeviceDisplayInfo::showContextMenu(const QPoint &)
{
    if (!owner->IsShowMode() || detected.unitNumber == 0)
        return;

    QMenu menu(container);
    // The poll runs on while the menu is open and may drop the device or
    // find another one at this unit: a choice takes what the menu named.
    const DeviceIdentity offered = detected;
    const auto addOffered = [this, offered] { AddToShow(offered); };
    // The text is built from the current show name. Remove itself clears whatever show holds at
    // the moment it runs.
    const QString removeText = QStringLiteral("Remove '") + show.name + QStringLiteral("' from Show");
    // The show keeps no device of unknown type: an action that stores one
    // (taking its name, replacing an entry with it) would be lost at the
    // next save. Such a device offers only the removal of an entry the show
    // has.
    const bool unknownType = detected.productType == 0;
    const bool removable = !unknownType || show.productType != 0;
    switch (status) {
    case DeviceStatus::Unexpected:
        menu.addAction(MenuText(QStringLiteral("Add '") + detected.name + QStringLiteral("' to Show")), this,
                       addOffered);
        break;
    case DeviceStatus::Ok:
    // A Missing entry always has a show type, so it is always removable. An empty Ok entry has
    // neither type, ends with no action, and no menu opens.
    case DeviceStatus::Missing:
        if (removable)
            menu.addAction(MenuText(removeText), this, &DeviceDisplayInfo::Remove);
        break;
    case DeviceStatus::NameConflict:
        if (!unknownType)
            menu.addAction(MenuText(QStringLiteral("Update Device Name in Show to '") + detected.name
                                    + QStringLiteral("'")),
                           this, [this, offered] { RenameInShow(offered.name); });
        break;
    case DeviceStatus::NameAndTypeConflict:
        if (removable)
            menu.addAction(MenuText(removeText), this, &DeviceDisplayInfo::Remove);
        if (!unknownType)
            menu.addAction(MenuText(QStringLiteral("Replace the ") + DeviceTypeTable::DeviceTypeName(show.productType)
                                    + QStringLiteral(" named '") + show.name + QStringLiteral("' with the ")
                                    + DeviceTypeTable::DeviceTypeName(detected.productType)
                                    + QStringLiteral(" named '") + detected.name + QStringLiteral("'")),
                           this, addOffered);
        break;
    }
    if (menu.actions().isEmpty())
        return;

    QString sheet = QStringLiteral(
        "QWidget{ background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
        "stop:0 rgba(250, 250, 250, 250), stop:1 rgba(234, 234, 234, 240));} QMenu::item{ color: rgb(24,24,24); }");
    if (owner->IsNightTheme())
        owner->ApplyNightRewrite(sheet);
    menu.setStyleSheet(sheet);
    // exec runs a nested event loop, which is why the actions use offered. The menu opens at the
    // row's centre, not at the click point.
    menu.exec(container->mapToGlobal(container->rect().center()));
}

// Add and ModifyName use detected as it is when they are called, unlike the menu actions, which
// use the copy taken when the menu opened.
void DeviceDisplayInfo::Add()
{
    AddToShow(detected);
}

void DeviceDisplayInfo::ModifyName()
{
    RenameInShow(detected.name);
}

void DeviceDisplayInfo::AddToShow(const DeviceIdentity &device)
{
    show.productType = device.productType;
    show.name = device.name;
    FinishShowEdit();
}

void DeviceDisplayInfo::RenameInShow(const QString &name)
{
    show.name = name;
    FinishShowEdit();
}

void DeviceDisplayInfo::Remove()
{
    show.productType = 0;
    show.name.clear();
    FinishShowEdit();
}

// The row is refreshed before the host marks the show unsaved and rebuilds the list.
void DeviceDisplayInfo::FinishShowEdit()
{
    UpdateStatus();
    owner->OnShowEntryEdited();
}
