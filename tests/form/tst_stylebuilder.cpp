// The night rewrite as a pure function on sheets written in day colours, the
// style modes of the builders, and the accent rules that must never be built
// from an empty accent colour.

#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <QtTest>

#include "guitestmain.h"
#include "stylebuilder.h"

// Each pair of slots is a QtTest data-driven test: the _data slot adds the rows, and the slot of
// the same name without the suffix runs once per row, taking its columns with QFETCH.
class TestStyleBuilder : public QObject
{
    Q_OBJECT

private slots:
    void swapThemeColours_data();
    void swapThemeColours();
    void invertRgbColours_data();
    void invertRgbColours();
    void invertRgbaColours_data();
    void invertRgbaColours();
    void stepCurve_data();
    void stepCurve();
    void swapTwiceDoesNotRestore();
    void styleMode_data();
    void styleMode();
    void dayBuilders();
    void nightBuilders();
    void accentRules_data();
    void accentRules();
    void themeToWidgets_data();
    void themeToWidgets();
    void headingAndShowIdSheets_data();
    void headingAndShowIdSheets();
    void whiteLabelHover_data();
    void whiteLabelHover();
};

void TestStyleBuilder::swapThemeColours_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("night");

    // Both words are swapped, so black and white trade places rather than both ending as one
    // colour.
    QTest::newRow("black on white label") << "QLabel{color: black; background-color: white;}"
                                          << "QLabel{color: white; background-color: black;}";
    // The swap replaces substrings with no word boundaries: "whitesmoke" becomes "blacksmoke" and
    // "blackish" becomes "whiteish".
    QTest::newRow("words inside longer words") << "border-color: whitesmoke; color: blackish;"
                                               << "border-color: blacksmoke; color: whiteish;";
    // rgb levels go through the square-root curve and lose their spaces: 238 maps to 65, written
    // as rgb(65,65,65).
    QTest::newRow("grey rgb") << "background: rgb(238, 238, 238);" << "background: rgb(65,65,65);";
    // In rgba the colour goes through the same curve and the alpha through StepCurve: 255 becomes
    // 0, and alpha 148 gains 30 to 178.
    QTest::newRow("white rgba, alpha raised") << "border-color: rgba(255, 255, 255, 148);"
                                              << "border-color: rgba(0,0,0,178);";
    // A faint alpha is tripled rather than raised by 30: 8 becomes 24, while black 0 becomes 255.
    QTest::newRow("faint black rgba") << "background-color: rgba(0, 0, 0, 8);"
                                      << "background-color: rgba(255,255,255,24);";
    QTest::newRow("both kinds in one rule")
        << "QPushButton:hover {border-color: rgb(160,160,160); background-color: rgba(246, 246, 246, 30);}"
        << "QPushButton:hover {border-color: rgb(155,155,155); background-color: rgba(47,47,47,60);}";
    // Each stop is rewritten on its own: 218 becomes 97 with alpha 80 raised to 110, and 206
    // becomes 111 with alpha 60 raised to 90.
    QTest::newRow("gradient stops")
        << "qlineargradient(x1:0, stop:0 rgba(218, 218, 218, 80), stop:1 rgba(206, 206, 206, 60))"
        << "qlineargradient(x1:0, stop:0 rgba(97,97,97,110), stop:1 rgba(111,111,111,90))";
    QTest::newRow("named colours other than black and white stay") << "color: red; background: yellow;"
                                                                   << "color: red; background: yellow;";
    QTest::newRow("empty") << "" << "";
}

void TestStyleBuilder::swapThemeColours()
{
    QFETCH(QString, day);
    QFETCH(QString, night);
    // SwapThemeColours is static and rewrites the string in place, so no builder or flag is
    // needed.
    StyleBuilder::SwapThemeColours(day);
    QCOMPARE(day, night);
}

