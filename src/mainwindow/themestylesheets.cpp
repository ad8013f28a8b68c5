#include "themestylesheets.h"

#include "stylebuilder.h"

namespace {

// Window background and the text widgets' font; only disabled combo boxes
// get colours of their own by day.
const char kDayMainWindow[] =
    "QMainWindow { background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
    "stop:0 rgb(236, 236, 236), stop:1 rgb(230, 230, 230));}\n"
    "QListView, QRadioButton, QLabel, QCheckBox, QSpinBox, QLineEdit, QComboBox, QPushButton, "
    "QToolTip {font-family:Arial;font-size:12px;font-weight:normal;}\n"
    "QComboBox:disabled{color:rgb(128,128,128); background-color:rgb(248,248,248); "
    "border-color: rgb(192,192,192);}\n";

// By night every text widget gets white text on a dark field, and the
// sliders a faint light band instead of the platform's groove. The check
// boxes' and radio buttons' rules follow it.
const char kNightMainWindow[] =
    "QMainWindow { background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
    "stop:0 rgb(73,73,73), stop:1 rgb(65,65,65));}\n"
    "QListView, QRadioButton, QLabel, QCheckBox, QSpinBox, QLineEdit, QComboBox, QPushButton, "
    "QToolTip {color:white;font-family:Arial;font-size:12px;font-weight:normal;}\n"
    "QListView, QToolTip {border-style: solid; border-width: 1px; border-color: rgb(141,141,141); "
    "background-color:rgb(59,59,59);}\n"
    "QLineEdit {border-style: solid; border-width: 1px; border-color: rgb(229,229,229); "
    "background-color:rgb(27,27,27);}\n"
    "QSpinBox {background-color:rgb(27,27,27);}\n"
    "QComboBox {border-style: solid; border-width: 1px; border-color: rgb(220,220,220); "
    "background-color:rgb(27,27,27);}\n"
    "QPushButton {border-style: solid; border-width: 1px; border-color: rgb(141,141,141); "
    "background-color:rgb(35,35,35);}\n"
    "QPushButton:hover {border-color: rgb(155,155,155); background-color: rgb(47,47,47);}\n"
    "QLabel:disabled, QSpinBox:disabled, QLineEdit:disabled, QComboBox:disabled, "
    "QPushButton:disabled {color:rgb(179,179,179); background-color:rgb(42,42,42); "
    "border-color: rgb(126,126,126);}\n"
    "QComboBox QAbstractItemView {border: 1px solid rgba(248,248,248,192); color: white; "
    "background-color: rgb(50,50,50);}\n"
    "QSlider {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgba(255,255,255,0), stop:0.25 rgba(255,255,255,0), stop:0.4 rgba(255,255,255,36), "
    "stop:0.55 rgba(255,255,255,0), stop:1 rgba(255,255,255,0));}\n";

} // namespace

const QVector<ThemeStyleSheet> &ThemeStyleSheets::ForTheme(bool night)
{
    return night ? Night() : Day();
}

QString ThemeStyleSheets::MainWindowSheet(bool night)
{
    if (night)
        return QLatin1String(kNightMainWindow) + StyleBuilder::NightIndicatorRules();
    return QLatin1String(kDayMainWindow);
}
