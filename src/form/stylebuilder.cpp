/*
 * Builds the Qt style sheet texts the windows use, in a day look and a night look made by
 * rewriting the day text. The rewrite swaps the words black and white, passes each rgb() and
 * rgba() level through a square-root inversion, and raises low rgba() alphas. It changes only
 * colour functions whose components are all plain integers. Most methods take a mode: FollowTheme
 * reads the night flag shared through the pointer given at construction, ForceNight always
 * rewrites, and any other value gives the day look. The accent colour feeds the checked button
 * backgrounds.
 */
#include "stylebuilder.h"

#include <QEvent>
#include <QLabel>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <cmath>

namespace {

// Font rules with no selector, to be placed inside a caller's braces.
const char kFontFragment[] = "font-family:Arial;font-size:12px;font-weight:normal;";
// The style fills a check box's box with the palette's base colour and
// draws the tick in the text colour. A sheet's background sets that base
// colour; a gradient brush, clear where it paints the widget, gives the base
// colour of a brush without a colour of its own: black. The style's radio
// dot is translucent, as grey on black as disabled text, so the circle and
// its dot are drawn by the sheet instead.
const char kNightIndicatorRules[] =
    "QCheckBox, QRadioButton {background-color: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
    "stop:0 rgba(0,0,0,0), stop:1 rgba(0,0,0,0));}\n"
    "QCheckBox:disabled, QRadioButton:disabled {color:rgb(150,150,150);}\n"
    "QRadioButton::indicator {width: 11px; height: 11px; border: 1px solid rgb(179,179,179); "
    "border-radius: 6px; background-color: black;}\n"
    "QRadioButton::indicator:disabled {border-color: rgb(110,110,110);}\n"
    "QRadioButton::indicator:checked {background-color: qradialgradient(cx:0.5, cy:0.5, radius:0.5, "
    "fx:0.5, fy:0.5, stop:0 white, stop:0.5 white, stop:0.62 black, stop:1 black);}\n"
    "QRadioButton::indicator:checked:disabled {background-color: qradialgradient(cx:0.5, cy:0.5, "
    "radius:0.5, fx:0.5, fy:0.5, stop:0 rgb(130,130,130), stop:0.5 rgb(130,130,130), stop:0.62 black, "
    "stop:1 black);}\n";
// Has no selector of its own: callers prefix one, so "QPushButton" gives
// "QPushButton:disabled{...}". Callers give it only in the night look.
const char kDisabledRule[] =
    ":disabled{color:rgb(128,128,128); background-color:rgb(248,248,248); border-color: rgb(192,192,192);}";

// Reads the comma separated components of a colour function; false unless
// there are exactly count of them and each is a decimal integer.
bool ReadComponents(const QString &inner, int count, QVector<int> &values)
{
    const QStringList parts = inner.split(QLatin1Char(','));
    // A function with the wrong number of parts, such as "rgb(1, 2)" read as rgb, is refused, and
    // the caller leaves it as written.
    if (parts.size() != count)
        return false;
    values.clear();
    for (const QString &part : parts) {
        bool ok = false;
        // Trimming lets " 12" count. Base 10 makes "50%" or "0x10" fail, which leaves the whole
        // function unchanged.
        const int value = part.trimmed().toInt(&ok, 10);
        if (!ok)
            return false;
        values.append(value);
    }
    return true;
}

// Rewrites the inside of every "<function>(" ... ")" that has exactly count
// components; the scan stops at an opening without its closing parenthesis.
template <typename Rewrite>
void RewriteColourFunction(QString &sheet, const QString &function, int count, Rewrite rewrite)
{
    // "rgb(" never matches inside "rgba(", where the letters are followed by "a", so the two
    // rewrites touch separate functions.
    const QString opening = function + QLatin1Char('(');
    int start = sheet.indexOf(opening);
    QVector<int> values;
    while (start >= 0) {
        const int inner = start + opening.size();
        const int close = sheet.indexOf(QLatin1Char(')'), inner);
        if (close < 0)
            return;
        if (ReadComponents(sheet.mid(inner, close - inner), count, values)) {
            rewrite(values);
            QStringList texts;
            for (int value : values)
                texts.append(QString::number(value));
            // The rebuilt components are joined without blanks: "rgb(0, 128,255)" inverted becomes
            // "rgb(255,179,0)".
            sheet.replace(inner, close - inner, texts.join(QLatin1Char(',')));
        }
        // The search resumes past the opening just handled, so a rewritten function is not read
        // again.
        start = sheet.indexOf(opening, inner);
    }
}

} // namespace

