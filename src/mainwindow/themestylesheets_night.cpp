/*
 * Supplies the night theme's style sheet texts, each paired with the objectName of the widget it
 * is for, in the same shape as the day list so that one list can stand in for the other. Night()
 * builds its vector on the first call and returns it by reference afterwards. Entries whose texts
 * come through the ThemeSheetTexts using-directive point at the same arrays the day list uses. The
 * anonymous namespace keeps this file's constants apart from the day file's constants of the same
 * names. The list follows the day list name for name and adds three entries at the end.
 */
#include "themestylesheets.h"

#include "themestylesheets_shared.h"

// The night set: the day sheets in night colours (black and white swapped,
// greys inverted, faint alphas raised), written out in full. The pixel-driver
// panels leave their sliders to the main window's night slider rule.

namespace {

using namespace ThemeSheetTexts;

// Night cards keep the day frame and flip its colours: the fill is black where the day fill is
// white, with alpha thirty higher, 64 becoming 94 here. The border grey moves from 128 to 179, and
// its alphas also rise by thirty: 32, 64, 96, 32 become 62, 94, 126, 62.
const char kDmxWidget[] = R"css(QWidget#dmxWidget{
background-color: rgba(0,0,0,94);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(179,179,179,62) rgba(179,179,179,94) rgba(179,179,179,126) rgba(179,179,179,62);
}
)css";

// Day fill alpha 78 plus thirty gives 108.
const char kCommWidget[] = R"css(QWidget#commWidget{
background-color: rgba(0,0,0,108);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(179,179,179,62) rgba(179,179,179,94) rgba(179,179,179,126) rgba(179,179,179,62);
}
)css";

// This card and the next two follow the same rule: 65, 67 and 69 become 95, 97 and 99.
const char kVelkraFeaturesWidget[] = R"css(QWidget#velkraFeaturesWidget{
background-color: rgba(0,0,0,95);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(179,179,179,62) rgba(179,179,179,94) rgba(179,179,179,126) rgba(179,179,179,62);
}
)css";

const char kDimmerPersonalityWidget[] = R"css(QWidget#dimmerPersonalityWidget{
background-color: rgba(0,0,0,97);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(179,179,179,62) rgba(179,179,179,94) rgba(179,179,179,126) rgba(179,179,179,62);
}
)css";

const char kI2C_Widget[] = R"css(QWidget#I2C_Widget{
background-color: rgba(0,0,0,99);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(179,179,179,62) rgba(179,179,179,94) rgba(179,179,179,126) rgba(179,179,179,62);
}
)css";

const char kPixTintsyncWidget[] = R"css(QWidget#pixTintsyncWidget{
background-color: rgba(0,0,0,94);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(179,179,179,62) rgba(179,179,179,94) rgba(179,179,179,126) rgba(179,179,179,62);
})css";

const char kPixBrightkeyWidget[] = R"css(QWidget#pixBrightkeyWidget{
background-color: rgba(0,0,0,112);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(179,179,179,62) rgba(179,179,179,94) rgba(179,179,179,126) rgba(179,179,179,62);
})css";

// The densest night card fill: day 96 plus thirty gives 126.
const char kCommonControlsWidget[] = R"css(QWidget#commonControlsWidget{
background-color: rgba(0,0,0,126);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(179,179,179,62) rgba(179,179,179,94) rgba(179,179,179,126) rgba(179,179,179,62);
})css";

// The faintest night card fill: day 32 plus thirty gives 62.
const char kSensorWidget[] = R"css(QWidget#sensorWidget{
background-color: rgba(0,0,0,62);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(179,179,179,62) rgba(179,179,179,94) rgba(179,179,179,126) rgba(179,179,179,62);
})css";

// The left border alpha follows the same rule, day 48 to 78, while the other three sides match the
// common card frame.
const char kPixelDriverA_Widget[] = R"css(QWidget#pixelDriverA_Widget{
background-color: rgba(0,0,0,116);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(179,179,179,62) rgba(179,179,179,94) rgba(179,179,179,126) rgba(179,179,179,78);
}
)css";

// A copy of the A panel's text with only the id changed; edit both together to keep the two driver
// panels alike.
const char kPixelDriverB_Widget[] = R"css(QWidget#pixelDriverB_Widget{
background-color: rgba(0,0,0,116);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(179,179,179,62) rgba(179,179,179,94) rgba(179,179,179,126) rgba(179,179,179,78);
}
)css";

