/*
 * Holds the day theme's style sheet texts for the main form and pairs each with the objectName of
 * the widget it is meant for. Day() builds that list once and returns the same vector on every
 * call; a caller walks it and sets each text on the widget with that name. Entries whose texts are
 * not defined here reach them through the ThemeSheetTexts using-directive, and the night list
 * names the same constants, so those entries point at one shared array in both themes. The
 * anonymous namespace gives every constant internal linkage, which lets the night file reuse the
 * same names without a link clash.
 */
#include "themestylesheets.h"

#include "themestylesheets_shared.h"

// The day set: the form's own sheets, so that a switch back to day gives
// every widget the look it was built with.

namespace {

using namespace ThemeSheetTexts;

// The panel cards share one frame: 6px rounded corners and a 1px border whose four colours run
// top, right, bottom, left. With alphas 32, 64, 96 and 32 the bottom edge is darkest and the right
// one next, giving a raised look. Only the white fill's alpha changes from card to card, here 64.
// The selector carries the object id, so the fill stays on this widget and does not spread to its
// children.
const char kDmxWidget[] = R"css(QWidget#dmxWidget{
background-color: rgba(255, 255, 255, 64);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) rgba(128, 128, 128, 32);
}
)css";

// Same frame with fill alpha 78. Each card holds its own copy of the frame lines, so a change to
// the frame has to be made in every card text.
const char kCommWidget[] = R"css(QWidget#commWidget{
background-color: rgba(255, 255, 255, 78);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) rgba(128, 128, 128, 32);
}
)css";

// Fill alphas 65, 67 and 69 for this card and the next two differ by only two steps each, so the
// three panels read as nearly one tone.
const char kVelkraFeaturesWidget[] = R"css(QWidget#velkraFeaturesWidget{
background-color: rgba(255, 255, 255, 65);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) rgba(128, 128, 128, 32);
}
)css";

const char kDimmerPersonalityWidget[] = R"css(QWidget#dimmerPersonalityWidget{
background-color: rgba(255, 255, 255, 67);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) rgba(128, 128, 128, 32);
}
)css";

const char kI2C_Widget[] = R"css(QWidget#I2C_Widget{
background-color: rgba(255, 255, 255, 69);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) rgba(128, 128, 128, 32);
}
)css";

// Fill alpha 64, the same as the DMX card, so these two panels match exactly.
const char kPixTintsyncWidget[] = R"css(QWidget#pixTintsyncWidget{
background-color: rgba(255, 255, 255, 64);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) rgba(128, 128, 128, 32);
})css";

const char kPixBrightkeyWidget[] = R"css(QWidget#pixBrightkeyWidget{
background-color: rgba(255, 255, 255, 82);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) rgba(128, 128, 128, 32);
})css";

// The densest card fill, alpha 96, one and a half times the DMX card's 64.
const char kCommonControlsWidget[] = R"css(QWidget#commonControlsWidget{
background-color: rgba(255, 255, 255, 96);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) rgba(128, 128, 128, 32);
})css";

// The faintest card fill, alpha 32, half the DMX card's.
const char kSensorWidget[] = R"css(QWidget#sensorWidget{
background-color: rgba(255, 255, 255, 32);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) rgba(128, 128, 128, 32);
})css";

// The pixel-driver panels differ from the other cards in the left border alpha, 48 instead of 32,
// and in a second QSlider rule with no id. A sheet set on a widget also reaches its descendants,
// so that rule paints every slider inside the panel: a horizontal gradient of white 12 at both
// ends and black 14 in the middle, a 1px border at alpha 16, and top and bottom edges raised to
// 32.
const char kPixelDriverA_Widget[] = R"css(QWidget#pixelDriverA_Widget{
background-color: rgba(255, 255, 255, 86);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) rgba(128, 128, 128, 48);
}

QSlider{
	background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, 255, 255, 12), stop:0.5 rgba(0, 0, 0, 14), stop:1 rgba(255, 255, 255, 12));
  border: 1px solid rgba(255,255,255,16);
border-top: 1px solid  rgba( 255, 255, 255, 32);
border-bottom: 1px solid  rgba( 255, 255, 255, 32);
})css";

