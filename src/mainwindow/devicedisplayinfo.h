#pragma once

#include <QObject>
#include <QString>

#include "deviceidentity.h"

class DeviceListHost;
class QGraphicsOpacityEffect;
class QLabel;
class QPoint;
class QPropertyAnimation;
class QPushButton;
class QWidget;

// One entry of the device list, for one unit number (0 stands for devices
// without a unit number yet). It keeps what the radio network reports and
// what the loaded show expects, works out the status from the two, and owns
// the row's widgets and its context menu.
class DeviceDisplayInfo : public QObject
{
    Q_OBJECT
public:
    explicit DeviceDisplayInfo(QObject *parent = nullptr);
    ~DeviceDisplayInfo() override;

    // Creates the row under parent (the list's content widget), hidden.
    void CreateWidgets(QWidget *parent, int unit, DeviceListHost *owner);
    // Recomputes status and refreshes the row; call after every change of
    // either identity.
    void UpdateStatus();
    // Styles unitLabel and button by status and theme.
    void ApplyThemeStyle();
    // Sets the show identity, then UpdateStatus.
    void SetInfo(const DeviceIdentity &identity);
    // Forgets the detected device (inUse, missLogged and unnamed off, type
    // 0, empty name), then UpdateStatus.
    void ClearDetected();

    // The status of an entry and its tooltip in show mode. A device that
    // `answers` is never missing, not even one without a name or a known
    // type (such a device looks like an empty detected identity).
    static DeviceStatus ComputeStatus(const DeviceIdentity &detected, const DeviceIdentity &show, bool answers,
                                      QString *tooltip);

    bool inUse = false;      // answered and listed as detected
    bool missLogged = false; // its last probe failed and the miss was logged
    DeviceIdentity detected;
    DeviceIdentity show;     // type 0 = not in the show
    bool unnamed = false;    // the stored name was unusable; detected.name is a substitute
    int reportedType = 0;    // the type the device reports, 14 and above included
    bool nameUnread = false; // a name write and its read-back failed: the name is read at the next selection

    // Owned by their Qt parents.
    QWidget *container = nullptr;
    QWidget *background = nullptr;
    QPushButton *button = nullptr;
    QLabel *unitLabel = nullptr;
    QLabel *statusIcon = nullptr;
    QLabel *sparkle = nullptr;

    DeviceListHost *owner = nullptr;
    QString labelStyle;
    QGraphicsOpacityEffect *sparkleEffect = nullptr; // owned by sparkle
    QPropertyAnimation *sparkleAnimation = nullptr;  // child of this entry
    DeviceStatus status = DeviceStatus::Ok;

public slots:
    void OnAnimReverse();
    void showContextMenu(const QPoint &);
    void Add();
    void ModifyName();
    void Remove();

private:
    void StartSparkle(bool cameBack);
    // The show identity takes the device's type and name, or its name only.
    void AddToShow(const DeviceIdentity &device);
    void RenameInShow(const QString &name);
    void FinishShowEdit();
};
