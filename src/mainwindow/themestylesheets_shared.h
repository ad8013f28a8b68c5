/*
 * Holds Qt style sheet texts as inline constexpr char arrays, so each has one definition however
 * many sources include the header. Sheets with an object-name selector such as #showOkayWidget
 * style only the widget of that name. Bare type selectors such as QLabel reach every label under
 * the widget the sheet is set on. Most sheets pair a normal rule with a :disabled rule, so
 * disabling a widget greys it with no further code.
 */
#pragma once

// Style sheets that the day and the night set of the main form share: the
// help hint, the sensor captions, the level-slider handles, the terminal
// letters, the radio information and the title bar look the same in both
// themes.

namespace ThemeSheetTexts {

// Sets only the text colour, leaving the background to whatever lies under the label.
inline constexpr char kHelpHintLabel[] = "QLabel{color: white;}";

// The gradient runs left to right (x1:0 to x2:1) with alpha rising from 130 to 158, so the panel
// stays partly see-through. The four border colours are given top, right, bottom, left, as in CSS,
// each side with its own alpha.
inline constexpr char kShowOkayWidget[] = R"css(QWidget#showOkayWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(232, 242, 208, 130), stop:1 rgba(232, 242, 208, 158));
border-style: solid;
border-width: 1px;
border-radius: 6px;
border-color: rgba(150, 184, 48, 240) rgba(150, 184, 48, 255) rgba(150, 184, 48, 240) rgba(150, 184, 48, 225);
})css";

// The three sensor sheets share one layout: 11px white text on black, 3px left padding and a grey
// pair for the disabled state. A change meant for all three must be made in each.
inline constexpr char kSensorCurrentAlabel[] = R"css(QLabel{
font-size: 11px;
	background-color: rgb(0, 0, 0);
    color: white;
    padding-left: 3px;
}

QLabel:disabled{
	background-color: rgb(136,136, 136);
    color: rgb(182, 182, 182);
})css";

inline constexpr char kSensorCurrentLabel[] = R"css(QLabel{
   font-size: 11px;
	background-color: rgb(0, 0, 0);
    color: white;
    padding-left: 3px;
}

QLabel:disabled{
	background-color: rgb(136,136, 136);
    color: rgb(184, 184, 184);
})css";

inline constexpr char kSensorTempLabel[] = R"css(QLabel{
font-size: 11px;
	background-color: rgb(0, 0, 0);
    color: white;
    padding-left: 3px;
}

QLabel:disabled{
	background-color: rgb(136,136, 136);
    color: rgb(184, 184, 184);
})css";

inline constexpr char kRedA_Slider[] = R"css(QSlider::handle:vertical {
	background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 176, 176, 255), stop:0.445 rgba(255, 64, 64, 255), stop:0.455 rgba(255, 48, 48, 255), stop:1 rgba(240, 0, 0, 255));
}

QSlider::handle:vertical:disabled {
/*    background: rgba( 160, 96, 96, 192 );*/
	background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(176, 112, 112, 192), stop:0.445 rgba(160, 90, 90, 192), stop:0.455 rgba(144, 84, 84, 192), stop:1 rgba(128, 76, 76, 192));
})css";

inline constexpr char kGreenA_Slider[] = R"css(QSlider::handle:vertical {
/*    background: green;*/
	background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(8, 255, 8, 255), stop:0.445 rgba(0, 168, 0, 255), stop:0.455 rgba(0, 162, 0, 255), stop:1 rgba(0, 144, 0, 255));
}

QSlider::handle:vertical:disabled {
/*    background: rgba( 96, 160, 96, 192 );*/
	background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(116, 192, 116, 192), stop:0.445 rgba(96, 160, 96, 192), stop:0.455 rgba(90, 144, 90, 192), stop:1 rgba(76, 128, 76, 192));
})css";

inline constexpr char kBlueA_Slider[] = R"css(QSlider::handle:vertical {
/*    background: blue;*/
	background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(192, 192, 255, 255), stop:0.445 rgba(64, 64, 255, 255), stop:0.455 rgba(48, 48, 255, 255), stop:1 rgba(0, 0, 255, 255));
}

QSlider::handle:vertical:disabled {
/*    background: rgba( 96, 96, 160, 192 );*/
	background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(112, 112, 208, 192), stop:0.445 rgba(96, 96, 160, 192), stop:0.455 rgba(80, 80, 144, 192), stop:1 rgba(64, 64, 128, 192));
})css";

// Unlike the coloured handles, the disabled white handle uses alpha 224, so it stays lighter and
// less transparent.
inline constexpr char kAW_A_Slider[] = R"css(QSlider::handle:vertical {
/*    background: white;*/
	background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 255, 255, 255), stop:0.445 rgba(244, 244, 244, 255), stop:0.455 rgba(240, 240, 240, 255), stop:1 rgba(208, 208, 208, 255));
}

QSlider::handle:vertical:disabled {
/*    background: rgba( 176, 176, 176, 192 );*/
	background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(240, 240, 240, 224), stop:0.445 rgba(222, 222, 222, 224), stop:0.455 rgba(216, 216, 216, 224), stop:1 rgba(212, 212, 212, 224));
}
)css";

// Has the same handle gradients as kRedA_Slider, normal and disabled, so a change to the red look
// must go into both.
inline constexpr char kRedB_Slider[] = R"css(QSlider::handle:vertical {
/*    background: red;*/
	background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 176, 176, 255), stop:0.445 rgba(255, 64, 64, 255), stop:0.455 rgba(255, 48, 48, 255), stop:1 rgba(240, 0, 0, 255));
}

QSlider::handle:vertical:disabled {
/*    background: rgba( 160, 96, 96, 192 );*/
	background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(176, 112, 112, 192), stop:0.445 rgba(160, 90, 90, 192), stop:0.455 rgba(144, 84, 84, 192), stop:1 rgba(128, 76, 76, 192));
})css";

// The #terminalLettersWidget rules apply only to the widget of that object name. The QLabel rule
// has no :disabled variant, so labels inside stay white in both states.
inline constexpr char kTerminalLettersWidget[] = R"css(QWidget#terminalLettersWidget{
background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 0, 0, 194), stop:1 rgba(0, 0, 0, 255));
border-style: solid;
border-width: 1px;
border-color: rgba(0, 0, 0, 255) rgba(0, 0, 0, 255) rgba(0, 0, 0, 255) rgba(0, 0, 0, 255);
}

QWidget#terminalLettersWidget:disabled{
background-color: rgba(96, 96, 96, 254);
border-style: solid;
border-width: 1px;
border-color: rgba(96, 96, 96, 254);
}

QLabel{
color: white;
};

)css";

// Bold 11px labels in white at alpha 248, almost opaque.
inline constexpr char kRadioInfoWidget[] = R"css(QLabel{
font-size: 11px;
color: rgba(255, 255, 255, 248);
font-weight:bold;
}

)css";

// A bare declaration with no selector, so it applies to the widget whose sheet it becomes. The
// gradient starts at x1:0.12, so the leftmost 12% is solid in the first stop's colour.
inline constexpr char kTitleBarLabel[] = R"css(background-color: qlineargradient(spread:pad, x1:0.12, y1:0, x2:1, y2:0, stop:0 rgba(10, 10, 0, 254), stop:1 rgba(16, 16, 16, 240));)css";

} // namespace ThemeSheetTexts