void TestStyleBuilder::invertRgbColours_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");

    // Points of the square-root curve.
    const int curve[][2] = {{0, 255},   {64, 220},  {88, 206},  {128, 179}, {136, 174}, {144, 168},
                            {160, 155}, {176, 141}, {192, 126}, {208, 109}, {232, 76},  {238, 65},
                            {242, 57},  {246, 47},  {248, 42},  {250, 35},  {252, 27},  {255, 0}};
    // Each input has uneven spacing inside the parentheses and each output has none, so a
    // converted colour is written out again from its numbers.
    for (const auto &point : curve) {
        QTest::addRow("level %d", point[0])
            << QStringLiteral("rgb(%1, %1,%1 )").arg(point[0])
            << QStringLiteral("rgb(%1,%1,%1)").arg(point[1]);
    }
    // Each component is mapped on its own: 0, 128 and 255 become 255, 179 and 0.
    QTest::newRow("mixed components") << "rgb(0, 128, 255)" << "rgb(255,179,0)";
    // Only a colour with exactly three components is rewritten; rgb(1, 2) keeps its spaces, and
    // the scan still reaches the next colour.
    QTest::newRow("two components kept, scan goes on") << "rgb(1, 2) rgb(0,0,0)" << "rgb(1, 2) rgb(255,255,255)";
    QTest::newRow("four components kept") << "rgb(1,2,3,4) rgb(255,255,255)" << "rgb(1,2,3,4) rgb(0,0,0)";
    // The first colour is converted. The second rgb( has no closing parenthesis anywhere after it,
    // so the scan stops there and the third colour stays black.
    QTest::newRow("unclosed ends the scan") << "rgb(0,0,0) rgb(10,10,10; rgb(0,0,0"
                                            << "rgb(255,255,255) rgb(10,10,10; rgb(0,0,0";
    // The first rgb( runs to the inner colour's closing parenthesis and does not give three
    // components, so it is kept; the scan still converts the inner rgb(0,0,0).
    QTest::newRow("closing parenthesis of the next colour")
        << "rgb(10,10,10 rgb(0,0,0)" << "rgb(10,10,10 rgb(255,255,255)";
    // InvertRgbColours leaves rgba colours alone; they are InvertRgbaColours' work.
    QTest::newRow("rgba untouched") << "rgba(0, 0, 0, 5)" << "rgba(0, 0, 0, 5)";
}

void TestStyleBuilder::invertRgbColours()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    StyleBuilder::InvertRgbColours(sheet);
    QCOMPARE(sheet, expected);
}

void TestStyleBuilder::invertRgbaColours_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<QString>("expected");

    // With invert set, the colour goes through the curve and the alpha through StepCurve: 148
    // becomes 178.
    QTest::newRow("white, inverted") << "rgba(255, 255, 255, 148)" << true << "rgba(0,0,0,178)";
    // With invert false only the alpha changes: 5 is multiplied by four to 20, and black stays
    // black.
    QTest::newRow("black, alpha only") << "rgba(0, 0, 0, 5)" << false << "rgba(0,0,0,20)";
    QTest::newRow("colour kept, alpha only") << "rgba(200, 100, 50, 12)" << false << "rgba(200,100,50,36)";
    // Components map one by one, 128 to 179, 64 to 220 and 250 to 35, and alpha 48 gains 30 to 78.
    QTest::newRow("colour inverted") << "rgba(128, 64, 250, 48)" << true << "rgba(179,220,35,78)";
    // Alphas of 190 and above stay as they are, here 208 and 255, while the colour is still
    // inverted.
    QTest::newRow("opaque alpha stays") << "rgba(0,0,0,208) rgba(0,0,0,255)" << true
                                        << "rgba(255,255,255,208) rgba(255,255,255,255)";
    // An rgba with three components is not rewritten; the scan goes on, and the next colour's
    // alpha 1 becomes 4.
    QTest::newRow("three components kept") << "rgba(1,2,3) rgba(0,0,0,1)" << false << "rgba(1,2,3) rgba(0,0,0,4)";
    // A rule built from an empty accent reads "rgba(, 8)". It has too few components, so it is
    // left exactly as it is.
    QTest::newRow("empty accent kept as it is") << "rgba(, 8)" << true << "rgba(, 8)";
    QTest::newRow("rgb untouched") << "rgb(0,0,0)" << true << "rgb(0,0,0)";
}

void TestStyleBuilder::invertRgbaColours()
{
    QFETCH(QString, sheet);
    QFETCH(bool, invert);
    QFETCH(QString, expected);
    StyleBuilder::InvertRgbaColours(sheet, invert);
    QCOMPARE(sheet, expected);
}

void TestStyleBuilder::stepCurve_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    // The points trace StepCurve's steps: 1 to 7 are multiplied by four, 8 to 24 by three, 25 to
    // 189 gain 30, and 190 to 255 stay. So 24 gives 72 but 25 gives only 55.
    const int points[][2] = {{0, 0},     {5, 20},    {7, 28},    {8, 24},    {12, 36},  {24, 72},
                             {25, 55},   {48, 78},   {148, 178}, {189, 219}, {190, 190}, {208, 208},
                             {255, 255}};
    for (const auto &point : points)
        QTest::addRow("%d", point[0]) << point[0] << point[1];
}