// A copy of the A panel's text with only the id changed; edit both together to keep the two driver
// panels alike.
const char kPixelDriverB_Widget[] = R"css(QWidget#pixelDriverB_Widget{
background-color: rgba(255, 255, 255, 86);
border-radius: 6px;
border-style: solid;
border-width: 1px;
border-color: rgba(128, 128, 128, 32) rgba(128, 128, 128, 64) rgba(128, 128, 128, 96) rgba(128, 128, 128, 48);
}

QSlider{
	background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, 255, 255, 12), stop:0.5 rgba(0, 0, 0, 14), stop:1 rgba(255, 255, 255, 12));
  border: 1px solid rgba(255,255,255,16);
border-top: 1px solid  rgba( 255, 255, 255, 32);
border-bottom: 1px solid  rgba( 255, 255, 255, 32);
})css";

// Only the two left corners are rounded, 4px each, leaving the right edge square. The fill, alpha
// 136, is the densest white among the panels.
const char kDesignAWidget[] = R"css(QWidget#designAWidget{
background-color: rgba(255, 255, 255, 136);
border-top-left-radius: 4px;
border-bottom-left-radius: 4px;
}
)css";

const char kDesignBWidget[] = R"css(QWidget#designBWidget{
background-color: rgba(255, 255, 255, 136);
border-top-left-radius: 4px;
border-bottom-left-radius: 4px;
}
)css";

// The QLabel rule has no id, so every label inside the preset panel becomes 11px bold, not only
// one.
const char kPresetWidget[] = R"css(QWidget#presetWidget{
background-color: rgba(255, 255, 255, 136);
border-radius: 4px;
}

QLabel{
  font-size: 11px;
  font-weight: bold;
}
)css";

// The four white strips share fill alpha 120 and no border; the upper, lower and B variants differ
// only in the id they select.
const char kUpperWhiteWidget[] = R"css(QWidget#upperWhiteWidget{
background-color: rgba(255, 255, 255, 120);
}
)css";

const char kLowerWhiteWidget[] = R"css(QWidget#lowerWhiteWidget{
background-color: rgba(255, 255, 255, 120);
}
)css";

const char kUpperWhiteBWidget[] = R"css(QWidget#upperWhiteBWidget{
background-color: rgba(255, 255, 255, 120);
}
)css";

const char kLowerWhiteBWidget[] = R"css(QWidget#lowerWhiteBWidget{
background-color: rgba(255, 255, 255, 120);
}
)css";

// The dark strips carry a faint black fill, alpha 7, and a single 34px corner: bottom-right on the
// upper strips and top-right on the lower ones, so an upper and lower pair stacked together show
// one curved right edge.
const char kUpperDarkWidget[] = R"css(QWidget#upperDarkWidget{
background-color: rgba(0, 0, 0, 7);
border-bottom-right-radius: 34px;
}
)css";

const char kLowerDarkWidget[] = R"css(QWidget#lowerDarkWidget{
background-color: rgba(0, 0, 0, 7);
border-top-right-radius: 34px;
}
)css";

const char kUpperDarkBWidget[] = R"css(QWidget#upperDarkBWidget{
background-color: rgba(0, 0, 0, 7);
border-bottom-right-radius: 34px;
}
)css";

const char kLowerDarkBWidget[] = R"css(QWidget#lowerDarkBWidget{
background-color: rgba(0, 0, 0, 7);
border-top-right-radius: 34px;
}
)css";

// The mode tiles from here through user2Widget share one vertical gradient, black alpha 9 at the
// top fading to 2 at the bottom, inside 4px corners. Each tile keeps its own array, so one can be
// restyled without touching the rest.
const char kUnisonWidget[] = R"css(QWidget#unisonWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 9), stop:1 rgba(0, 0, 0, 2));
border-radius: 4px;
}
)css";

const char kNormalWidget[] = R"css(QWidget#normalWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 9), stop:1 rgba(0, 0, 0, 2));
border-radius: 4px;
}
)css";

const char kReverseWidget[] = R"css(QWidget#reverseWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 9), stop:1 rgba(0, 0, 0, 2));
border-radius: 4px;
}
)css";

const char kMarquee2Widget[] = R"css(QWidget#marquee2Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 9), stop:1 rgba(0, 0, 0, 2));
border-radius: 4px;
}
)css";

const char kMarquee3Widget[] = R"css(QWidget#marquee3Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 9), stop:1 rgba(0, 0, 0, 2));
border-radius: 4px;
}
)css";

const char kVersatile30Widget[] = R"css(QWidget#versatile30Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 9), stop:1 rgba(0, 0, 0, 2));
border-radius: 4px;
}
)css";