// Day fill 136 plus thirty gives 166; the left-only corners are unchanged.
const char kDesignAWidget[] = R"css(QWidget#designAWidget{
background-color: rgba(0,0,0,166);
border-top-left-radius: 4px;
border-bottom-left-radius: 4px;
}
)css";

const char kDesignBWidget[] = R"css(QWidget#designBWidget{
background-color: rgba(0,0,0,166);
border-top-left-radius: 4px;
border-bottom-left-radius: 4px;
}
)css";

const char kPresetWidget[] = R"css(QWidget#presetWidget{
background-color: rgba(0,0,0,166);
border-radius: 4px;
}

QLabel{
  font-size: 11px;
  font-weight: bold;
}
)css";

// The four strips named white are filled black at night, day alpha 120 plus thirty giving 150.
const char kUpperWhiteWidget[] = R"css(QWidget#upperWhiteWidget{
background-color: rgba(0,0,0,150);
}
)css";

const char kLowerWhiteWidget[] = R"css(QWidget#lowerWhiteWidget{
background-color: rgba(0,0,0,150);
}
)css";

const char kUpperWhiteBWidget[] = R"css(QWidget#upperWhiteBWidget{
background-color: rgba(0,0,0,150);
}
)css";

const char kLowerWhiteBWidget[] = R"css(QWidget#lowerWhiteBWidget{
background-color: rgba(0,0,0,150);
}
)css";

// Day black at alpha 7 becomes white at alpha 28, four times the value rather than thirty more, so
// these strips stay faint; the 34px corners are unchanged.
const char kUpperDarkWidget[] = R"css(QWidget#upperDarkWidget{
background-color: rgba(255,255,255,28);
border-bottom-right-radius: 34px;
}
)css";

const char kLowerDarkWidget[] = R"css(QWidget#lowerDarkWidget{
background-color: rgba(255,255,255,28);
border-top-right-radius: 34px;
}
)css";

const char kUpperDarkBWidget[] = R"css(QWidget#upperDarkBWidget{
background-color: rgba(255,255,255,28);
border-bottom-right-radius: 34px;
}
)css";

const char kLowerDarkBWidget[] = R"css(QWidget#lowerDarkBWidget{
background-color: rgba(255,255,255,28);
border-top-right-radius: 34px;
}
)css";

// The tile gradients flip to white and triple: day black 9 and 2 become white 27 and 8 from top to
// bottom.
const char kUnisonWidget[] = R"css(QWidget#unisonWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255,255,255,27), stop:1 rgba(255,255,255,8));
border-radius: 4px;
}
)css";

const char kNormalWidget[] = R"css(QWidget#normalWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255,255,255,27), stop:1 rgba(255,255,255,8));
border-radius: 4px;
}
)css";

const char kReverseWidget[] = R"css(QWidget#reverseWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255,255,255,27), stop:1 rgba(255,255,255,8));
border-radius: 4px;
}
)css";

const char kMarquee2Widget[] = R"css(QWidget#marquee2Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255,255,255,27), stop:1 rgba(255,255,255,8));
border-radius: 4px;
}
)css";

const char kMarquee3Widget[] = R"css(QWidget#marquee3Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255,255,255,27), stop:1 rgba(255,255,255,8));
border-radius: 4px;
}
)css";

const char kVersatile30Widget[] = R"css(QWidget#versatile30Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255,255,255,27), stop:1 rgba(255,255,255,8));
border-radius: 4px;
}
)css";

const char kVersatile60Widget[] = R"css(QWidget#versatile60Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255,255,255,27), stop:1 rgba(255,255,255,8));
border-radius: 4px;
}
)css";

const char kUser1Widget[] = R"css(QWidget#user1Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255,255,255,27), stop:1 rgba(255,255,255,8));
border-radius: 4px;
}
)css";

const char kUser2Widget[] = R"css(QWidget#user2Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255,255,255,27), stop:1 rgba(255,255,255,8));
border-radius: 4px;
}
)css";

// The pane's frame turns opaque black and the wash becomes white at alpha 24, three times the day
// black 8.
const char kCentralWidget[] = R"css(QTabWidget::pane {
  border: 1px solid rgba(0,0,0,255);
  border-radius: 4px;
  background: rgba(255,255,255,24);
}
)css";

// Keeps the day tab layout and rule order while flipping colours: plain tab text is white at 126
// (day 96 plus thirty), hovered text 150, selected text solid white, and the tab border moves from
// grey 192 at 176 to grey 126 at 206.
const char kPixelDriverTabWidget[] = R"css(QTabWidget {
}