void TestStyleBuilder::stepCurve()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QCOMPARE(StyleBuilder::StepCurve(value), expected);
}

void TestStyleBuilder::swapTwiceDoesNotRestore()
{
    QString sheet = QStringLiteral("QLabel{color: black; background: rgb(238, 238, 238);}");
    // The first swap turns black into white and 238 into 65. The second turns white back into
    // black, but 65 into 220, because the curve is not its own inverse.
    StyleBuilder::SwapThemeColours(sheet);
    StyleBuilder::SwapThemeColours(sheet);
    QCOMPARE(sheet, QStringLiteral("QLabel{color: black; background: rgb(220,220,220);}"));
}

void TestStyleBuilder::styleMode_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("night");

    // Mode 0 follows the flag, 1 forces day and 2 forces night, whatever the flag holds.
    QTest::newRow("follow, day flag") << false << 0 << false;
    QTest::newRow("follow, night flag") << true << 0 << true;
    QTest::newRow("force day, night flag") << true << 1 << false;
    QTest::newRow("force day, day flag") << false << 1 << false;
    QTest::newRow("force night, day flag") << false << 2 << true;
    QTest::newRow("force night, night flag") << true << 2 << true;
}

// Every mode-taking builder picks the same look for a mode and flag.
void TestStyleBuilder::styleMode()
{
    QFETCH(bool, flag);
    QFETCH(int, mode);
    QFETCH(bool, night);
    StyleBuilder styles(&flag);

    const QString font = QStringLiteral("font-family:Arial;font-size:12px;font-weight:normal;");
    // By night the font sheet gains a leading color:black;, still in day colours, for
    // ApplyThemeMode to turn white.
    QCOMPARE(styles.GetFontStyleSheet(mode), night ? QStringLiteral("color:black;") + font : font);
    // By day the border, disabled and push-button builders return an empty sheet; by night each
    // returns rules.
    QCOMPARE(styles.GetBorderStyleSheet(QStringLiteral("64"), QStringLiteral("252"), mode).isEmpty(), !night);
    QCOMPARE(styles.GetDisabledStyleSheet(QStringLiteral("QLineEdit"), mode).isEmpty(), !night);
    QCOMPARE(styles.GetPushButtonStyleSheet(true, QString(), mode).isEmpty(), !night);
    // Only by night does the combo sheet style its item view and the push-button state sheet its
    // disabled state.
    QCOMPARE(styles.GetComboBoxStyleSheet(mode).contains(QLatin1String("QAbstractItemView")), night);
    QCOMPARE(styles.GetPushButtonStateStyleSheet(mode).contains(QLatin1String(":disabled")), night);
    // Unlike the other builders, the gradient builder rewrites its own levels by night: 238 comes
    // out as rgb(65,65,65).
    QCOMPARE(styles.GetGradientStyleSheet(QStringLiteral("QDialog"), 238, 250, mode).contains(QLatin1String("rgb(65,65,65)")),
             night);

    QString sheet = QStringLiteral("QLabel{color:black;}");
    // ApplyThemeMode swaps the sheet only when mode and flag resolve to night, by the same rule as
    // the builders.
    styles.ApplyThemeMode(sheet, mode);
    QCOMPARE(sheet, night ? QStringLiteral("QLabel{color:white;}") : QStringLiteral("QLabel{color:black;}"));
}

void TestStyleBuilder::dayBuilders()
{
    const bool day = false;
    StyleBuilder styles(&day);

    // With false, the day sheet holds only the font and drops the extra text; with true, it is
    // empty.
    QCOMPARE(styles.GetPushButtonStyleSheet(false, QStringLiteral(" min-height: 23px; "), 0),
             QStringLiteral("QPushButton{font-family:Arial;font-size:12px;font-weight:normal;}"));
    QCOMPARE(styles.GetPushButtonStyleSheet(true, QStringLiteral("x"), 0), QString());
    // By day the two levels are written as given, with spaces after the commas.
    QCOMPARE(styles.GetGradientStyleSheet(QStringLiteral("QDialog"), 242, 248, 0),
             QStringLiteral("QDialog { background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                            "stop:0 rgb(242, 242, 242), stop:1 rgb(248, 248, 248));}"));
    QCOMPARE(styles.GetComboBoxStyleSheet(0),
             QStringLiteral("QComboBox {font-family:Arial;font-size:12px;font-weight:normal;} "));
    // By day the state sheet holds only the hover rule, with no disabled rule.
    QCOMPARE(styles.GetPushButtonStateStyleSheet(0),
             QStringLiteral("QPushButton:hover {border-color: rgb(160,160,160); background-color: rgb(246,246,246);}"));
}

