/*
 * Builds the transmitter's night and day style sheets as strings. Some templates hold a %1
 * placeholder that Named fills with a widget's object name, so the selector reaches only that
 * widget. WidgetSheets pairs each object name with its sheet so the caller can look the widget up
 * and apply it. DialogSheet gives the whole dialog's sheet and adds the shared indicator rules by
 * night, and BarSheet cycles three chunk colours over the level bars. Each function picks the
 * night or day template from its flag and keeps no state, so a repeated call yields equal strings.
 */
#include "vtxthemesheets.h"

#include "stylebuilder.h"

namespace {

// Panels whose sheet differs only by the object name after the "#".
const char *const kNightStripPanel = "QWidget#%1{background-color: rgba(255,255,255,16);border-radius: 4px;}";
// By night panels are lightened with white at alpha 16. By day they are darkened with black at
// alpha 4, so in either look a panel stands slightly off the dialog background.
const char *const kDayStripPanel = "QWidget#%1{background-color: rgba(0, 0, 0, 4);border-radius: 4px;}";

// The row's panel is selected by name, but the QLabel and QCheckBox rules carry no name, so they
// reach every label and check box inside that row.
const char *const kNightRow =
    "QWidget#%1{background-color: rgba(255,255,255,16);border-radius: 4px;}QLabel{font-size: 11px;"
    "font-weight:bold;}QCheckBox{font-size: 10px;spacing: 4px;}QCheckBox::indicator {    width: 12px;    "
    "height: 12px;}";
// Differs from the night row only in the panel colour. Font and indicator sizes are equal, so a
// theme switch leaves the row's layout unchanged.
const char *const kDayRow =
    "QWidget#%1{background-color: rgba(0, 0, 0, 4);border-radius: 4px;}QLabel{font-size: 11px;"
    "font-weight:bold;}QCheckBox{font-size: 10px;spacing: 4px;}QCheckBox::indicator {    width: 12px;    "
    "height: 12px;}";

// Each fader group is tinted more strongly than its row (alpha 24 against 16), so a group reads as
// a panel within the row.
const char *const kNightFaderGroup = "QWidget#%1{background-color: rgba(255,255,255,24);border-radius: 4px;}";
// By day a group uses alpha 6 against the row's 4.
const char *const kDayFaderGroup = "QWidget#%1{background-color: rgba(0, 0, 0, 6);border-radius: 4px;}";

// The selector names overrideWidget itself and holds no %1, so WidgetSheets wraps this string
// directly instead of passing it through Named.
const char *const kNightOverridePanel =
    "QWidget#overrideWidget{background-color: rgba(255,255,255,8);border-radius: 4px;}";
const char *const kDayOverridePanel = "QWidget#overrideWidget{background-color: rgba(0, 0, 0, 2);border-radius: 4px;}";

// Shared by overrideFader0 and overrideFader1 through the %1 placeholder.
const char *const kNightOverrideFader = "QWidget#%1{background-color: rgba(255,255,255,20);border-radius: 4px;}";
const char *const kDayOverrideFader = "QWidget#%1{background-color: rgba(0, 0, 0, 5);border-radius: 4px;}";

// Names dmxChanWidget itself, and its unnamed QLabel rule makes every label inside that widget
// bold.
const char *const kNightRangeControls =
    "QWidget#dmxChanWidget{background-color: rgba(255,255,255,20);border-radius: 6px;}QLabel{font-weight: bold;};";
const char *const kDayRangeControls =
    "QWidget#dmxChanWidget{background-color: rgba(0, 0, 0, 5);border-radius: 6px;}QLabel{font-weight: bold;};";

// The rules are unnamed QLabel rules, so when set on tickNameWidget they style each label under
// it. The :disabled state dims both the label's background and its text.
const char *const kNightTicks =
    "QLabel{background-color: rgba(0,0,0,60);color: rgba(255,255,255,94);font-size: 10px;font-weight: bold;"
    "border-radius: 4px;}QLabel:disabled{background-color: rgba(0,0,0,20);color: rgba(255,255,255,78);}";
const char *const kDayTicks =
    "QLabel{background-color: rgba(255, 255, 255, 20);color: rgba(0,0,0,64);font-size: 10px;font-weight: bold;"
    "border-radius: 4px;}QLabel:disabled{background-color: rgba(255, 255, 255, 5);color: rgba(0,0,0,48);}";

// Set on overrideChanLabel itself, so the QLabel selector matches that label. Only the disabled
// colour differs between the two themes.
const char *const kNightOverrideLabel =
    "QLabel{  font-size: 10px;  font-weight: bold;}QLabel:disabled{  color: rgba(201,201,201,174);}";
const char *const kDayOverrideLabel =
    "QLabel{  font-size: 10px;  font-weight: bold;}QLabel:disabled{  color: rgba(96,96,96,144);}";

// A bare declaration with no selector, which applies to the widget the sheet is set on. The greys
// equal the dialog backgrounds of kNightDialog and kDayDialog (rgb 50 and 240).
const char *const kNightCover = "background-color: rgb(50,50,50);";
const char *const kDayCover = "background-color: rgb(240, 240, 240);";

// Sets the pane border, offsets the tab bar 8 px from the left and styles three tab states.
// Unselected tabs get a 2 px top margin, so the selected tab stands 2 px taller.
const char *const kNightTabs =
    "QTabWidget{background-color: rgba(255,255,255,0);}"
    "QTabWidget::pane{border-bottom: 1px solid rgba(0,0,0,240);border-left: 1px solid rgba(0,0,0,94);"
    "border-right: 1px solid rgba(0,0,0,94);border-top: 1px solid rgba(0,0,0,252);border-radius: 6px;}"
    "QTabWidget::tab-bar{left: 8px;}"
    "QTabBar::tab{color: rgba(255,255,255,126);background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, "
    "y2:1, stop:0 rgba(255,255,255,24), stop:0.997636 rgba(255,255,255,36));font-family:Arial;font-size:11px;"
    "font-weight:bold;border: 1px solid rgba(126,126,126,206);border-bottom-color: rgba(0,0,0,150);"
    "border-top-left-radius: 4px;border-top-right-radius: 4px;min-width: 98px;height: 14px;padding-left: 4px;"
    "padding-right: 4px;padding-top: 2px;padding-bottom: 1px;}"
    "QTabBar::tab:selected, QTabBar::tab:hover{color: rgba(255,255,255,150);background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0,0,0,24), stop:0.997636 rgba(0,0,0,12));"
    "font-weight:bold;}"
    "QTabBar::tab:selected{color: white;background-color: rgba(0,0,0,62);border-color: rgba(255,255,255,130);"
    "border-top-color: rgba(255,255,255,255);border-bottom: 2px solid rgba(0,0,0,254);}"
    "QTabBar::tab:!selected{margin-top: 2px;}";
// Same rules and sizes as the night tabs with the colours inverted, dark text on pale gradients,
// so only colour changes between themes.
const char *const kDayTabs =
    "QTabWidget{background-color: rgba(0, 0, 0, 0);}"
    "QTabWidget::pane{border-bottom: 1px solid rgba(255, 255, 255, 240);border-left: 1px solid rgba(255, 255, "
    "255, 64);border-right: 1px solid rgba(255, 255, 255, 64);border-top: 1px solid rgba(255, 255, 255, 252);"
    "border-radius: 6px;}"
    "QTabWidget::tab-bar{left: 8px;}"
    "QTabBar::tab{color: rgba(0, 0, 0, 96);background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, "
    "y2:1, stop:0 rgba(0, 0, 0, 6), stop:0.997636 rgba(0, 0, 0, 12));font-family:Arial;font-size:11px;"
    "font-weight:bold;border: 1px solid rgba(192, 192, 192, 176);border-bottom-color: rgba(255, 255, 255, 120);"
    "border-top-left-radius: 4px;border-top-right-radius: 4px;min-width: 98px;height: 14px;padding-left: 4px;"
    "padding-right: 4px;padding-top: 2px;padding-bottom: 1px;}"
    "QTabBar::tab:selected, QTabBar::tab:hover{color: rgba(0, 0, 0, 120);background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 255, 255, 6), stop:0.997636 "
    "rgba(255, 255, 255, 3));font-weight:bold;}"
    "QTabBar::tab:selected{color: black;background-color: rgba(255, 255, 255, 32);border-color: rgba(0, 0, 0, "
    "100);border-top-color: rgba(0, 0, 0, 255);border-bottom: 2px solid rgba(255, 255, 255, 254);}"
    "QTabBar::tab:!selected{margin-top: 2px;}";

// Reaches the vertical sliders only: the faders and the two override faders.
const char *const kNightSliders =
    "QSlider:vertical{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
    "rgba(0,0,0,36), stop:0.5 rgba(255,255,255,42), stop:1 rgba(0,0,0,36));border: 1px solid rgba(0,0,0,48);"
    "border-top: 1px solid rgba(0,0,0,62);border-bottom: 1px solid rgba(0,0,0,62);}";
// Mirrors the night gradient with pale edges and a dark centre instead of dark edges and a pale
// centre.
const char *const kDaySliders =
    "QSlider:vertical{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
    "rgba(255, 255, 255, 12), stop:0.5 rgba(0, 0, 0, 14), stop:1 rgba(255, 255, 255, 12));border: 1px solid "
    "rgba(255,255,255,16);border-top: 1px solid rgba( 255, 255, 255, 32);border-bottom: 1px solid rgba( 255, "
    "255, 255, 32);}";

// By night every widget type gets white text, dark fields, its own border and disabled colours.
// These type selectors reach all matching widgets in the dialog, and the QSlider gradient here
// exists only in the night set.
const char *const kNightDialog =
    "QDialog{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgb(50,50,50), "
    "stop:1 rgb(50,50,50));}"
    "QSlider{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255,255,255,0), "
    "stop:0.25 rgba(255,255,255,0), stop:0.4 rgba(255,255,255,36), stop:0.55 rgba(255,255,255,0), stop:1 "
    "rgba(255,255,255,0));}"
    "QRadioButton{color:white;font-family:Arial;font-size:12px;font-weight:normal;}"
    "QLabel{color:white;font-family:Arial;font-size:12px;font-weight:normal;}"
    "QCheckBox{color:white;font-family:Arial;font-size:12px;font-weight:normal;}"
    "QSpinBox{color:white;font-family:Arial;font-size:12px;font-weight:normal;background-color:rgb(27,27,27);}"
    "QLineEdit{color:white;font-family:Arial;font-size:12px;font-weight:normal;border-style: solid;"
    "border-width: 1px;border-color: rgb(242,242,242);background-color:rgb(27,27,27);}"
    "QSpinBox:disabled{color:rgb(179,179,179);background-color:rgb(42,42,42);border-color: rgb(126,126,126);}"
    "QLineEdit:disabled{color:rgb(179,179,179);background-color:rgb(42,42,42);border-color: rgb(126,126,126);}"
    "QComboBox{border-style: solid;border-width: 1px;border-color: rgb(220,220,220);"
    "background-color:rgb(27,27,27);color:white;font-family:Arial;font-size:12px;font-weight:normal;}"
    "QComboBox QAbstractItemView{border: 1px solid rgba(248,248,248,192);color: white;background: "
    "rgb(50,50,50);}"
    "QPushButton{color:white;font-family:Arial;font-size:12px;font-weight:normal;border-style: solid;"
    "border-width: 1px;border-color: rgb(141,141,141);background-color:rgb(35,35,35);}"
    "QPushButton:hover{border-color: rgb(155,155,155);background-color: rgb(47,47,47);}"
    "QPushButton:disabled{color:rgb(179,179,179);background-color:rgb(42,42,42);border-color: "
    "rgb(126,126,126);}"
    "QProgressBar{border: none;background-color: rgba(255,255,255,48);}";
// By day only fonts and the progress-bar background are set, so the platform's colours remain.
// With no QSlider rule, the night slider gradient is dropped when this sheet replaces the night
// one.
const char *const kDayDialog =
    "QDialog{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgb(240, 240, 240), "
    "stop:1 rgb(240, 240, 240));}"
    "QRadioButton{font-family:Arial;font-size:12px;font-weight:normal;}"
    "QLabel{font-family:Arial;font-size:12px;font-weight:normal;}"
    "QCheckBox{font-family:Arial;font-size:12px;font-weight:normal;}"
    "QSpinBox{font-family:Arial;font-size:12px;font-weight:normal;}"
    "QLineEdit{font-family:Arial;font-size:12px;font-weight:normal;}"
    "QComboBox{font-family:Arial;font-size:12px;font-weight:normal;}"
    "QPushButton{font-family:Arial;font-size:12px;font-weight:normal;}"
    "QProgressBar{border: none;background-color: rgba(0,0,0,16);}";

// Three chunk colours that BarSheet repeats across the bars, so neighbouring bars differ.
const char *const kNightBars[3] = {
    "QProgressBar::chunk {background-color: rgba(0,179,179,240);}",
    "QProgressBar::chunk {background-color: rgba(255,0,255,240);}",
    "QProgressBar::chunk {background-color: rgba(179,179,0,240);}",
};
// The day hues differ from the night ones; they are not paler versions of the same three.
const char *const kDayBars[3] = {
    "QProgressBar::chunk {background-color: rgba(255, 128, 128, 240);}",
    "QProgressBar::chunk {background-color: rgba(0, 255, 0, 240);}",
    "QProgressBar::chunk {background-color: rgba(128, 128, 255, 240);}",
};

// Turns a template into one widget's sheet by replacing %1 with the object name. For example,
// kDayFaderGroup with "topFader3" selects QWidget#topFader3 only.
QString Named(const char *sheet, const QString &name)
{
    return QString::fromLatin1(sheet).arg(name);
}

} // namespace