const char kVersatile60Widget[] = R"css(QWidget#versatile60Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 9), stop:1 rgba(0, 0, 0, 2));
border-radius: 4px;
}
)css";

const char kUser1Widget[] = R"css(QWidget#user1Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 9), stop:1 rgba(0, 0, 0, 2));
border-radius: 4px;
}
)css";

const char kUser2Widget[] = R"css(QWidget#user2Widget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 9), stop:1 rgba(0, 0, 0, 2));
border-radius: 4px;
}
)css";

// Styles only the pane of QTabWidgets under the central widget, not the central widget itself: a
// solid white 1px frame with 4px corners and a near-clear black wash of alpha 8 behind the pages.
const char kCentralWidget[] = R"css(QTabWidget::pane {
  border: 1px solid rgba(255, 255, 255, 255);
  border-radius: 4px;
  background: rgba(0, 0, 0, 8);
}
)css";

// The empty QTabWidget block sets nothing. Rules of equal weight are settled by order, so a tab
// that is both hovered and selected takes black text from the later selected rule, while a tab
// that is only hovered gets black at alpha 120. Unselected tabs get a 2px top margin, which leaves
// the selected tab standing higher, and the tab bar starts 8px in from the pane's left edge.
const char kPixelDriverTabWidget[] = R"css(QTabWidget {
}

QTabWidget::pane {
border-bottom: 1px solid rgba(255, 255, 255, 240);
border-left: 1px solid rgba(255, 255, 255, 64);
border-right: 1px solid rgba(255, 255, 255, 64);
border-top: 1px solid rgba(0, 0, 0, 12);
border-radius: 6px;
 }

QTabWidget::tab-bar {
left: 8px;
 }

QTabBar::tab {
color: rgba(0, 0, 0, 96);
/*background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 4), stop:0.997636 rgba(0, 0, 0, 8));*/
font-family:Arial;
font-size:11px;
font-weight:bold;
border: 1px solid rgba(192, 192, 192, 176);
border-bottom-color: rgba(255, 255, 255, 120);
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
color: rgba(0, 0, 0, 120);
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 255, 255, 6), stop:0.997636 rgba(255, 255, 255, 3));
font-weight:bold;
}

QTabBar::tab:selected {
color: black;
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 255, 255, 8), stop:1 rgba(255, 255, 255, 128));
border-color: rgba(0, 0, 0, 100);
/*border-bottom-color: rgba(255, 255, 255, 254);*/
border-top-color: rgba(0, 0, 0, 255);
border-bottom: 2px solid rgba(255, 255, 255, 192);
}

QTabBar::tab:!selected {
margin-top: 2px;
 }
)css";

// The first rule selects plain QWidget, so the horizontal grey gradient lands on the list widget
// and on every widget inside it, buttons included. On hover the left padding drops from 30 to 29
// while the border stays 1px, moving the button text one step left; the left alignment is restated
// so the hover state keeps it.
const char kDeviceListWidget[] = R"css(QWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(218, 218, 218, 80), stop:0.5 rgba(240, 240, 240, 94), stop:1 rgba(206, 206, 206, 60));
}

QPushButton {
font-family:Arial;
font-size:12px;
border-style: solid;
border-width: 1px;
border-color: rgba(255, 255, 255,98);
font-weight:bold;
padding-left: 30;
text-align: left;
}

QPushButton:hover {
border-style: solid;
border-width: 1px;
border-color: rgba(255, 255, 255, 248);
font-weight:bold;
padding-left: 29;
text-align: left;
}
)css";

// Borders are drawn on three sides only, left at alpha 48, right 80 and bottom 72; the top is
// open. Buttons inside lose their frame, and a checked button gets darker text, alpha 192 against
// 144.
const char kSortButtonWidget[] = R"css(QWidget#sortButtonWidget {
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(210, 210, 210, 80), stop:0.5 rgba(232, 232, 232, 94), stop:1 rgba(198, 198, 198, 60));
border-left-style: solid;
border-left-width: 1px;
border-left-color: rgba(0, 0, 0, 48);
border-right-style: solid;
border-right-width: 1px;
border-right-color: rgba(0, 0, 0, 80);
border-bottom-style: solid;
border-bottom-width: 1px;
border-bottom-color: rgba(0, 0, 0,72);
}

QPushButton{
  font-size: 11px;
  font-weight: bold;
  border: 0px;
  text-align: left;
  color: rgba(0,0,0,144);
}