QTabWidget::pane {
border-bottom: 1px solid rgba(0,0,0,240);
border-left: 1px solid rgba(0,0,0,94);
border-right: 1px solid rgba(0,0,0,94);
border-top: 1px solid rgba(255,255,255,36);
border-radius: 6px;
 }

QTabWidget::tab-bar {
left: 8px;
 }

QTabBar::tab {
color: rgba(255,255,255,126);
/*background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255,255,255,16), stop:0.997636 rgba(255,255,255,24));*/
font-family:Arial;
font-size:11px;
font-weight:bold;
border: 1px solid rgba(126,126,126,206);
border-bottom-color: rgba(0,0,0,150);
border-top-left-radius: 4px;
border-top-right-radius: 4px;
min-width: 98px;
height: 14px;
padding-left: 4px;
padding-right: 4px;
padding-top: 2px;
padding-bottom: 1px;
}

QTabBar::tab:selected, QTabBar::tab:hover {
color: rgba(255,255,255,150);
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0,0,0,24), stop:0.997636 rgba(0,0,0,12));
font-weight:bold;
}

QTabBar::tab:selected {
color: white;
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0,0,0,24), stop:1 rgba(0,0,0,158));
border-color: rgba(255,255,255,130);
/*border-bottom-color: rgba(0,0,0,254);*/
border-top-color: rgba(255,255,255,255);
border-bottom: 2px solid rgba(0,0,0,192);
}

QTabBar::tab:!selected {
margin-top: 2px;
 }
)css";

// Still an unqualified QWidget rule, so every child takes the dark gradient. The grey stops 218,
// 240 and 206 become 97, 61 and 111, and their alphas rise by thirty, from 80, 94 and 60 to 110,
// 124 and 90. The hover border keeps alpha 248, since thirty more would pass the ceiling of 255.
const char kDeviceListWidget[] = R"css(QWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(97,97,97,110), stop:0.5 rgba(61,61,61,124), stop:1 rgba(111,111,111,90));
}

QPushButton {
font-family:Arial;
font-size:12px;
border-style: solid;
border-width: 1px;
border-color: rgba(0,0,0,128);
font-weight:bold;
padding-left: 30;
text-align: left;
}

QPushButton:hover {
border-style: solid;
border-width: 1px;
border-color: rgba(0,0,0,248);
font-weight:bold;
padding-left: 29;
text-align: left;
}
)css";

// Plain button text rises from alpha 144 to 174, while checked text stays at 192, so checked and
// unchecked buttons differ by 18 here against 48 in day.
const char kSortButtonWidget[] = R"css(QWidget#sortButtonWidget {
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(107,107,107,110), stop:0.5 rgba(76,76,76,124), stop:1 rgba(120,120,120,90));
border-left-style: solid;
border-left-width: 1px;
border-left-color: rgba(255,255,255,78);
border-right-style: solid;
border-right-width: 1px;
border-right-color: rgba(255,255,255,110);
border-bottom-style: solid;
border-bottom-width: 1px;
border-bottom-color: rgba(255,255,255,102);
}

QPushButton{
  font-size: 11px;
  font-weight: bold;
  border: 0px;
  text-align: left;
  color: rgba(255,255,255,174);
}

QPushButton:hover{
background-color: rgba(0,0,0,60);
}

QPushButton:pressed{
background-color: rgba(0,0,0,120);
}

QPushButton:checked{
color: rgba(255,255,255,192);
})css";

// The gradient stops become greys 76, 61 and 111 at alphas 178, 186 and 128, each alpha thirty
// above day; disabled labels turn white at 158.
const char kShowWidget[] = R"css(QWidget#showWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(76,76,76,178), stop:0.5 rgba(61,61,61,186), stop:1 rgba(111,111,111,128));
}

QWidget#showWidget {
border-left-style: solid;
border-left-width: 1px;
border-right-style: solid;
border-right-width: 1px;
border-right-color: rgba(255,255,255,110);
}

QLabel{
font-size: 11px;
}

QLabel:disabled {
color: rgba(255,255,255,158);
}
)css";

// The 0.3 gradient now runs from black at 240 to grey 55 at 190. Button hover and pressed washes
// are black at 110 and 198.
const char kButtonBarWidget[] = R"css(QWidget#buttonBarWidget {
  border-right: 1px solid rgba(255,255,255,110);
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0.3, y2:0, stop:0 rgba(0,0,0,240), stop:1 rgba(55,55,55,190));
}

QPushButton{
border: 0px;
}

