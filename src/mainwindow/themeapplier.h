#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

class QMainWindow;
class QWidget;
class StyleBuilder;
class Ui_TarnwickClass;

// Gives the main form the day or the night look of the night-theme flag that
// the style builder reads: icons, the hand-written sets of style sheets, the
// accent-coloured checked buttons and the heading. Icons and pixmaps for the
// night look are the day images with their colours inverted.
//
// The steps that restyle things other parts of the main window own (device
// list, virtual transmitter) are hooks; an unset hook is skipped. Nothing
// here starts or stops a timer: the host pauses its poll timer around
// rebuildDeviceList and restarts it only if it was running.
class ThemeApplier
{
public:
    struct Hooks
    {
        std::function<bool()> selectedDeviceUnknown;      // heading in warning colours
        std::function<void()> updateDeviceListHeader;
        std::function<void()> restyleDeviceListEntries;   // units 1 to 255
        std::function<void()> rebuildDeviceList;
        std::function<void()> restyleVirtualTx;           // only when its window is visible
    };

    // None of the pointers is owned; all must outlive the applier.
    ThemeApplier(QMainWindow *window, Ui_TarnwickClass *ui, StyleBuilder *styles);

    void SetHooks(const Hooks &hooks) { m_hooks = hooks; }

    // Builds the form (setupUi) in the look the style builder is set to, so
    // that the start in the night look does not restyle the finished form.
    void BuildForm();

    void ApplyTheme();
    void ApplyThemeStyleSheets();
    // Only the window's own sheet, as the constructor does in the day look.
    void ApplyMainWindowStyleSheet();
    // Appends the accent-coloured checked-button rules; nothing while there
    // is no accent colour.
    void ApplyDevicePageButtonStyles();
    // The rule appended to each of the seven containers (by object name);
    // empty while there is no accent colour.
    QVector<QPair<const char *, QString>> AccentRules() const;
    void SetHeadingStyle(bool warning);
    // Keeps the colour and restyles the checked buttons with it.
    void SetAccentColour(const QString &rgb);

    QIcon ThemedIcon(const QString &resource, bool mirror) const;
    QPixmap ThemedPixmap(const QString &resource, bool mirror) const;

private:
    QWidget *Widget(const char *objectName);
    void TakeFormSheets(const QHash<QString, QString> &replaced);
    void AppendStyleSheet(QWidget *widget, const QString &rule);

    QMainWindow *m_window;
    Ui_TarnwickClass *m_ui;
    StyleBuilder *m_styles;
    Hooks m_hooks;
    QHash<QString, QWidget *> m_widgets;
    // The form's own sheets of the widgets that only the night set styles,
    // taken before the first switch: the day look puts them back.
    QHash<QString, QString> m_formSheets;
    bool m_formSheetsTaken = false;
};