QPushButton:hover{
background-color: rgba(255, 255, 255, 30);
}

QPushButton:pressed{
background-color: rgba(255, 255, 255, 90);
}

QPushButton:checked{
color: rgba(0,0,0,192);
})css";

// Two blocks select showWidget: the first sets the gradient, the second the side borders, and Qt
// combines both. The left border is given style and width only, while the right one also gets
// black at alpha 80. Labels inside turn 11px, and disabled ones drop to black at alpha 128.
const char kShowWidget[] = R"css(QWidget#showWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(232, 232, 232, 148), stop:0.5 rgba(240, 240, 240, 156), stop:1 rgba(206, 206, 206, 98));
}

QWidget#showWidget {
border-left-style: solid;
border-left-width: 1px;
border-right-style: solid;
border-right-width: 1px;
border-right-color: rgba(0, 0, 0, 80);
}

QLabel{
font-size: 11px;
}

QLabel:disabled {
color: rgba( 0, 0, 0, 128 );
}
)css";

// The gradient runs over only the first 30 percent of the width (x2 0.3); with spread pad the rest
// keeps the end colour, grey 243 at alpha 160. Buttons are frameless and show a white wash only on
// hover (80) and a stronger one while pressed (198).
const char kButtonBarWidget[] = R"css(QWidget#buttonBarWidget {
  border-right: 1px solid rgba( 0, 0, 0, 80 );
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0.3, y2:0, stop:0 rgba(255, 255, 255, 240), stop:1 rgba(243, 243, 243, 160));
}

QPushButton{
border: 0px;
}

QPushButton:hover{
background-color: rgba(255, 255, 255, 80);
}

QPushButton:pressed{
background-color: rgba(255, 255, 255, 198);
}
)css";

// Uses the same 0.3 gradient as the button bar with slightly lighter alphas, 232 to 152. The line
// wrapped in a CSS comment is skipped by the parser, so the gradient after it is the one in force.
// Labels inside become 11px bold opaque black.
const char kDeviceRangeWidget[] = R"css(QWidget#deviceRangeWidget{
  border-top: 2px solid rgba( 0, 0, 0, 150 );
  border-right: 1px solid rgba( 0, 0, 0, 90 );
/*background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(198, 198, 198, 64), stop:0.5 rgba(220, 220, 220, 78), stop:1 rgba(186, 186, 186, 44));*/
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0.3, y2:0, stop:0 rgba(255, 255, 255, 232), stop:1 rgba(243, 243, 243, 152));
}

QLabel{
font-size: 11px;
color: rgba(0, 0, 0, 255);
font-weight:bold;
}

)css";

// This title and the next carry the same properties in a different order. Order inside one block
// does not change the result, so they look alike: a grey wash, a 2px dark top rule at alpha 140
// and 1px lines on the bottom and right.
const char kShowDetailsTitleLabel[] = R"css(QLabel{
background-color: rgba(144, 144, 144, 48);
font-weight: bold;
border-bottom-style: solid;
border-bottom-width: 1px;
border-bottom-color: rgba(0, 0, 0, 64);
border-right-style: solid;
border-right-width: 1px;
border-right-color: rgba(0, 0, 0,80);
border-top-style: solid;
border-top-width: 2px;
border-top-color: rgba(0, 0, 0,140);
})css";

const char kDevDetectedTitleLabel[] = R"css(QLabel{
background-color: rgba(144, 144, 144, 48);
font-weight: bold;
border-bottom-style: solid;
border-bottom-width: 1px;
border-bottom-color: rgba(0, 0, 0,64);
border-top-style: solid;
border-top-width: 2px;
border-top-color: rgba(0, 0, 0,140);
border-right-style: solid;
border-right-width: 1px;
border-right-color: rgba(0, 0, 0, 80);
})css";

// The separator and the device summary share one look: near-opaque white, alpha 240, between 1px
// black lines at alpha 80.
const char kSeparatorWidget[] = R"css(QWidget#separatorWidget{
background-color: rgba(255, 255, 255, 240);
border-top: 1px solid rgba( 0, 0, 0, 80 );
border-bottom: 1px solid rgba( 0, 0, 0, 80 );
})css";

