#pragma once

#include <QList>
#include <QString>

class QEvent;
class QLabel;
class QObject;
class QWidget;

// The style-sheet fragments that the main window and every dialog share, and
// the rewrite that turns a sheet written in day colours into its night form:
// black and white swap, rgb() colours are inverted on a square-root curve and
// the alpha of rgba() colours is raised.
//
// Every builder takes a style mode: FollowTheme uses the night form while the
// caller's night-theme flag is set, ForceDay and ForceNight pick one look.
// The flag is read through a pointer, so a toggle of the owner's flag is seen
// at once.
class StyleBuilder
{
public:
    enum StyleMode : int { FollowTheme = 0, ForceDay = 1, ForceNight = 2 };

    // How a System ID label of the loaded show is styled.
    enum class ShowIdState { ActiveDongle, Unreachable, Reachable };

    // nightTheme must outlive the builder; nullptr means always day.
    explicit StyleBuilder(const bool *nightTheme);

    bool IsNight() const;
    bool NightApplies(int mode) const;

    // Red, green and blue of the chosen dongle type, comma separated. While
    // it is empty no accent rule is built (an "rgba(, 8)" would be dropped
    // by Qt without a word).
    void SetAccentColour(const QString &rgb);
    QString AccentColour() const { return m_accent; }
    bool HasAccentColour() const;

    // The night rewrite and its parts, in place.
    static void SwapThemeColours(QString &sheet);
    static void InvertRgbColours(QString &sheet);
    static void InvertRgbaColours(QString &sheet, bool invert);
    static int StepCurve(int value);
    // One colour component on the inverting square-root curve.
    static int InvertLevel(int level);

    void ApplyThemeMode(QString &sheet, int mode) const;
    // Night only: rewrites the non-empty sheet of every widget of swapList
    // fully and raises the alpha of every widget of alphaList.
    void ApplyThemeToWidgets(const QList<QWidget *> &swapList, const QList<QWidget *> &alphaList,
                             int mode) const;

    static QString FontFragment();
    // Check boxes and radio buttons on a sheet whose text is white: ticks
    // and dots white on black, grey when disabled.
    static QString NightIndicatorRules();
    QString GetFontStyleSheet(int mode) const;
    QString GetBorderStyleSheet(const QString &borderLevel, const QString &backgroundLevel,
                                int mode) const;
    QString GetGradientStyleSheet(const QString &selector, int fromLevel, int toLevel,
                                  int mode) const;
    QString GetComboBoxStyleSheet(int mode) const;
    QString GetPushButtonStateStyleSheet(int mode) const;
    QString GetDisabledStyleSheet(const QString &selector, int mode) const;
    QString GetPushButtonStyleSheet(bool borderOnly, const QString &extra, int mode) const;
    // Empty while there is no accent colour.
    QString RgbaBackgroundStyle(const QString &alpha) const;
    QString GetCheckedButtonStyleSheet(const QString &checkedAlpha, const QString &disabledTextAlpha,
                                       const QString &disabledAlpha, const QString &leftBorder,
                                       const QString &extra) const;

    // The progress bar of the progress box, which the message box shares.
    static QString ProgressBarStyleSheet();

    // The sheet of the selected device's heading; red when warning.
    QString HeadingStyleSheet(bool warning) const;
    QString ShowIdLabelStyleSheet(ShowIdState state) const;

    // Hover highlight for an event filter: true when object is watched.
    static bool SetWhiteLabelStyle(QObject *watched, QLabel *label, QObject *object, QEvent *event);

private:
    const bool *m_nightTheme;
    QString m_accent;
};