// Only the pointer is kept, so the flag is read each time a sheet is built and a change to it
// shows in the next sheet. A null pointer always means day.
StyleBuilder::StyleBuilder(const bool *nightTheme)
    : m_nightTheme(nightTheme)
{
}

bool StyleBuilder::IsNight() const
{
    return m_nightTheme && *m_nightTheme;
}

bool StyleBuilder::NightApplies(int mode) const
{
    return mode == ForceNight || (mode == FollowTheme && IsNight());
}

void StyleBuilder::SetAccentColour(const QString &rgb)
{
    m_accent = rgb;
}

bool StyleBuilder::HasAccentColour() const
{
    // An accent of blanks only counts as none, and RgbaBackgroundStyle then gives nothing.
    return !m_accent.trimmed().isEmpty();
}

void StyleBuilder::SwapThemeColours(QString &sheet)
{
    // The placeholders keep the second replace from turning the first one back: "black;white"
    // becomes "<wht>;white", then "<wht>;<blk>", then "white;black".
    sheet.replace(QLatin1String("black"), QLatin1String("<wht>"));
    sheet.replace(QLatin1String("white"), QLatin1String("<blk>"));
    sheet.replace(QLatin1String("<wht>"), QLatin1String("white"));
    sheet.replace(QLatin1String("<blk>"), QLatin1String("black"));
    // The colour words go first, then rgb() levels. Last, rgba() colours are inverted and their
    // alphas stepped.
    InvertRgbColours(sheet);
    InvertRgbaColours(sheet, true);
}

void StyleBuilder::InvertRgbColours(QString &sheet)
{
    RewriteColourFunction(sheet, QStringLiteral("rgb"), 3, [](QVector<int> &values) {
        for (int &value : values)
            value = InvertLevel(value);
    });
}

void StyleBuilder::InvertRgbaColours(QString &sheet, bool invert)
{
    RewriteColourFunction(sheet, QStringLiteral("rgba"), 4, [invert](QVector<int> &values) {
        if (invert) {
            // With invert false, used for accent backgrounds and the alpha-only widgets, the
            // colour stays as written.
            for (int i = 0; i < 3; ++i)
                values[i] = InvertLevel(values[i]);
        }
        // The alpha is stepped whether or not the colour is inverted.
        values[3] = StepCurve(values[3]);
    });
}

// Raises low alphas by steps: 5 gives 20, 24 gives 72 and 100 gives 130, while 200 stays 200.
int StyleBuilder::StepCurve(int value)
{
    if (value < 8)
        return 4 * value;
    if (value <= 24)
        return 3 * value;
    if (value < 190)
        return value + 30;
    return value;
}

int StyleBuilder::InvertLevel(int level)
{
    // sqrt((255 - c) / 255) * 255 written as one root, so that the ends of
    // the range come out exact. Levels outside 0-255 are clamped.
    const int c = qBound(0, level, 255);
    // The result is truncated toward zero: 0 gives 255, 255 gives 0, 128 gives 179, and 250 gives
    // 35.
    return static_cast<int>(std::sqrt(255.0 * (255 - c)));
}

void StyleBuilder::ApplyThemeMode(QString &sheet, int mode) const
{
    if (NightApplies(mode))
        SwapThemeColours(sheet);
}

void StyleBuilder::ApplyThemeToWidgets(const QList<QWidget *> &swapList,
                                       const QList<QWidget *> &alphaList, int mode) const
{
    if (!NightApplies(mode))
        return;
    // Widgets in swapList get the full night rewrite of their current sheet.
    for (QWidget *widget : swapList) {
        QString sheet = widget->styleSheet();
        // A widget without a sheet is skipped, and setStyleSheet is not called on it.
        if (sheet.isEmpty())
            continue;
        SwapThemeColours(sheet);
        widget->setStyleSheet(sheet);
    }
    for (QWidget *widget : alphaList) {
        QString sheet = widget->styleSheet();
        if (sheet.isEmpty())
            continue;
        // Widgets in alphaList keep their colours; only their rgba() alphas are stepped.
        InvertRgbaColours(sheet, false);
        widget->setStyleSheet(sheet);
    }
}

QString StyleBuilder::FontFragment()
{
    return QLatin1String(kFontFragment);
}

QString StyleBuilder::NightIndicatorRules()
{
    return QLatin1String(kNightIndicatorRules);
}

QString StyleBuilder::GetFontStyleSheet(int mode) const
{
    // The black text colour turns white only when the caller passes the sheet through
    // ApplyThemeMode, as the message box's ApplyStyle does.
    if (NightApplies(mode))
        return QLatin1String("color:black;") + FontFragment();
    return FontFragment();
}