const char kDeviceSummaryWidget[] = R"css(QWidget#deviceSummaryWidget{
background-color: rgba(255, 255, 255, 240);
border-top: 1px solid rgba( 0, 0, 0, 80 );
border-bottom: 1px solid rgba( 0, 0, 0, 80 );
})css";

// The show summary gets a faint white card with 6px corners; the IDs panel after it takes a black
// wash of alpha 6 inside 4px corners.
const char kShowSummaryWidget[] = R"css(QWidget#showSummaryWidget{
background-color: rgba(255, 255, 255,48);
border-radius: 6px;
})css";

const char kShowIDsWidget[] = R"css(QWidget#showIDsWidget{
background-color: rgba(0, 0, 0, 6);
border-radius: 4px;
})css";

const char kDevCommonWidget[] = R"css(QWidget#devCommonWidget{
background-color: rgba(0, 0, 0, 12);
})css";

const char kTweak2and4dim[] = R"css(QWidget#tweak2and4dim{
background-color: rgba(255, 255, 255, 16);
}
)css";

// The unqualified QLabel rule applies to the label the sheet is set on: white text at alpha 176,
// 16px.
const char kShowIdsLabel[] = R"css(QLabel{
color: rgba(255,255,255,176);
font-size: 16px;
})css";

// background-color none leaves the label unfilled, so what lies behind it shows through; the text
// is white at alpha 128 and 24px.
const char kDemoLabel[] = R"css(QLabel{
color: rgba(255,255,255,128);
background-color: none;
font-size: 24px;
})css";

// Shared by label_8, label_104 and label_109 in the list below: 10px text in mid grey 128.
const char kLabel_8[] = R"css(QLabel{
font-size: 10px;
color: rgb( 128,128,128);
};)css";

// When the widget is disabled, the second rule, which adds :disabled and so outweighs the first,
// wins and halves the fill: alpha 116 becomes 58 and the grey moves from 252 to 250. Labels inside
// turn 10px bold.
const char kBatteryWidget[] = R"css(QWidget#batteryWidget{
background-color: rgba(252, 252, 252, 116);
}

QWidget:disabled#batteryWidget{
background-color: rgba(250, 250, 250, 58);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

// The battery block plus a QPushButton rule: buttons inside get 10px bold text and no padding.
const char kTempWidget[] = R"css(QWidget#tempWidget{
background-color: rgba(252, 252, 252, 116);
}

QWidget:disabled#tempWidget{
background-color: rgba(250, 250, 250, 58);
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

// This block and the six current blocks after it, A through F, repeat the battery text with only
// the id changed.
const char kCurrentTotalWidget[] = R"css(QWidget#currentTotalWidget{
background-color: rgba(252, 252, 252, 116);
}

QWidget:disabled#currentTotalWidget{
background-color: rgba(250, 250, 250, 58);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimA_Widget[] = R"css(QWidget#currentDimA_Widget{
background-color: rgba(252, 252, 252, 116);
}

QWidget:disabled#currentDimA_Widget{
background-color: rgba(250, 250, 250, 58);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimB_Widget[] = R"css(QWidget#currentDimB_Widget{
background-color: rgba(252, 252, 252, 116);
}

QWidget:disabled#currentDimB_Widget{
background-color: rgba(250, 250, 250, 58);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimC_Widget[] = R"css(QWidget#currentDimC_Widget{
background-color: rgba(252, 252, 252, 116);
}

QWidget:disabled#currentDimC_Widget{
background-color: rgba(250, 250, 250, 58);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimD_Widget[] = R"css(QWidget#currentDimD_Widget{
background-color: rgba(252, 252, 252, 116);
}

QWidget:disabled#currentDimD_Widget{
background-color: rgba(250, 250, 250, 58);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimE_Widget[] = R"css(QWidget#currentDimE_Widget{
background-color: rgba(252, 252, 252, 116);
}

QWidget:disabled#currentDimE_Widget{
background-color: rgba(250, 250, 250, 58);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

const char kCurrentDimF_Widget[] = R"css(QWidget#currentDimF_Widget{
background-color: rgba(252, 252, 252, 116);
}

QWidget:disabled#currentDimF_Widget{
background-color: rgba(250, 250, 250, 58);
}

QLabel{
font-size: 10px;
font-weight: bold;
}

)css";

// Shared by six min and max labels in the list below. Disabled labels fade from grey 125 to 212,
// nearer to the light background.
const char kBatteryMinLabel[] = R"css(QLabel{
color: rgb(125,125,125);
}