QPushButton:hover{
background-color: rgba(0,0,0,110);
}

QPushButton:pressed{
background-color: rgba(0,0,0,198);
}
)css";

// Gradient from black 232 to grey 55 at 182; the top rule and right line are white at 180 and 120,
// and labels inside become opaque white.
const char kDeviceRangeWidget[] = R"css(QWidget#deviceRangeWidget{
  border-top: 2px solid rgba(255,255,255,180);
  border-right: 1px solid rgba(255,255,255,120);
/*background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(120,120,120,94), stop:0.5 rgba(94,94,94,108), stop:1 rgba(132,132,132,74));*/
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0.3, y2:0, stop:0 rgba(0,0,0,232), stop:1 rgba(55,55,55,182));
}

QLabel{
font-size: 11px;
color: rgba(255,255,255,255);
font-weight:bold;
}

)css";

// This title and the next share grey 168 at alpha 78 with white lines at 94, 110 and 170, each day
// alpha plus thirty.
const char kShowDetailsTitleLabel[] = R"css(QLabel{
background-color: rgba(168,168,168,78);
font-weight: bold;
border-bottom-style: solid;
border-bottom-width: 1px;
border-bottom-color: rgba(255,255,255,94);
border-right-style: solid;
border-right-width: 1px;
border-right-color: rgba(255,255,255,110);
border-top-style: solid;
border-top-width: 2px;
border-top-color: rgba(255,255,255,170);
})css";

const char kDevDetectedTitleLabel[] = R"css(QLabel{
background-color: rgba(168,168,168,78);
font-weight: bold;
border-bottom-style: solid;
border-bottom-width: 1px;
border-bottom-color: rgba(255,255,255,94);
border-top-style: solid;
border-top-width: 2px;
border-top-color: rgba(255,255,255,170);
border-right-style: solid;
border-right-width: 1px;
border-right-color: rgba(255,255,255,110);
})css";

// The separator and the device summary become near-opaque black, alpha 240, between white lines at
// 110.
const char kSeparatorWidget[] = R"css(QWidget#separatorWidget{
background-color: rgba(0,0,0,240);
border-top: 1px solid rgba(255,255,255,110);
border-bottom: 1px solid rgba(255,255,255,110);
})css";

const char kDeviceSummaryWidget[] = R"css(QWidget#deviceSummaryWidget{
background-color: rgba(0,0,0,240);
border-top: 1px solid rgba(255,255,255,110);
border-bottom: 1px solid rgba(255,255,255,110);
})css";

// The show summary takes black at 78, and the IDs panel after it white at 24, four times its day
// black 6.
const char kShowSummaryWidget[] = R"css(QWidget#showSummaryWidget{
background-color: rgba(0,0,0,78);
border-radius: 6px;
})css";

const char kShowIDsWidget[] = R"css(QWidget#showIDsWidget{
background-color: rgba(255,255,255,24);
border-radius: 4px;
})css";

const char kDevCommonWidget[] = R"css(QWidget#devCommonWidget{
background-color: rgba(255,255,255,36);
})css";

const char kTweak2and4dim[] = R"css(QWidget#tweak2and4dim{
background-color: rgba(0,0,0,48);
}
)css";

// The day's white labels turn black here: alpha 176 becomes 206, and the demo label's 128 becomes
// 158 in the next text.
const char kShowIdsLabel[] = R"css(QLabel{
color: rgba(0,0,0,206);
font-size: 16px;
})css";

const char kDemoLabel[] = R"css(QLabel{
color: rgba(0,0,0,158);
background-color: none;
font-size: 24px;
})css";

// Shared by label_8, label_104 and label_109: 10px text in light grey 179.
const char kLabel_8[] = R"css(QLabel{
font-size: 10px;
color: rgb(179,179,179);
};)css";

// The enabled fill is grey 27 at 146 and the disabled one grey 35 at 88, keeping the day gap of 58
// between them (116 against 58).
const char kBatteryWidget[] = R"css(QWidget#batteryWidget{
background-color: rgba(27,27,27,146);
}

QWidget:disabled#batteryWidget{
background-color: rgba(35,35,35,88);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kTempWidget[] = R"css(QWidget#tempWidget{
background-color: rgba(27,27,27,146);
}

QWidget:disabled#tempWidget{
background-color: rgba(35,35,35,88);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

QPushButton{
font-size: 10px;
padding: 0px;
font-weight: bold;
}
)css";

const char kCurrentTotalWidget[] = R"css(QWidget#currentTotalWidget{
background-color: rgba(27,27,27,146);
}