// Pairs are added in a fixed order: 3 strip panels, 2 rows, 24 fader groups, the override panel, 2
// override faders and 7 single widgets, 39 pairs in all. The caller looks each name up with
// findChild and skips a name it does not find.
QVector<QPair<QString, QString>> VtxThemeSheets::WidgetSheets(bool night)
{
    QVector<QPair<QString, QString>> sheets;
    // Appends one (object name, sheet) pair; names are not checked for duplicates.
    auto add = [&sheets](const QString &name, const QString &sheet) { sheets.append({name, sheet}); };

    // The panel's object name both keys the pair and fills the #%1 selector, so the sheet styles
    // that panel alone.
    for (const char *panel : {"chaseWidget", "fpsWidget", "fileWidget"})
        add(QLatin1String(panel), Named(night ? kNightStripPanel : kDayStripPanel, QLatin1String(panel)));
    for (const char *row : {"top", "bottom"}) {
        // Yields topFaderRow and bottomFaderRow.
        const QString rowName = QLatin1String(row) + QLatin1String("FaderRow");
        add(rowName, Named(night ? kNightRow : kDayRow, rowName));
    }
    for (const char *row : {"top", "bottom"}) {
        // Twelve groups per row, numbered 0 to 11: topFader0 to topFader11, then bottomFader0 to
        // bottomFader11.
        for (int n = 0; n < 12; ++n) {
            const QString group = QLatin1String(row) + QLatin1String("Fader") + QString::number(n);
            add(group, Named(night ? kNightFaderGroup : kDayFaderGroup, group));
        }
    }
    add(QStringLiteral("overrideWidget"), QLatin1String(night ? kNightOverridePanel : kDayOverridePanel));
    for (const char *fader : {"overrideFader0", "overrideFader1"})
        add(QLatin1String(fader), Named(night ? kNightOverrideFader : kDayOverrideFader, QLatin1String(fader)));
    add(QStringLiteral("dmxChanWidget"), QLatin1String(night ? kNightRangeControls : kDayRangeControls));
    add(QStringLiteral("tickNameWidget"), QLatin1String(night ? kNightTicks : kDayTicks));
    add(QStringLiteral("overrideChanLabel"), QLatin1String(night ? kNightOverrideLabel : kDayOverrideLabel));
    add(QStringLiteral("coverLabel"), QLatin1String(night ? kNightCover : kDayCover));
    add(QStringLiteral("vtxControlTabWidget"), QLatin1String(night ? kNightTabs : kDayTabs));
    // Both tabs get the same slider sheet. Its QSlider:vertical selector reaches vertical sliders
    // under either tab and leaves horizontal ones to the dialog sheet.
    add(QStringLiteral("faderBoardTab"), QLatin1String(night ? kNightSliders : kDaySliders));
    add(QStringLiteral("channelRangeTab"), QLatin1String(night ? kNightSliders : kDaySliders));
    return sheets;
}

QString VtxThemeSheets::DialogSheet(bool night)
{
    // By night the check boxes and radio buttons are those of the main
    // window: the platform's white boxes would hold the white text's ticks.
    if (night)
        return QLatin1String(kNightDialog) + StyleBuilder::NightIndicatorRules();
    // By day no indicator rules are added, so check boxes and radio buttons keep the platform's
    // look.
    return QLatin1String(kDayDialog);
}

QString VtxThemeSheets::BarSheet(int index, bool night)
{
    // Keeps the colour index in 0..2 even for a negative index. For -4: -4 % 3 is -1, plus 3 is 2,
    // and 2 % 3 is 2. For 5: 5 % 3 is 2, plus 3 is 5, and 5 % 3 is 2.
    const int colour = ((index % 3) + 3) % 3;
    // Only the chunk rule is returned, so the bar's border and background come from the dialog
    // sheet's QProgressBar rule.
    return QLatin1String(night ? kNightBars[colour] : kDayBars[colour]);
}