QLabel:disabled{
color: rgb(212,212,212);
})css";

// The button rules here and in the tweak buttons text below are identical; only this text adds a
// faint white fill, alpha 16, to the container itself.
const char kServoButtonsWidget[] = R"css(QWidget#servoButtonsWidget{
background-color: rgba(255, 255, 255, 16);
}

QPushButton{
color: rgba(0,0,0,182);
border-style: solid;
border-width: 1px 1px 1px 1px;
border-color: rgba(255, 255, 255,144);
font-size: 10px;
}

QPushButton:hover{
color: rgba(0,0,0,254);
border-color: rgba(255, 255, 255, 200);
background-color: rgba(255, 255, 255, 30);
}

QPushButton:disabled{
color: rgba(32,32,32,128);
border-color: rgba(255, 255, 255,144);
}
)css";

const char kTweakButtonsStackedWidget[] = R"css(QPushButton{
color: rgba(0,0,0,182);
border-style: solid;
border-width: 1px 1px 1px 1px;
border-color: rgba(255, 255, 255,144);
font-size: 10px;
}

QPushButton:hover{
color: rgba(0,0,0,254);
border-color: rgba(255, 255, 255, 200);
background-color: rgba(255, 255, 255, 30);
}

QPushButton:disabled{
color: rgba(32,32,32,128);
border-color: rgba(255, 255, 255,144);
}
)css";

// A 6px left border against 1px on the other sides gives each button a thick white bar on the
// left. The text is right-aligned, and that alignment is restated in each state block.
const char kPropSelectionButtonsWidget[] = R"css(QPushButton{
font-family: Arial;
font-size: 12px;
font-weight: normal;
color: rgba(0,0,0,180);
border-style: solid;
border-width: 1px 1px 1px 6px;
border-color: rgba(255, 255, 255,144);
text-align: right;
}

QPushButton:hover{
color: rgba(0,0,0,254);
border-color: rgba(255, 255, 255, 192);
background-color: rgba(255, 255, 255, 30);
text-align: right;
}

QPushButton:disabled{
color: rgba(32,32,32,128);
border-color: rgba(255, 255, 255,144);
text-align: right;
}
)css";

// The same idea with an 8px left bar. The checked state turns the bar solid white and the text
// black. The pressed rule at the end sits inside a CSS comment and has no effect.
const char kCommLayerSelectionWidget[] = R"css(QPushButton {
font-family:Arial;
font-size:12px;
font-weight:normal;
color: rgba(0,0,0,172);
border-style: solid;
border-width: 1px 1px 1px 8px;
border-color: rgba(255, 255, 255,160);
text-align: right;
}

QPushButton:hover {
color: rgba(0,0,0,254);
border-color: rgba(255, 255, 255, 252);
background-color: rgba(255, 255, 255, 48);
text-align: right;
}

QPushButton:checked{
color: black;
border-style: solid;
border-width: 1px 1px 1px 8px;
border-color: rgb(255, 255, 255);
text-align: right;
}

QPushButton:disabled {
color: rgba(32,32,32,128);
border-color: rgba(255, 255, 255,144);
text-align: right;
}
/*QPushButton:pressed {
background-color: rgba(255, 255, 255, 96);
}*/)css";

const char kTempUnitsWidget[] = R"css(QPushButton {
color: rgba(0,0,0,160);
border-style: solid;
border-width: 1px 1px 1px 1px;
border-color: rgba(255, 255, 255,216);
}

QPushButton:hover {
color: rgba(0,0,0,255);
border-color: rgba(255, 255, 255, 236);
background-color: rgba(255, 255, 255, 64);
}

QPushButton:disabled {
color: rgba(32,32,32,128);
border-color: rgba(255, 255, 255,176);
})css";

// Four states: normal, disabled, checked, and checked and disabled. The last selector names two
// pseudo-states and so outweighs either alone, so a checked button that is disabled gets the
// border at alpha 64, not the 192 of the checked rule.
const char kRf24GHz[] = R"css(QPushButton {
  border-style: solid;
  border-width: 1px;
  border-color: rgba( 0,0,0,32);
  font-size: 10px;
  color: rgba(32, 32, 32, 128);
}

QPushButton:disabled {
  border-color: rgba( 0,0,0,16);
  color: rgba(32, 32, 32, 64);
}

QPushButton:checked {
  border-color: rgba( 16,16,16,192 );
  color: black;
  background-color: rgba(255, 255, 255, 28);
}