QWidget:disabled#currentTotalWidget{
background-color: rgba(35,35,35,88);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimA_Widget[] = R"css(QWidget#currentDimA_Widget{
background-color: rgba(27,27,27,146);
}

QWidget:disabled#currentDimA_Widget{
background-color: rgba(35,35,35,88);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimB_Widget[] = R"css(QWidget#currentDimB_Widget{
background-color: rgba(27,27,27,146);
}

QWidget:disabled#currentDimB_Widget{
background-color: rgba(35,35,35,88);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimC_Widget[] = R"css(QWidget#currentDimC_Widget{
background-color: rgba(27,27,27,146);
}

QWidget:disabled#currentDimC_Widget{
background-color: rgba(35,35,35,88);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimD_Widget[] = R"css(QWidget#currentDimD_Widget{
background-color: rgba(27,27,27,146);
}

QWidget:disabled#currentDimD_Widget{
background-color: rgba(35,35,35,88);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimE_Widget[] = R"css(QWidget#currentDimE_Widget{
background-color: rgba(27,27,27,146);
}

QWidget:disabled#currentDimE_Widget{
background-color: rgba(35,35,35,88);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimF_Widget[] = R"css(QWidget#currentDimF_Widget{
background-color: rgba(27,27,27,146);
}

QWidget:disabled#currentDimF_Widget{
background-color: rgba(35,35,35,88);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

// Shared by the six min and max labels. Grey 182 when enabled and darker 104 when disabled, so
// disabled labels sink toward the dark background.
const char kBatteryMinLabel[] = R"css(QLabel{
color: rgb(182,182,182);
}

QLabel:disabled{
color: rgb(104,104,104);
})css";

// Button text is white at 212 and disabled text grey 238 at 158; borders turn black at 174, the
// same settings as the tweak buttons text below.
const char kServoButtonsWidget[] = R"css(QWidget#servoButtonsWidget{
background-color: rgba(0,0,0,48);
}

QPushButton{
color: rgba(255,255,255,212);
border-style: solid;
border-width: 1px 1px 1px 1px;
border-color: rgba(0,0,0,174);
font-size: 10px;
}

QPushButton:hover{
color: rgba(255,255,255,254);
border-color: rgba(0,0,0,200);
background-color: rgba(0,0,0,60);
}

QPushButton:disabled{
color: rgba(238,238,238,158);
border-color: rgba(0,0,0,174);
}
)css";

const char kTweakButtonsStackedWidget[] = R"css(QPushButton{
color: rgba(255,255,255,212);
border-style: solid;
border-width: 1px 1px 1px 1px;
border-color: rgba(0,0,0,174);
font-size: 10px;
}

QPushButton:hover{
color: rgba(255,255,255,254);
border-color: rgba(0,0,0,200);
background-color: rgba(0,0,0,60);
}

QPushButton:disabled{
color: rgba(238,238,238,158);
border-color: rgba(0,0,0,174);
}
)css";

// Keeps the 6px left bar and right-aligned text, with black borders at 174 and white text at 210.
const char kPropSelectionButtonsWidget[] = R"css(QPushButton{
font-family: Arial;
font-size: 12px;
font-weight: normal;
color: rgba(255,255,255,210);
border-style: solid;
border-width: 1px 1px 1px 6px;
border-color: rgba(0,0,0,174);
text-align: right;
}

QPushButton:hover{
color: rgba(255,255,255,254);
border-color: rgba(0,0,0,192);
background-color: rgba(0,0,0,60);
text-align: right;
}

QPushButton:disabled{
color: rgba(238,238,238,158);
border-color: rgba(0,0,0,174);
text-align: right;
}
)css";

// The checked state turns the 8px bar solid black and the text white; the pressed rule stays
// inside a CSS comment and has no effect.
const char kCommLayerSelectionWidget[] = R"css(QPushButton {
font-family:Arial;
font-size:12px;
font-weight:normal;
color: rgba(255,255,255,202);
border-style: solid;
border-width: 1px 1px 1px 8px;
border-color: rgba(0,0,0,190);
text-align: right;
}

QPushButton:hover {
color: rgba(255,255,255,254);
border-color: rgba(0,0,0,252);
background-color: rgba(0,0,0,78);
text-align: right;
}

QPushButton:checked{
color: white;
border-style: solid;
border-width: 1px 1px 1px 8px;
border-color: rgb(0,0,0);
text-align: right;
}