void TestStyleBuilder::nightBuilders()
{
    const bool night = true;
    StyleBuilder styles(&night);

    // The two strings become the grey levels of the border and the background, 88 and 250, without
    // going through the curve.
    QCOMPARE(styles.GetBorderStyleSheet(QStringLiteral("88"), QStringLiteral("250"), 0),
             QStringLiteral("border-style: solid; border-width: 1px; border-color: rgb(88,88,88); "
                            "background-color:rgb(250,250,250);"));
    // The gradient's levels are already through the curve here: 242 becomes 57 and 248 becomes 42.
    QCOMPARE(styles.GetGradientStyleSheet(QStringLiteral("QDialog"), 242, 248, 0),
             QStringLiteral("QDialog { background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                            "stop:0 rgb(57,57,57), stop:1 rgb(42,42,42));}"));
    QCOMPARE(styles.GetDisabledStyleSheet(QStringLiteral("QLineEdit"), 0),
             QStringLiteral("QLineEdit:disabled{color:rgb(128,128,128); background-color:rgb(248,248,248); "
                            "border-color: rgb(192,192,192);}"));

    // The message box's buttons: font, extra, border 176 on 250, hover and
    // disabled states, all still in day colours for the caller to rewrite.
    const QString buttons = styles.GetPushButtonStyleSheet(false, QStringLiteral(" min-height: 23px; min-width: 70px; "), 0);
    QCOMPARE(buttons,
             QStringLiteral("QPushButton{font-family:Arial;font-size:12px;font-weight:normal; min-height: 23px; "
                            "min-width: 70px; border-style: solid; border-width: 1px; border-color: rgb(176,176,176); "
                            "background-color:rgb(250,250,250);} "
                            "QPushButton:hover {border-color: rgb(160,160,160); background-color: rgb(246,246,246);}"
                            "QPushButton:disabled{color:rgb(128,128,128); background-color:rgb(248,248,248); "
                            "border-color: rgb(192,192,192);}"));
    // With true, the sheet leads with an 88-on-250 border and puts the extra text right after the
    // background, with no space between them.
    QVERIFY(styles.GetPushButtonStyleSheet(true, QStringLiteral("padding: 2px;"), 0)
                .startsWith(QLatin1String("QPushButton{border-style: solid; border-width: 1px; border-color: "
                                          "rgb(88,88,88); background-color:rgb(250,250,250);padding: 2px;} ")));

    QString combo = styles.GetComboBoxStyleSheet(0);
    QVERIFY(combo.startsWith(QLatin1String("QComboBox {border-style: solid; border-width: 1px; border-color: "
                                           "rgb(64,64,64); background-color:rgb(252,252,252);color:black;font-family:Arial;")));
    // Rewriting the combo sheet maps border 64 to 220, background 252 to 27 and black text to
    // white.
    styles.ApplyThemeMode(combo, 0);
    QVERIFY(combo.contains(QLatin1String("border-color: rgb(220,220,220); background-color:rgb(27,27,27);color:white;")));
    // The rewrite also reaches the combo sheet's rgba colours, one of which ends as grey 42 at
    // alpha 192.
    QVERIFY(combo.contains(QLatin1String("rgba(42,42,42,192)")));
}

void TestStyleBuilder::accentRules_data()
{
    QTest::addColumn<bool>("night");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("background");   // RgbaBackgroundStyle("26")

    // With no accent the background rule is empty, not an rgba with no colour in it.
    QTest::newRow("day, no accent") << false << "" << "";
    QTest::newRow("night, no accent") << true << "" << "";
    // An accent of spaces alone counts as no accent.
    QTest::newRow("day, blank accent") << false << "  " << "";
    // By day the accent keeps its own spacing and takes the alpha as given, 26.
    QTest::newRow("day") << false << "255, 128, 0" << "background-color: rgba(255, 128, 0, 26);";
    // By night the accent keeps its hue and gains alpha.
    QTest::newRow("night") << true << "255, 128, 0" << "background-color: rgba(255,128,0,56);";
}

