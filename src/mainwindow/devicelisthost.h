#pragma once

#include <QString>

class QButtonGroup;

// What a device-list entry needs from the main window.
class DeviceListHost
{
public:
    virtual ~DeviceListHost() = default;
    // The show comparison is on (the main window's newShowButton is enabled).
    virtual bool IsShowMode() const = 0;
    virtual bool IsNightTheme() const = 0;
    // The night theme's colour rewrite of a style sheet.
    virtual void ApplyNightRewrite(QString &sheet) const = 0;
    // The exclusive group of the 256 entry buttons.
    virtual QButtonGroup &DeviceButtonGroup() = 0;
    // The show was edited from an entry: mark it unsaved and rebuild the list.
    virtual void OnShowEntryEdited() = 0;
};