QPushButton:disabled {
color: rgba(238,238,238,158);
border-color: rgba(0,0,0,174);
text-align: right;
}
/*QPushButton:pressed {
background-color: rgba(0,0,0,126);
}*/)css";

// White text at 190, rising to 255 on hover; the border stays black at 216 and the hover wash is
// black at 94.
const char kTempUnitsWidget[] = R"css(QPushButton {
color: rgba(255,255,255,190);
border-style: solid;
border-width: 1px 1px 1px 1px;
border-color: rgba(0,0,0,216);
}

QPushButton:hover {
color: rgba(255,255,255,255);
border-color: rgba(0,0,0,236);
background-color: rgba(0,0,0,94);
}

QPushButton:disabled {
color: rgba(238,238,238,158);
border-color: rgba(0,0,0,206);
})css";

// Same four states as the day text; checked buttons get white text on a black wash of 58, and
// checked disabled ones a border at 94.
const char kRf24GHz[] = R"css(QPushButton {
  border-style: solid;
  border-width: 1px;
  border-color: rgba(255,255,255,62);
  font-size: 10px;
  color: rgba(238,238,238,158);
}

QPushButton:disabled {
  border-color: rgba(255,255,255,48);
  color: rgba(238,238,238,94);
}

QPushButton:checked {
  border-color: rgba(246,246,246,192);
  color: white;
  background-color: rgba(0,0,0,58);
}

QPushButton:checked:disabled {
  border-color: rgba(246,246,246,94);
  color: rgba(255,255,255,115);
  background-color: rgba(0,0,0,27);
}
)css";

// Sets only the frame, a 1px white border at alpha 62.
const char kRf900MHz[] = R"css(QPushButton {
  border-style: solid;
  border-width: 1px;
  border-color: rgba(255,255,255,62);
}
)css";

// Shared by the restart, repair, copy and paste buttons: hover turns black at 90, day 60 plus
// thirty, while pressed stays 192.
const char kRestartDeviceButton[] = R"css(QPushButton{
border: 0px;
}

QPushButton:hover{
background-color: rgba(0,0,0,90);
}

QPushButton:pressed{
background-color: rgba(0,0,0,192);
}
)css";

// The active device's left border becomes white at 190, day 160 plus thirty.
const char kActiveDevice[] = R"css(QWidget#ActiveDevice
{
  border-left: 1px solid rgba(255,255,255,190);
})css";

const char kDevListScrollArea[] = R"css(QScrollArea{
border-right-style: solid;
border-right-width: 1px;
border-right-color: rgba(255,255,255,120);
})css";

const char kDevNameLineEdit[] = R"css(QLineEdit{
font-weight: bold;
border-style: solid;
border-width: 1px;
border-color: rgba(255,255,255,48);
})css";

// The slider gradient flips and triples: ends black 36 and middle white 42, from the day white 12
// and black 14. The border rises from 16 to 48, and the top and bottom edges from 32 to 62.
const char kDimTintsyncStackedWidget[] = R"css(QSlider{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0,0,0,36), stop:0.5 rgba(255,255,255,42), stop:1 rgba(0,0,0,36));
border: 1px solid rgba(0,0,0,48);
border-top: 1px solid rgba(0,0,0,62);
border-bottom: 1px solid rgba(0,0,0,62);
}
)css";

// Limited to vertical sliders, as in day, with the same flipped gradient.
const char kBlinkBrightnessSlider[] = R"css(QSlider:vertical{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0,0,0,36), stop:0.5 rgba(255,255,255,42), stop:1 rgba(0,0,0,36));
border: 1px solid rgba(0,0,0,48);
border-top: 1px solid rgba(0,0,0,62);
border-bottom: 1px solid rgba(0,0,0,62);
}
)css";

// A black gradient from alpha 85 to 118, each day stop plus thirty; every label inside becomes
// 10px bold.
const char kChanAssignDisplayWidget[] = R"css(QWidget#chanAssignDisplayWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0,0,0,85), stop:1 rgba(0,0,0,118));
}

QLabel{
font-size: 10px;
font-weight: bold;
};)css";

// A black gradient from alpha 16 to 114; every label inside becomes 10px bold.
const char kDeviceTerminalListWidget[] = R"css(QWidget#deviceTerminalListWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0,0,0,16), stop:1 rgba(0,0,0,114));
}

QLabel{
font-size: 10px;
font-weight: bold;
};)css";

// Light grey 203 text at alpha 174.
const char kClickHint[] = R"css(QLabel{
  color: rgba(203,203,203,174);
})css";