QString StyleBuilder::GetBorderStyleSheet(const QString &borderLevel, const QString &backgroundLevel,
                                          int mode) const
{
    // The day look gives nothing, so the widget keeps its own border. Each level string fills all
    // three channels and is not inverted here.
    if (!NightApplies(mode))
        return QString();
    return QStringLiteral("border-style: solid; border-width: 1px; border-color: rgb(%1,%2,%3); "
                          "background-color:rgb(%4,%5,%6);")
        .arg(borderLevel, borderLevel, borderLevel, backgroundLevel, backgroundLevel, backgroundLevel);
}

QString StyleBuilder::GetGradientStyleSheet(const QString &selector, int fromLevel, int toLevel,
                                            int mode) const
{
    // For example, ("QDialog", 238, 250) in the night look becomes rgb(65, 65, 65) to rgb(35, 35,
    // 35) after ApplyThemeMode.
    QString sheet = QStringLiteral("%1 { background-color: qlineargradient(spread:pad, x1:0, y1:0, "
                                   "x2:1, y2:0, stop:0 rgb(%2, %3, %4), stop:1 rgb(%5, %6, %7));}")
                        .arg(selector)
                        .arg(fromLevel)
                        .arg(fromLevel)
                        .arg(fromLevel)
                        .arg(toLevel)
                        .arg(toLevel)
                        .arg(toLevel);
    ApplyThemeMode(sheet, mode);
    return sheet;
}

QString StyleBuilder::GetComboBoxStyleSheet(int mode) const
{
    // The border and background come only in the night look; the day look gets only the font.
    QString sheet = QLatin1String("QComboBox {") + GetBorderStyleSheet(QStringLiteral("64"), QStringLiteral("252"), mode)
                    + GetFontStyleSheet(mode) + QLatin1String("} ");
    if (NightApplies(mode)) {
        // The popup list rule is added as written, without the colour swap.
        sheet += QLatin1String("QComboBox QAbstractItemView {border: 1px solid rgba(248,248,248,192);"
                               "color: black;background: rgb(243,243,243);}");
    }
    return sheet;
}

QString StyleBuilder::GetPushButtonStateStyleSheet(int mode) const
{
    // The hover rule applies in both looks; the disabled rule comes only in the night look.
    QString sheet = QStringLiteral(
        "QPushButton:hover {border-color: rgb(160,160,160); background-color: rgb(246,246,246);}");
    if (NightApplies(mode))
        sheet += QLatin1String("QPushButton") + QLatin1String(kDisabledRule);
    return sheet;
}

QString StyleBuilder::GetDisabledStyleSheet(const QString &selector, int mode) const
{
    if (!NightApplies(mode))
        return QString();
    return selector + QLatin1String(kDisabledRule);
}

QString StyleBuilder::GetPushButtonStyleSheet(bool borderOnly, const QString &extra, int mode) const
{
    const bool night = NightApplies(mode);
    // A border-only sheet is empty by day. By night it has border 88 on background 250, then
    // extra, then the state rules.
    if (borderOnly) {
        if (!night)
            return QString();
        return QLatin1String("QPushButton{") + GetBorderStyleSheet(QStringLiteral("88"), QStringLiteral("250"), mode)
               + extra + QLatin1String("} ") + GetPushButtonStateStyleSheet(mode);
    }
    // The day look ignores extra and sets only the font.
    if (!night)
        return QLatin1String("QPushButton{") + FontFragment() + QLatin1String("}");
    // Here extra comes before the border rules; in the border-only sheet it comes after them.
    return QLatin1String("QPushButton{") + FontFragment() + extra
           + GetBorderStyleSheet(QStringLiteral("176"), QStringLiteral("250"), mode) + QLatin1String("} ")
           + GetPushButtonStateStyleSheet(mode);
}

QString StyleBuilder::RgbaBackgroundStyle(const QString &alpha) const
{
    if (!HasAccentColour())
        return QString();
    // The accent fills the first three components: "10,20,30" with alpha "100" gives
    // rgba(10,20,30,100), and by night the alpha becomes 130 while the colour stays. An accent
    // that is not three integers is left as written.
    QString sheet = QLatin1String("background-color: rgba(") + m_accent + QLatin1String(", ") + alpha
                    + QLatin1String(");");
    if (IsNight())
        InvertRgbaColours(sheet, false);
    return sheet;
}