void TestStyleBuilder::accentRules()
{
    QFETCH(bool, night);
    QFETCH(QString, accent);
    QFETCH(QString, background);
    StyleBuilder styles(&night);
    styles.SetAccentColour(accent);

    QCOMPARE(styles.RgbaBackgroundStyle(QStringLiteral("26")), background);
    const QString checked = styles.GetCheckedButtonStyleSheet(QStringLiteral("26"), QStringLiteral("144"),
                                                              QStringLiteral("12"), QStringLiteral("8px"),
                                                              QStringLiteral("text-align: right;"));
    // An empty accent would put "rgba(," into the checked sheet; the sheet must leave the
    // background out instead. The sheet is printed if the check fails.
    QVERIFY2(!checked.contains(QLatin1String("rgba(,")), qPrintable(checked));
    QVERIFY(checked.contains(background));

    const QString text = night ? QStringLiteral("white") : QStringLiteral("black");
    const QString border = night ? QStringLiteral("black") : QStringLiteral("white");
    // By night the text and border colours trade places, black text on a white border by day and
    // white on black by night. The left border width is the given 8px.
    QVERIFY(checked.startsWith(QStringLiteral("QPushButton:checked{color: %1;border-style: solid;border-width: 1px 1px 1px "
                                              "8px;border-color: %2;")
                                   .arg(text, border)));
    QVERIFY(checked.contains(QLatin1String("text-align: right;}\nQPushButton:disabled:checked{")));
    // By night the disabled text's black becomes white and its alpha 144 gains 30 to 174.
    QVERIFY(checked.contains(night ? QLatin1String("color: rgba(255,255,255,174);") : QLatin1String("color: rgba(0,0,0,144);")));
    // By day the disabled border keeps its spacing; by night it is rewritten without spaces, white
    // becoming black and 148 becoming 178.
    QVERIFY(checked.contains(night ? QLatin1String("border-color: rgba(0,0,0,178);")
                                   : QLatin1String("border-color: rgba(255, 255, 255, 148);")));
    // The extra text closes both the checked rule and the disabled checked rule.
    QVERIFY(checked.endsWith(QLatin1String("text-align: right;}")));
}

void TestStyleBuilder::themeToWidgets_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("swapped");
    QTest::addColumn<QString>("alphaOnly");

    // The day rows expect this sheet back unchanged in both lists.
    const QString sheet = QStringLiteral("QLabel{color: black; background-color: rgba(0, 0, 0, 12);}");
    QTest::newRow("follow, day") << false << 0 << sheet << sheet;
    QTest::newRow("force day by night") << true << 1 << sheet << sheet;
    // By night the first list gets the full swap, black to white and alpha 12 tripled to 36, while
    // the second list keeps its colours and only raises the alpha.
    QTest::newRow("follow, night") << true << 0 << "QLabel{color: white; background-color: rgba(255,255,255,36);}"
                                   << "QLabel{color: black; background-color: rgba(0,0,0,36);}";
    QTest::newRow("force night by day") << false << 2 << "QLabel{color: white; background-color: rgba(255,255,255,36);}"
                                        << "QLabel{color: black; background-color: rgba(0,0,0,36);}";
}

void TestStyleBuilder::themeToWidgets()
{
    QFETCH(bool, flag);
    QFETCH(int, mode);
    QFETCH(QString, swapped);
    QFETCH(QString, alphaOnly);
    StyleBuilder styles(&flag);

    const QString sheet = QStringLiteral("QLabel{color: black; background-color: rgba(0, 0, 0, 12);}");
    QWidget parent;
    auto *swap = new QWidget(&parent);
    auto *alpha = new QWidget(&parent);
    // This widget has no sheet, and it must still have none after the swap.
    auto *plain = new QWidget(&parent);
    swap->setStyleSheet(sheet);
    alpha->setStyleSheet(sheet);
    // The widgets in the first list get the full swap; those in the second get only the alpha
    // rewrite.
    styles.ApplyThemeToWidgets({swap, plain}, {alpha}, mode);

    QCOMPARE(swap->styleSheet(), swapped);
    QCOMPARE(alpha->styleSheet(), alphaOnly);
    QCOMPARE(plain->styleSheet(), QString());
}