// A black track at 192 and a light chunk, grey 238 at 126, so progress shows light on dark.
const char kSearchProgressBar[] = R"css(QProgressBar {
     border: none;
     background-color: rgba(0,0,0,192);
 }

QProgressBar::chunk {
background-color: rgba(238,238,238,126);
}
)css";

// Appears only in the night list below: a faint white card at 24 with 6px corners.
const char kDeviceDetailsWidget[] = R"css(QWidget#deviceDetailsWidget{
background-color: rgba(255,255,255,24);
border-radius: 6px;
})css";

// Also only in the night list. It follows the rf24GHz pattern of four states but fills every
// state; a checked button gets a solid black background with white text, and the combined checked
// and disabled selector outweighs both single-state rules.
const char kDongleManualChanWidget[] = R"css(QPushButton {
  border-style: solid;
  border-width: 1px;
  border-color: rgba(255,255,255,62);
  font-size: 10px;
  color: rgba(238,238,238,158);
  background-color: rgba(128,128,128,33);
}

QPushButton:disabled {
  border-color: rgba(236,236,236,55);
  color: rgba(208,208,208,90);
  background-color: rgba(128,128,128,12);
}

QPushButton:checked {
  border-color: rgba(248,248,248,212);
  color: white;
  background-color: black;
}

QPushButton:checked:disabled {
  border-color: rgba(236,236,236,55);
  color: rgba(214,214,214,90);
  background-color: rgba(126,126,126,16);
}

)css";

// Also only in the night list. The unqualified QCheckBox rule styles the check box the sheet is
// set on: 11px bold white text at 192.
const char kProvisionOverrideCheckBox[] = R"css(QCheckBox{
font-size: 11px;
color: rgba(255,255,255,192);
font-weight:bold;
})css";

} // namespace