QPushButton:checked:disabled {
  border-color: rgba( 16,16,16,64 );
  color: rgba( 0,0,0,85 );
  background-color: rgba(255, 255, 255, 9);
}
)css";

// Sets only the frame, unlike kRf24GHz above: no font size, text colour or checked look.
const char kRf900MHz[] = R"css(QPushButton {
  border-style: solid;
  border-width: 1px;
  border-color: rgba( 0,0,0,32);
}
)css";

// Shared by the restart, repair, copy and paste buttons in the list below: frameless, with a white
// wash of 60 on hover and 192 while pressed.
const char kRestartDeviceButton[] = R"css(QPushButton{
border: 0px;
}

QPushButton:hover{
background-color: rgba(255, 255, 255, 60);
}

QPushButton:pressed{
background-color: rgba(255, 255, 255, 192);
}
)css";

// Draws only a 1px black left border at alpha 160 on the widget whose id is ActiveDevice.
const char kActiveDevice[] = R"css(QWidget#ActiveDevice
{
  border-left: 1px solid rgba( 0, 0, 0, 160 );
})css";

const char kDevListScrollArea[] = R"css(QScrollArea{
border-right-style: solid;
border-right-width: 1px;
border-right-color: rgba(0, 0, 0, 90);
})css";

const char kDevNameLineEdit[] = R"css(QLineEdit{
font-weight: bold;
border-style: solid;
border-width: 1px;
border-color: rgba(0, 0, 0, 16);
})css";

// The same slider look as the pixel-driver panels' QSlider rule, here reaching every slider inside
// this stacked widget.
const char kDimTintsyncStackedWidget[] = R"css(QSlider{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, 255, 255, 12), stop:0.5 rgba(0, 0, 0, 14), stop:1 rgba(255, 255, 255, 12));
border: 1px solid rgba(255,255,255,16);
border-top: 1px solid rgba(255, 255, 255, 32);
border-bottom: 1px solid rgba(255, 255, 255, 32);
}
)css";

// The :vertical state limits the rule to vertical sliders; a horizontal slider would get none of
// it.
const char kBlinkBrightnessSlider[] = R"css(QSlider:vertical{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, 255, 255, 12), stop:0.5 rgba(0, 0, 0, 14), stop:1 rgba(255, 255, 255, 12));
border: 1px solid rgba(255,255,255,16);
border-top: 1px solid rgba(255, 255, 255, 32);
border-bottom: 1px solid rgba(255, 255, 255, 32);
}
)css";

// A horizontal white gradient from alpha 55 to 88; the unqualified QLabel rule makes every label
// inside 10px bold.
const char kChanAssignDisplayWidget[] = R"css(QWidget#chanAssignDisplayWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, 255, 255, 55), stop:1 rgba(255, 255, 255, 88));
}

QLabel{
font-size: 10px;
font-weight: bold;
};)css";

const char kDeviceTerminalListWidget[] = R"css(QWidget#deviceTerminalListWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, 255, 255, 4), stop:1 rgba(255, 255, 255, 84));
}

QLabel{
font-size: 10px;
font-weight: bold;
};)css";

// Grey 92 text at alpha 144.
const char kClickHint[] = R"css(QLabel{
  color: rgba( 92, 92, 92, 144 );
})css";

// The frame is removed; the track is white at alpha 192 and the filled chunk dark grey 32 at alpha
// 96.
const char kSearchProgressBar[] = R"css(QProgressBar {
     border: none;
     background-color: rgba(255, 255, 255, 192);
 }

QProgressBar::chunk {
background-color: rgba(32, 32, 32, 96);
}
)css";

} // namespace

// Returns a reference to a function-local static, built on the first call and kept until the
// program ends; C++11 runs that construction once even if first calls overlap. Each entry holds
// plain pointers into this file's arrays, which have static storage, so no text is copied and the
// pointers stay valid as long as the vector.
const QVector<ThemeStyleSheet> &ThemeStyleSheets::Day()
{
    // Several names map to one array: all six sensorCurrent labels share kSensorCurrentAlabel and
    // greenB_Slider reuses the A slider's text, so editing one such array changes every widget
    // mapped to it. Each objectName string has to match the form's name exactly, case included,
    // for a lookup by name to find the widget.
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
    };
    // The same vector comes back on every call; nothing here rebuilds or clears it.
    return sheets;
}