void TestStyleBuilder::headingAndShowIdSheets_data()
{
    QTest::addColumn<bool>("night");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("warningHeading");
    QTest::addColumn<QString>("activeId");
    QTest::addColumn<QString>("reachableId");

    // The warning heading is red in both looks, so one string serves both rows.
    const QString warning = QStringLiteral(
        "QLabel{ font-size: 16px; font-weight: bold; color: red; } QLabel:disabled{ color: rgb(255,128,128); }");
    QTest::newRow("day")
        << false
        << "QLabel{ font-size: 16px; font-weight: bold; color: black; } QLabel:disabled{ color: rgb(128,128,128); }"
        << warning
        << "QLabel{ color: rgba(0, 0, 0, 216); font-weight: bold; background-color: rgba(255, 255, 255, 192); "
           "border-style: solid; border-width: 1px;border-color: rgba(0, 0, 0, 162); border-radius: 4px; }"
        << "QLabel{ color: rgba(0, 0, 0, 80); font-weight: bold; border-style: solid; border-width: 1px; "
           "border-color: rgba(0, 0, 0, 40); border-radius: 4px; }";
    // By night the disabled grey 128 goes through the curve to 179. The ID alphas below 190 gain
    // 30 (162 to 192, 80 to 110, 40 to 70), while 216 and 192 stay.
    QTest::newRow("night")
        << true
        << "QLabel{ font-size: 16px; font-weight: bold; color: white; } QLabel:disabled{ color: rgb(179,179,179); }"
        << warning
        << "QLabel{ color: rgba(255,255,255,216); font-weight: bold; background-color: rgba(0,0,0,192); "
           "border-style: solid; border-width: 1px;border-color: rgba(255,255,255,192); border-radius: 4px; }"
        << "QLabel{ color: rgba(255,255,255,110); font-weight: bold; border-style: solid; border-width: 1px; "
           "border-color: rgba(255,255,255,70); border-radius: 4px; }";
}

void TestStyleBuilder::headingAndShowIdSheets()
{
    QFETCH(bool, night);
    QFETCH(QString, heading);
    QFETCH(QString, warningHeading);
    QFETCH(QString, activeId);
    QFETCH(QString, reachableId);
    StyleBuilder styles(&night);

    QCOMPARE(styles.HeadingStyleSheet(false), heading);
    QCOMPARE(styles.HeadingStyleSheet(true), warningHeading);
    QCOMPARE(styles.ShowIdLabelStyleSheet(StyleBuilder::ShowIdState::ActiveDongle), activeId);
    QCOMPARE(styles.ShowIdLabelStyleSheet(StyleBuilder::ShowIdState::Reachable), reachableId);
    // An ID the dongle cannot reach is red in both looks.
    QCOMPARE(styles.ShowIdLabelStyleSheet(StyleBuilder::ShowIdState::Unreachable),
             QStringLiteral("QLabel{ color: rgba(255, 0, 0, 224); font-weight: bold; background-color: "
                            "rgba(255, 224, 224, 176); border-style: solid; border-width: 1px; border-color: "
                            "rgba(255, 0, 0, 192); border-radius: 4px; }"));
}

void TestStyleBuilder::whiteLabelHover_data()
{
    QTest::addColumn<bool>("sameObject");
    QTest::addColumn<int>("eventType");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("sheet");

    const QString before = QStringLiteral("QLabel{color: red;}");
    const QString highlight = QStringLiteral("QLabel{ background-color: white; color: black;}");
    // Any event for the watched object returns true, but only the hover events change the sheet.
    QTest::newRow("enter") << true << int(QEvent::HoverEnter) << true << highlight;
    // HoverLeave clears the sheet entirely, so the label's earlier red is not restored.
    QTest::newRow("leave") << true << int(QEvent::HoverLeave) << true << "";
    QTest::newRow("other event") << true << int(QEvent::MouseMove) << true << before;
    // An event for another object returns false and leaves the label as it was.
    QTest::newRow("other object") << false << int(QEvent::HoverEnter) << false << before;
}

void TestStyleBuilder::whiteLabelHover()
{
    QFETCH(bool, sameObject);
    QFETCH(int, eventType);
    QFETCH(bool, result);
    QFETCH(QString, sheet);

    QObject watched;
    QObject other;
    QLabel label;
    label.setStyleSheet(QStringLiteral("QLabel{color: red;}"));
    QEvent event(static_cast<QEvent::Type>(eventType));
    // The first argument is the watched object and the third is the object the event came to. The
    // label changes only when they are the same.
    QCOMPARE(StyleBuilder::SetWhiteLabelStyle(&watched, &label, sameObject ? &watched : &other, &event), result);
    QCOMPARE(label.styleSheet(), sheet);
}

BRENNICK_GUI_TEST_MAIN(TestStyleBuilder)
#include "tst_stylebuilder.moc"