// Same lifetime rules as the day list: a function-local static built on the first call and kept
// until exit, whose entries point at arrays with static storage.
const QVector<ThemeStyleSheet> &ThemeStyleSheets::Night()
{
    // Matches the day list name for name and in the same order through searchProgressBar, so the
    // same position means the same widget in both lists; the last three entries have no day
    // counterpart.
    static const QVector<ThemeStyleSheet> sheets{
        {"helpHintLabel", kHelpHintLabel},
        {"showOkayWidget", kShowOkayWidget},
        {"sensorCurrentAlabel", kSensorCurrentAlabel},
        {"sensorCurrentBlabel", kSensorCurrentAlabel},
        {"sensorCurrentClabel", kSensorCurrentAlabel},
        {"sensorCurrentDlabel", kSensorCurrentAlabel},
        {"sensorCurrentElabel", kSensorCurrentAlabel},
        {"sensorCurrentFlabel", kSensorCurrentAlabel},
        {"sensorCurrentLabel", kSensorCurrentLabel},
        {"sensorTempLabel", kSensorTempLabel},
        {"sensorBatteryLabel", kSensorTempLabel},
        {"redA_Slider", kRedA_Slider},
        {"greenA_Slider", kGreenA_Slider},
        {"blueA_Slider", kBlueA_Slider},
        {"AW_A_Slider", kAW_A_Slider},
        {"redB_Slider", kRedB_Slider},
        {"greenB_Slider", kGreenA_Slider},
        {"blueB_Slider", kBlueA_Slider},
        {"AW_B_Slider", kAW_A_Slider},
        {"terminalLettersWidget", kTerminalLettersWidget},
        {"radioInfoWidget", kRadioInfoWidget},
        {"titleBarLabel", kTitleBarLabel},
        {"dmxWidget", kDmxWidget},
        {"commWidget", kCommWidget},
        {"velkraFeaturesWidget", kVelkraFeaturesWidget},
        {"dimmerPersonalityWidget", kDimmerPersonalityWidget},
        {"I2C_Widget", kI2C_Widget},
        {"pixTintsyncWidget", kPixTintsyncWidget},
        {"pixBrightkeyWidget", kPixBrightkeyWidget},
        {"commonControlsWidget", kCommonControlsWidget},
        {"sensorWidget", kSensorWidget},
        {"pixelDriverA_Widget", kPixelDriverA_Widget},
        {"pixelDriverB_Widget", kPixelDriverB_Widget},
        {"designAWidget", kDesignAWidget},
        {"designBWidget", kDesignBWidget},
        {"presetWidget", kPresetWidget},
        {"upperWhiteWidget", kUpperWhiteWidget},
        {"lowerWhiteWidget", kLowerWhiteWidget},
        {"upperWhiteBWidget", kUpperWhiteBWidget},
        {"lowerWhiteBWidget", kLowerWhiteBWidget},
        {"upperDarkWidget", kUpperDarkWidget},
        {"lowerDarkWidget", kLowerDarkWidget},
        {"upperDarkBWidget", kUpperDarkBWidget},
        {"lowerDarkBWidget", kLowerDarkBWidget},
        {"unisonWidget", kUnisonWidget},
        {"normalWidget", kNormalWidget},
        {"reverseWidget", kReverseWidget},
        {"marquee2Widget", kMarquee2Widget},
        {"marquee3Widget", kMarquee3Widget},
        {"versatile30Widget", kVersatile30Widget},
        {"versatile60Widget", kVersatile60Widget},
        {"user1Widget", kUser1Widget},
        {"user2Widget", kUser2Widget},
        {"centralWidget", kCentralWidget},
        {"pixelDriverTabWidget", kPixelDriverTabWidget},
        {"deviceListWidget", kDeviceListWidget},
        {"sortButtonWidget", kSortButtonWidget},
        {"showWidget", kShowWidget},
        {"buttonBarWidget", kButtonBarWidget},
        {"deviceRangeWidget", kDeviceRangeWidget},
        {"showDetailsTitleLabel", kShowDetailsTitleLabel},
        {"devDetectedTitleLabel", kDevDetectedTitleLabel},
        {"separatorWidget", kSeparatorWidget},
        {"deviceSummaryWidget", kDeviceSummaryWidget},
        {"showSummaryWidget", kShowSummaryWidget},
        {"showIDsWidget", kShowIDsWidget},
        {"devCommonWidget", kDevCommonWidget},
        {"tweak2and4dim", kTweak2and4dim},
        {"showIdsLabel", kShowIdsLabel},
        {"demoLabel", kDemoLabel},
        {"label_8", kLabel_8},
        {"label_104", kLabel_8},
        {"label_109", kLabel_8},
        {"batteryWidget", kBatteryWidget},
        {"tempWidget", kTempWidget},
        {"currentTotalWidget", kCurrentTotalWidget},
        {"currentDimA_Widget", kCurrentDimA_Widget},
        {"currentDimB_Widget", kCurrentDimB_Widget},
        {"currentDimC_Widget", kCurrentDimC_Widget},
        {"currentDimD_Widget", kCurrentDimD_Widget},
        {"currentDimE_Widget", kCurrentDimE_Widget},
        {"currentDimF_Widget", kCurrentDimF_Widget},
        {"batteryMinLabel", kBatteryMinLabel},
        {"batteryMaxLabel", kBatteryMinLabel},
        {"tempMinLabel", kBatteryMinLabel},
        {"tempMaxLabel", kBatteryMinLabel},
        {"currentTotalMinLabel", kBatteryMinLabel},
        {"currentTotalMaxLabel", kBatteryMinLabel},
        {"servoButtonsWidget", kServoButtonsWidget},
        {"tweakButtonsStackedWidget", kTweakButtonsStackedWidget},
        {"propSelectionButtonsWidget", kPropSelectionButtonsWidget},
        {"commLayerSelectionWidget", kCommLayerSelectionWidget},
        {"tempUnitsWidget", kTempUnitsWidget},
        {"rf24GHz", kRf24GHz},
        {"rf900MHz", kRf900MHz},
        {"restartDeviceButton", kRestartDeviceButton},
        {"repairIdButton", kRestartDeviceButton},
        {"copyToClipboardButton", kRestartDeviceButton},
        {"pasteFromClipboardButton", kRestartDeviceButton},
        {"ActiveDevice", kActiveDevice},
        {"devListScrollArea", kDevListScrollArea},
        {"devNameLineEdit", kDevNameLineEdit},
        {"dimTintsyncStackedWidget", kDimTintsyncStackedWidget},
        {"blinkBrightnessSlider", kBlinkBrightnessSlider},
        {"chanAssignDisplayWidget", kChanAssignDisplayWidget},
        {"deviceTerminalListWidget", kDeviceTerminalListWidget},
        {"ClickHint", kClickHint},
        {"searchProgressBar", kSearchProgressBar},
        {"deviceDetailsWidget", kDeviceDetailsWidget},
        {"dongleManualChanWidget", kDongleManualChanWidget},
        {"provisionOverrideCheckBox", kProvisionOverrideCheckBox},
    };
    // The same vector comes back on every call; nothing here rebuilds or clears it.
    return sheets;
}