QString StyleBuilder::GetCheckedButtonStyleSheet(const QString &checkedAlpha,
                                                 const QString &disabledTextAlpha,
                                                 const QString &disabledAlpha,
                                                 const QString &leftBorder, const QString &extra) const
{
    // leftBorder is the fourth border width, the left one.
    QString checked = QLatin1String("QPushButton:checked{color: black;border-style: solid;"
                                    "border-width: 1px 1px 1px ")
                      + leftBorder + QLatin1String(";border-color: white;");
    QString disabled = QLatin1String("QPushButton:disabled:checked{color: rgba(0,0,0,") + disabledTextAlpha
                       + QLatin1String(");border-style: solid;border-width: 1px 1px 1px ") + leftBorder
                       + QLatin1String(";border-color: rgba(255, 255, 255, 148);");
    // Only the fixed text is swapped, so by night rgba(255, 255, 255, 148) becomes
    // rgba(0,0,0,178). The accent backgrounds appended later keep their colour and only have their
    // alpha stepped.
    if (IsNight()) {
        SwapThemeColours(checked);
        SwapThemeColours(disabled);
    }
    // Each rule is closed after its accent background and extra. Without an accent, neither rule
    // sets a background.
    return checked + RgbaBackgroundStyle(checkedAlpha) + extra + QLatin1String("}\n") + disabled
           + RgbaBackgroundStyle(disabledAlpha) + extra + QLatin1String("}");
}

QString StyleBuilder::ProgressBarStyleSheet()
{
    // Fixed day colours with no mode. The message box runs it through ApplyThemeMode with the rest
    // of its sheet.
    return QStringLiteral("QProgressBar{border: 1px solid rgb(176, 176, 176); background-color: rgb(232, 232, 232);} "
                          "QProgressBar::chunk{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                          "stop:0 rgb(196, 196, 196), stop:0.5 rgb(212, 212, 212), "
                          "stop:0.5 rgb(206, 206, 206), stop:1 rgb(180, 180, 180));} ");
}

QString StyleBuilder::HeadingStyleSheet(bool warning) const
{
    QString colours[2] = {QStringLiteral("black"), QStringLiteral("rgb(128,128,128)")};
    // Warning colours stay red in both looks. Otherwise the night look turns black into white and
    // rgb(128,128,128) into rgb(179,179,179).
    if (warning) {
        colours[0] = QStringLiteral("red");
        colours[1] = QStringLiteral("rgb(255,128,128)");
    } else if (IsNight()) {
        SwapThemeColours(colours[0]);
        SwapThemeColours(colours[1]);
    }
    return QLatin1String("QLabel{ font-size: 16px; font-weight: bold; color: ") + colours[0]
           + QLatin1String("; } QLabel:disabled{ color: ") + colours[1] + QLatin1String("; }");
}

QString StyleBuilder::ShowIdLabelStyleSheet(ShowIdState state) const
{
    QString sheet;
    switch (state) {
    // By night this becomes text rgba(255,255,255,216) on background rgba(0,0,0,192), since alphas
    // of 190 and above are unchanged.
    case ShowIdState::ActiveDongle:
        sheet = QStringLiteral("QLabel{ color: rgba(0, 0, 0, 216); font-weight: bold; background-color: "
                               "rgba(255, 255, 255, 192); border-style: solid; border-width: "
                               "1px;border-color: rgba(0, 0, 0, 162); border-radius: 4px; }");
        break;
    case ShowIdState::Unreachable:
        // Red in both looks.
        return QStringLiteral("QLabel{ color: rgba(255, 0, 0, 224); font-weight: bold; background-color: "
                              "rgba(255, 224, 224, 176); border-style: solid; border-width: 1px; "
                              "border-color: rgba(255, 0, 0, 192); border-radius: 4px; }");
    case ShowIdState::Reachable:
        // By night the text becomes rgba(255,255,255,110) and the border alpha goes from 40 to 70.
        sheet = QStringLiteral("QLabel{ color: rgba(0, 0, 0, 80); font-weight: bold; border-style: "
                               "solid; border-width: 1px; border-color: rgba(0, 0, 0, 40); "
                               "border-radius: 4px; }");
        break;
    }
    if (IsNight())
        SwapThemeColours(sheet);
    return sheet;
}

bool StyleBuilder::SetWhiteLabelStyle(QObject *watched, QLabel *label, QObject *object, QEvent *event)
{
    // Events of other objects return false, so the caller can pass them on.
    if (object != watched)
        return false;
    // Returns true for every event of the watched object, though only hover enter and leave change
    // the label. Leaving clears the label's own sheet.
    if (event->type() == QEvent::HoverEnter)
        label->setStyleSheet(QStringLiteral("QLabel{ background-color: white; color: black;}"));
    else if (event->type() == QEvent::HoverLeave)
        label->setStyleSheet(QString());
    return true;
}
