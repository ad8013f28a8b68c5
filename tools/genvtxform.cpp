// Writes the virtual transmitter's Designer form:
//   genvtxform <file.ui>
// The form repeats the same widgets hundreds of times (24 fader groups, 512
// level bars), so it is generated rather than drawn in Designer. The output
// is checked in as src/vtx/virtualtx.ui; a test regenerates it and compares.
//
// uic creates widgets in the order they appear here, which is also their
// paint order, and sets properties in file order: a range's limits must come
// before its value or the value is clamped to the old range.

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <vector>

namespace {

// Generates a Qt Designer .ui file for the VirtualTx dialog by streaming XML through one
// FormWriter that wraps a QXmlStreamWriter. WriteForm writes the root element and opens the
// dialog. It then calls the builders in widget creation order: control strip, tab widget with its
// two pages, level-format panel. Each builder opens a widget, writes its properties and closes it,
// so every Open needs exactly one matching Close before the next sibling starts. After the widget
// tree come the custom-widget declaration, the tab-stop chain and the resource includes. main
// writes through a QSaveFile, so the target file is only replaced once the whole document has been
// written and committed.
const char *const kResources = "../../resources/virtualtx.qrc";
const char *const kMainResources = "../../resources/tarnwick.qrc";

const char *const kAlignRight = "Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter";
const char *const kAlignCentre = "Qt::AlignCenter";

// Shared by both tab pages: styles the vertical level sliders only.
const char *const kSliderSheet =
    "QSlider:vertical{\n\tbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
    "rgba(255, 255, 255, 12), stop:0.5 rgba(0, 0, 0, 14), stop:1 rgba(255, 255, 255, 12));\n  border: 1px "
    "solid rgba(255,255,255,16);\nborder-top: 1px solid  rgba( 255, 255, 255, 32);\nborder-bottom: 1px "
    "solid  rgba( 255, 255, 255, 32);\n}";

const char *const kBoldLabelSheet = "QLabel{\n  font-weight: bold;\n}";

// The tab widget's seven rules, each followed by a blank line.
const char *const kTabRules[] = {
    "QTabWidget {\n\tbackground-color: rgba(0, 0, 0, 0);\n}",
    "QTabWidget::pane {\nborder-bottom: 1px solid rgba(255, 255, 255, 240);\nborder-left: 1px solid rgba(255, "
    "255, 255, 64);\nborder-right: 1px solid rgba(255, 255, 255, 64);\nborder-top: 1px solid rgba(255, 255, "
    "255, 252);\nborder-radius: 6px;\n }",
    "QTabWidget::tab-bar {\nleft: 8px;\n }",
    "QTabBar::tab {\ncolor: rgba(0, 0, 0, 96);\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, "
    "x2:0, y2:1, stop:0 rgba(0, 0, 0, 6), stop:0.997636 rgba(0, 0, 0, 12));\nfont-family:Arial;\nfont-size:"
    "11px;\nfont-weight:bold;\nborder: 1px solid rgba(192, 192, 192, 176);\nborder-bottom-color: rgba(255, "
    "255, 255, 120);\nborder-top-left-radius: 4px;\nborder-top-right-radius: 4px;\nmin-width: 98px;\nheight:"
    " 14px;\npadding-left: 4px;\npadding-right: 4px;\npadding-top: 2px;\npadding-bottom: 1px;\n}",
    "QTabBar::tab:selected, QTabBar::tab:hover {\ncolor: rgba(0, 0, 0, 120);\nbackground-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 255, 255, 6), stop:0.997636 "
    "rgba(255, 255, 255, 3));\nfont-weight:bold;\n}",
    "QTabBar::tab:selected {\ncolor: black;\nbackground-color: rgba(255, 255, 255, 32);\nborder-color: "
    "rgba(0, 0, 0, 100);\n/*border-bottom-color: rgba(255, 255, 255, 254);*/\nborder-top-color: rgba(0, 0, "
    "0, 255);\nborder-bottom: 2px solid rgba(255, 255, 255, 254);\n}",
    "QTabBar::tab:!selected {\nmargin-top: 2px;\n }",
};

// Tints only the widget whose object name is name, through the #name id selector, so child widgets
// with other names keep their own background; tail is appended verbatim, e.g.
// PanelSheet("fpsWidget", 4, "\n") gives "QWidget#fpsWidget{...rgba(0, 0, 0, 4)...}\n".
QString PanelSheet(const QString &name, int alpha, const char *tail)
{
    return QStringLiteral("QWidget#%1{\nbackground-color: rgba(0, 0, 0, %2);\nborder-radius: 4px;\n}%3")
        .arg(name)
        .arg(alpha)
        .arg(QLatin1String(tail));
}

// Streams the .ui document; one call per widget, property or tab stop.
class FormWriter
{
public:
    // The device must already be open for writing; the writer only appends to it. Auto-formatting
    // with a one-space indent shapes every output line, so changing it alters the whole file
    // compared against the checked-in copy.
    explicit FormWriter(QIODevice *device)
        : m_xml(device)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(1);
    }

    // Gives callers the raw writer for the elements that are not widgets or properties: the root,
    // customwidgets, tabstops and resources.
    QXmlStreamWriter &Xml() { return m_xml; }

    // Leaves the widget element open; every property and child widget written before the matching
    // Close nests inside it.
    void Open(const char *className, const QString &name)
    {
        m_xml.writeStartElement("widget");
        m_xml.writeAttribute("class", QLatin1String(className));
        m_xml.writeAttribute("name", name);
    }
    // Writes geometry immediately, so it is always the widget's first property.
    void Open(const char *className, const QString &name, int x, int y, int w, int h)
    {
        Open(className, name);
        Geometry(x, y, w, h);
    }
    void Close() { m_xml.writeEndElement(); }

    // Position and size are in the parent widget's coordinates, written as a rect of x, y, width
    // and height.
    void Geometry(int x, int y, int w, int h)
    {
        BeginProperty("geometry");
        m_xml.writeStartElement("rect");
        m_xml.writeTextElement("x", QString::number(x));
        m_xml.writeTextElement("y", QString::number(y));
        m_xml.writeTextElement("width", QString::number(w));
        m_xml.writeTextElement("height", QString::number(h));
        m_xml.writeEndElement();
        EndProperty();
    }
    // Each typed helper writes <property name=...><type>value</type></property>; the type tag
    // tells uic how to parse the text: set for OR-ed flags such as alignments, enum for a single
    // value.
    void Number(const char *name, int value) { Simple(name, "number", QString::number(value)); }
    void Enum(const char *name, const char *value) { Simple(name, "enum", QLatin1String(value)); }
    void Set(const char *name, const char *value) { Simple(name, "set", QLatin1String(value)); }
    void Bool(const char *name, bool value) { Simple(name, "bool", value ? "true" : "false"); }

    // A translated text; an empty one is written as an empty string.
    void Text(const char *name, const QString &text)
    {
        // A null QString and an empty one both end up as the self-closing <string/>.
        BeginProperty(name);
        if (text.isEmpty())
            m_xml.writeEmptyElement("string");
        else
            m_xml.writeTextElement("string", text);
        EndProperty();
    }
    // Style sheets are never translated.
    void Sheet(const QString &sheet)
    {
        // An empty sheet still writes the property, giving the widget an explicit empty style
        // sheet rather than none.
        BeginProperty("styleSheet");
        m_xml.writeStartElement("string");
        m_xml.writeAttribute("notr", "true");
        m_xml.writeCharacters(sheet);
        m_xml.writeEndElement();
        EndProperty();
    }
    void Icon(const char *name, const char *qrc, const QString &path)
    {
        // The path goes both into normaloff and into the iconset's own text, which is the layout
        // Designer uses; resource names the .qrc file that holds it.
        BeginProperty(name);
        m_xml.writeStartElement("iconset");
        m_xml.writeAttribute("resource", QLatin1String(qrc));
        m_xml.writeTextElement("normaloff", path);
        m_xml.writeCharacters(path);
        m_xml.writeEndElement();
        EndProperty();
    }
    // Always takes the file from kResources under the fixed resource prefix and writes iconSize
    // right after the icon.
    void Icon(const QString &file, int w, int h)
    {
        Icon("icon", kResources, QStringLiteral(":/Tarnwick/Resources/") + file);
        BeginProperty("iconSize");
        m_xml.writeStartElement("size");
        m_xml.writeTextElement("width", QString::number(w));
        m_xml.writeTextElement("height", QString::number(h));
        m_xml.writeEndElement();
        EndProperty();
    }
    // A tab page's title, set on the page widget.
    void Title(const QString &text)
    {
        // Written as an attribute, not a property, because the title belongs to the tab that the
        // parent QTabWidget creates for this page.
        m_xml.writeStartElement("attribute");
        m_xml.writeAttribute("name", "title");
        m_xml.writeTextElement("string", text);
        m_xml.writeEndElement();
    }

private:
    // Every helper pairs this with EndProperty, so callers never leave a property element open.
    void BeginProperty(const char *name)
    {
        m_xml.writeStartElement("property");
        m_xml.writeAttribute("name", QLatin1String(name));
    }
    void EndProperty() { m_xml.writeEndElement(); }
    void Simple(const char *name, const char *type, const QString &value)
    {
        BeginProperty(name);
        m_xml.writeTextElement(type, value);
        EndProperty();
    }

    QXmlStreamWriter m_xml;
};

// The sheet comes before the text and the alignment comes last. A null text (QString()) leaves out
// the text property entirely, while an empty but non-null text writes an empty string. A null
// alignment keeps the label's default.
void Label(FormWriter &f, const QString &name, int x, int y, int w, int h, const QString &text,
           const char *alignment = nullptr, const QString &sheet = QString())
{
    f.Open("QLabel", name, x, y, w, h);
    if (!sheet.isEmpty())
        f.Sheet(sheet);
    if (!text.isNull())
        f.Text("text", text);
    if (alignment)
        f.Set("alignment", alignment);
    f.Close();
}

// No checked state is written, so none of the radio buttons starts checked in the form.
void Radio(FormWriter &f, const QString &name, int x, int y, int w, int h, const QString &text)
{
    f.Open("QRadioButton", name, x, y, w, h);
    f.Text("text", text);
    f.Close();
}

// Horizontal slider; tickPosition null for none.
void HSlider(FormWriter &f, const QString &name, int x, int y, int w, int h, int minimum, int maximum,
             int value, const char *tickPosition = nullptr, int tickInterval = 0)
{
    // Minimum and value are skipped when they are 0, the QSlider default; maximum is always
    // written. Limits come before the value, e.g. fade rate 0, 15, 8 writes maximum 15 and then
    // value 8, so 8 is not clamped. tickInterval is only written together with a tick position.
    f.Open("QSlider", name, x, y, w, h);
    if (minimum != 0)
        f.Number("minimum", minimum);
    f.Number("maximum", maximum);
    if (value != 0)
        f.Number("value", value);
    f.Enum("orientation", "Qt::Horizontal");
    if (tickPosition) {
        f.Enum("tickPosition", tickPosition);
        f.Number("tickInterval", tickInterval);
    }
    f.Close();
}

void AddressBox(FormWriter &f, const QString &name, int address)
{
    // Fixed at 6,4 inside its group. The range 1..512 is written before the value, so address 512
    // is not clamped to QSpinBox's default maximum of 99.
    f.Open("QSpinBox", name, 6, 4, 44, 22);
    f.Set("alignment", kAlignRight);
    f.Number("minimum", 1);
    f.Number("maximum", 512);
    f.Number("value", address);
    f.Close();
}

// Range 0..255 with a tick every 16; minimum and value stay at the default 0.
void LevelSlider(FormWriter &f, const QString &name, int x, int y, int w, int h)
{
    f.Open("QSlider", name, x, y, w, h);
    f.Number("maximum", 255);
    f.Enum("orientation", "Qt::Vertical");
    f.Enum("tickPosition", "QSlider::TicksBothSides");
    f.Number("tickInterval", 16);
    f.Close();
}

// ExtremeSpinBox is declared under customwidgets in WriteForm, which is how uic knows which header
// to include for it.
void LevelBox(FormWriter &f, const QString &name, int x, int y, int w, int h)
{
    f.Open("ExtremeSpinBox", name, x, y, w, h);
    f.Set("alignment", kAlignRight);
    f.Number("maximum", 255);
    f.Close();
}

// These widgets are written before the tab widget, so they are created and painted first. They sit
// at y 514 and below, while the tab widget ends at y 509, so they do not overlap it.
void ControlStripTop(FormWriter &f)
{
    f.Open("QWidget", "chaseWidget", 187, 514, 290, 78);
    f.Sheet(PanelSheet("chaseWidget", 4, "\n\n"));
    Label(f, "chaseLabel", 5, 0, 131, 16, "Chase Configuration", nullptr, kBoldLabelSheet);
    Label(f, "label_2", 15, 29, 62, 16, "Fade Rate:");
    HSlider(f, "fadeRateHorizontalSlider", 90, 27, 95, 20, 0, 15, 8, "QSlider::TicksAbove", 17);
    f.Open("QPushButton", "chaseButton", 205, 16, 75, 59);
    f.Text("text", "Start\nChase");
    f.Icon("Chase.png", 21, 21);
    f.Close();
    const char *const small = "QLabel{\nfont-size: 10px;\nfont-weight: bold;\n};";
    Label(f, "slowLabel", 91, 16, 31, 16, "slow", nullptr, small);
    Label(f, "fastLabel", 164, 16, 28, 16, "fast", nullptr, small);
    // Nested inside chaseWidget: the first Close below ends this widget and the second ends
    // chaseWidget.
    f.Open("QWidget", "channelsInWaveWidget", 0, 55, 195, 23);
    Label(f, "chanInWaveLabel", 119, 1, 25, 16, "1", kAlignCentre);
    Label(f, "label_3", 15, 1, 101, 16, "Channels in Wave::");
    // Range 0..9 with value 0, so only maximum is written and there are no ticks.
    HSlider(f, "channelRateHorizontalSlider", 145, 2, 40, 15, 0, 9, 0);
    f.Close();
    f.Close();

    // OFF is written before ON although ON sits further left, at x 10.
    f.Open("QPushButton", "allOffButton", 97, 530, 75, 59);
    f.Text("text", "All\nFaders\nOFF");
    f.Icon("FadersOff.png", 21, 21);
    f.Close();
    f.Open("QPushButton", "allOnButton", 10, 530, 75, 59);
    f.Text("text", "All\nFaders\nON");
    f.Icon("FadersOn.png", 20, 22);
    f.Close();

    f.Open("QWidget", "fpsWidget", 608, 514, 86, 78);
    f.Sheet(PanelSheet("fpsWidget", 4, "\n"));
    Label(f, "dmxLabel", 5, 0, 84, 16, "DMX Packets", nullptr, kBoldLabelSheet);
    Radio(f, "dmx44RadioButton", 15, 19, 71, 18, "44 fps");
    Radio(f, "dmx30RadioButton", 15, 38, 71, 18, "30 fps");
    Radio(f, "dmx20RadioButton", 15, 57, 71, 18, "20 fps");
    f.Close();

    f.Open("QWidget", "fileWidget", 709, 514, 95, 78);
    f.Sheet(PanelSheet("fileWidget", 4, "\n"));
    f.Open("QPushButton", "saveButton", 15, 50, 70, 23);
    f.Text("text", "Save");
    f.Close();
    f.Open("QPushButton", "loadButton", 15, 21, 70, 23);
    f.Text("text", "Load");
    f.Close();
    Label(f, "settingsLabel", 5, 0, 70, 16, "Settings", nullptr, kBoldLabelSheet);
    f.Close();
}

// Written after the tab widget has closed, so it is the dialog's last child widget.
void LevelFormatPanel(FormWriter &f)
{
    f.Open("QWidget", "levelFormatWidget", 492, 514, 101, 80);
    f.Sheet(PanelSheet("levelFormatWidget", 4, "\n"));
    Label(f, "formatLabel", 5, 0, 84, 16, "Level Format", nullptr, kBoldLabelSheet);
    Radio(f, "percentRadioButton", 15, 57, 84, 17, "0% - 100%");
    Radio(f, "decimalRadioButton", 15, 19, 84, 17, "0 - 255");
    Radio(f, "hexRadioButton", 15, 38, 84, 17, "0x00 - 0xff");
    f.Close();
}

// One fader group of a row: address, slider, level box, chase flag, name.
void FaderGroup(FormWriter &f, const QString &row, int n, int address, bool chased)
{
    // For row "top" and n 3 this gives the group "topFader3" and children such as "top3Slider";
    // TabChain builds the same "top3..." names, so the two must change together.
    const QString group = row + QStringLiteral("Fader") + QString::number(n);
    const QString prefix = row + QString::number(n);
    // x = 53 + 62n puts group 0 at 53 and group 11 at 735; with width 56 the last one ends at 791,
    // inside the 798-wide row.
    f.Open("QWidget", group, 53 + 62 * n, 25, 56, 192);
    f.Sheet(PanelSheet(group, 6, ""));
    AddressBox(f, prefix + "ChannelSpinBox", address);
    LevelSlider(f, prefix + "Slider", 13, 34, 30, 91);
    LevelBox(f, prefix + "ValueSpinBox", 1, 128, 54, 22);
    f.Open("QCheckBox", prefix + "ChaseCheckBox", 6, 153, 51, 17);
    f.Text("text", "Chase");
    // Unchecked is the QCheckBox default, so checked is only written when true.
    if (chased)
        f.Bool("checked", true);
    f.Close();
    f.Open("QLineEdit", prefix + "NameEdit", 1, 172, 54, 18);
    f.Number("maxLength", 20);
    f.Text("placeholderText", "<name>");
    f.Close();
    f.Close();
}

// The names that differ between the two rows, and the order of the row's
// tool widgets, which differs too.
struct RowNames
{
    // Prefix of every widget name in the row; the value "top" also makes group 0 start chased.
    QString row;
    // Object names of the row's three caption labels, used verbatim.
    QString dmxCaption;
    QString addressCaption;
    QString stepCaption;
    // Address of group 0; group n gets firstAddress + n, so 1 gives 1..12 and 13 gives 13..24.
    int firstAddress;
    // Appended after the row's own style sheet.
    QString sheetTail;
    std::vector<QString> tools; // creation order after the groups
};

// Dispatches on the tool string; a string that matches none of the branches writes nothing.
void RowTool(FormWriter &f, const RowNames &r, const QString &tool)
{
    const QString arrow = QStringLiteral("\u279c");
    const QString fillSheet = QStringLiteral("QPushButton{font-family:Arial;font-size:12px;font-weight:normal;}");
    if (tool == "ChaseAll" || tool == "ChaseNone") {
        const bool all = tool == "ChaseAll";
        // ChaseAll at y 169 and ChaseNone at y 185, both at x 4; names such as "topChaseAllButton"
        // must match the ones listed in TabChain.
        f.Open("QPushButton", r.row + tool + "Button", 4, all ? 169 : 185, 37, 18);
        f.Text("toolTip", all ? "Chase all channels in this row." : "Don't chase any channels in this row.");
        f.Sheet(QString());
        f.Text("text", arrow);
        f.Icon(all ? "Checked.png" : "Unchecked.png", 12, 12);
        f.Close();
    } else if (tool == "FillInc" || tool == "FillDec") {
        const bool inc = tool == "FillInc";
        // FillInc sits near the left edge at x 56 and FillDec near the right edge at x 673.
        f.Open("QPushButton", r.row + tool + "PushButton", inc ? 56 : 673, 1, 112, 23);
        f.Sheet(fillSheet);
        f.Text("text", inc ? QStringLiteral("Fill Addresses \u25ba") : QStringLiteral("\u25c4 Fill Addresses"));
        f.Close();
    } else if (tool == "AddressCaption") {
        Label(f, r.addressCaption, 2, 39, 48, 14, "Address", "Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop");
    } else if (tool == "StepCaption") {
        Label(f, r.stepCaption, 280, 5, 198, 16, "Address fill increment/decrement:");
    } else if (tool == "StepValue") {
        // The text is null, so the label has no text property and starts blank.
        Label(f, r.row + "IncDecLabel", 472, 5, 21, 16, QString(), kAlignCentre);
    } else if (tool == "StepSlider") {
        // Range 1..6 starting at 1; the minimum is written because it is not 0.
        HSlider(f, r.row + "IncDecSlider", 500, 6, 50, 15, 1, 6, 1);
    }
}

void FaderRow(FormWriter &f, const RowNames &r, int y)
{
    const QString rowName = r.row + "FaderRow";
    f.Open("QWidget", rowName, 5, y, 798, 222);
    f.Sheet(QStringLiteral("QWidget#%1{\nbackground-color: rgba(0, 0, 0, 4);\nborder-radius: 4px;\n}\n\n"
                           "QLabel{\nfont-size: 11px;\nfont-weight:bold;\n}\n\nQCheckBox{\nfont-size: 10px;\n"
                           "spacing: 4px;\n}\n\nQCheckBox::indicator {\n    width: 12px;\n    height: 12px;\n}\n")
                .arg(rowName)
            + r.sheetTail);
    // Groups 5 and 9 come before 4 and 8, and the "DMX" caption after group 0.
    for (int n : {0, -1, 1, 2, 3, 5, 4, 6, 7, 9, 8, 10, 11}) {
        // -1 marks where the DMX caption goes; each other entry is a group index, and 0..11 each
        // appear exactly once.
        if (n < 0)
            Label(f, r.dmxCaption, 3, 27, 46, 14, "DMX", "Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop");
        else
            FaderGroup(f, r.row, n, r.firstAddress + n, r.row == "top" && n == 0);
    }
    // Tools follow the groups in the vector's order, which sets their creation and paint order.
    for (const QString &tool : r.tools)
        RowTool(f, r, tool);
    f.Close();
}

void FaderBoardTab(FormWriter &f)
{
    // The bottom row is written before the top row, so it is created first although it lies lower
    // (y 231 against 3). The two tool lists also differ: ChaseNone before ChaseAll, and StepSlider
    // before StepCaption.
    f.Open("QWidget", "faderBoardTab");
    f.Sheet(kSliderSheet);
    f.Title("FADER BOARD");
    FaderRow(f,
             {"bottom", "label_4", "label_8", "label_9", 13, "\n",
              {"ChaseNone", "ChaseAll", "FillInc", "FillDec", "AddressCaption", "StepSlider", "StepCaption",
               "StepValue"}},
             231);
    FaderRow(f,
             {"top", "label", "label_5", "label_10", 1, "",
              {"ChaseAll", "ChaseNone", "FillInc", "FillDec", "AddressCaption", "StepCaption", "StepSlider",
               "StepValue"}},
             3);
    // Sits at y 456, just below the bottom row, which ends at 231 + 222 = 453.
    f.Open("QPushButton", "defaultChannelsButton", 326, 456, 155, 23);
    f.Sheet(QString());
    f.Text("text", "Reset to Addresses 1-24");
    f.Close();
    f.Close();
}

// Like a fader group but without the chase box and name edit, and with a longer slider (155
// instead of 91); x = 5 + 62n gives 5 and 67 inside the 128-wide override panel.
void OverrideFader(FormWriter &f, int n, int address)
{
    const QString fader = QStringLiteral("overrideFader%1").arg(n);
    const QString prefix = QStringLiteral("override%1").arg(n);
    f.Open("QWidget", fader, 5 + 62 * n, 16, 56, 220);
    f.Sheet(PanelSheet(fader, 5, ""));
    AddressBox(f, prefix + "ChannelSpinBox", address);
    LevelSlider(f, prefix + "Slider", 13, 38, 30, 155);
    LevelBox(f, prefix + "ValueSpinBox", 1, 196, 54, 22);
    f.Close();
}

void ChannelRangeTab(FormWriter &f)
{
    f.Open("QWidget", "channelRangeTab");
    f.Sheet(kSliderSheet);
    f.Title("ADDRESS RANGE");

    f.Open("QWidget", "dmxChanWidget", 27, 330, 610, 125);
    f.Sheet("QWidget#dmxChanWidget{\nbackground-color: rgba(0, 0, 0, 5);\nborder-radius: 6px;\n}\n\n"
            "QLabel{\nfont-weight: bold;\n};");
    // Both sliders count from 0 to 511, while the labels show 1 and 512 for the two ends.
    HSlider(f, "lowChannelSlider", 45, 54, 522, 19, 0, 511, 0, "QSlider::TicksBelow", 32);
    Label(f, "lowChanLabel", 31, 37, 24, 16, "1", kAlignCentre);
    Label(f, "label_6", 10, 52, 28, 16, "Low", kAlignRight);
    HSlider(f, "highChannelSlider", 45, 85, 522, 19, 0, 511, 511, "QSlider::TicksAbove", 32);
    Label(f, "highChanLabel", 542, 105, 24, 16, "512", kAlignCentre);
    Label(f, "label_7", 574, 87, 31, 16, "High", "Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter");
    Label(f, "dmxChanLabel", 5, 0, 91, 16, "DMX Addresses", nullptr, kBoldLabelSheet);
    f.Open("QWidget", "tickNameWidget", 37, 66, 540, 25);
    f.Sheet("QLabel{\nbackground-color: rgba(255, 255, 255, 20);\ncolor: rgba(0,0,0,64);\nfont-size: 10px;\n"
            "font-weight: bold;\nborder-radius: 4px;\n}\n\nQLabel:disabled{\nbackground-color: rgba(255, 255, "
            "255, 5);\ncolor: rgba(0,0,0,48);\n}\n");
    // label_11 .. label_19 in name order; each stands over the bar at its x.
    int number = 11;
    // Names increase in loop order, so this list fixes which label_N goes with which x. Each shows
    // x + 1 except the last bar, e.g. x 256 gives "257" for label_11 and x 512 gives "512" for
    // label_16.
    for (int x : {256, 128, 64, 192, 0, 512, 320, 384, 448}) {
        Label(f, QStringLiteral("label_%1").arg(number++), x, 7, 27, 12, QString::number(x == 512 ? 512 : x + 1),
              kAlignCentre);
    }
    f.Close();
    f.Close();

    f.Open("QWidget", "levelDisplayWidget", 77, 25, 512, 291);
    // 512 bars, each 1 px wide at x = n, fill the 512-wide widget exactly. Names are zero-padded
    // to three digits, from progressBar000 to progressBar511.
    for (int n = 0; n < 512; ++n) {
        f.Open("QProgressBar", QStringLiteral("progressBar%1").arg(n, 3, 10, QLatin1Char('0')), n, 20, 1, 256);
        // Maximum before value, then text hidden and format emptied so the bar draws no caption.
        f.Number("maximum", 255);
        f.Number("value", 0);
        f.Bool("textVisible", false);
        f.Enum("orientation", "Qt::Vertical");
        f.Text("format", QString());
        f.Close();
    }
    f.Close();

    // Fills the 5-px strip just left of the bar display, from x 72 to 77.
    f.Open("QLabel", "coverLabel", 72, 25, 5, 291);
    f.Sheet("background-color: rgb(240, 240, 240);");
    f.Close();

    f.Open("QPushButton", "overrideButton", 642, 43, 128, 23);
    f.Text("text", "Enable Overrides");
    f.Icon("Show.png", 9, 9);
    f.Close();
    f.Open("QWidget", "overrideWidget", 641, 67, 128, 236);
    f.Sheet(PanelSheet("overrideWidget", 2, ""));
    // The two override faders start on the last two addresses, 511 and 512.
    OverrideFader(f, 0, 511);
    OverrideFader(f, 1, 512);
    Label(f, "overrideChanLabel", 10, 2, 107, 14, "DMX ADDRESS", kAlignCentre,
          "QLabel{\n  font-size: 10px;\n  font-weight: bold;\n}\n\nQLabel:disabled{\n  color: rgba(96,96,96,144);\n"
          "}\n\n");
    f.Close();

    f.Close();
}

void TabChain(FormWriter &f)
{
    // Every name must equal an object name written above. Fixed entries come first, then 4 per
    // group for 12 groups in each of the 2 rows, then the two range sliders: 16 + 96 + 2 = 114
    // stops.
    QStringList chain{"defaultChannelsButton", "allOnButton", "allOffButton", "fadeRateHorizontalSlider",
                      "channelRateHorizontalSlider", "chaseButton", "dmx44RadioButton", "dmx30RadioButton",
                      "dmx20RadioButton", "loadButton", "saveButton", "vtxControlTabWidget",
                      "topChaseAllButton", "topChaseNoneButton", "bottomChaseAllButton", "bottomChaseNoneButton"};
    // Row entries run top row first and groups 0..11 in order, unlike the creation order in
    // FaderRow; the name edits and override widgets are left out.
    for (const char *row : {"top", "bottom"}) {
        for (int n = 0; n < 12; ++n) {
            for (const char *suffix : {"ChannelSpinBox", "Slider", "ValueSpinBox", "ChaseCheckBox"})
                chain.append(QLatin1String(row) + QString::number(n) + QLatin1String(suffix));
        }
    }
    chain << "lowChannelSlider"
          << "highChannelSlider";
    f.Xml().writeStartElement("tabstops");
    for (const QString &name : qAsConst(chain))
        f.Xml().writeTextElement("tabstop", name);
    f.Xml().writeEndElement();
}

void WriteForm(QIODevice *device)
{
    FormWriter f(device);
    QXmlStreamWriter &xml = f.Xml();
    // Top-level children follow in this order: class, widget tree, customwidgets, tabstops,
    // resources, connections.
    xml.writeStartDocument();
    xml.writeStartElement("ui");
    xml.writeAttribute("version", "4.0");
    // uic names the generated Ui_ class after this text, which here matches the dialog's object
    // name.
    xml.writeTextElement("class", "VirtualTx");

    f.Open("QDialog", "VirtualTx", 0, 0, 812, 598);
    f.Text("windowTitle", "Virtual TX");
    f.Icon("windowIcon", kMainResources, ":/Tarnwick/Resources/Brennick.ico");
    ControlStripTop(f);
    f.Open("QTabWidget", "vtxControlTabWidget", 1, 4, 809, 505);
    QString tabSheet;
    // Each rule is followed by two newlines, so the joined sheet ends with a blank line.
    for (const char *rule : kTabRules)
        tabSheet += QLatin1String(rule) + QLatin1String("\n\n");
    f.Sheet(tabSheet);
    // Index 1 is the ADDRESS RANGE page, because FaderBoardTab is written first and becomes index
    // 0.
    f.Number("currentIndex", 1);
    FaderBoardTab(f);
    ChannelRangeTab(f);
    f.Close();
    LevelFormatPanel(f);
    f.Close();

    xml.writeStartElement("customwidgets");
    xml.writeStartElement("customwidget");
    xml.writeTextElement("class", "ExtremeSpinBox");
    xml.writeTextElement("extends", "QSpinBox");
    xml.writeTextElement("header", "extremespinbox.h");
    xml.writeEndElement();
    xml.writeEndElement();

    TabChain(f);

    xml.writeStartElement("resources");
    // The main resource file is listed before the transmitter's own.
    for (const char *qrc : {kMainResources, kResources}) {
        xml.writeEmptyElement("include");
        xml.writeAttribute("location", QLatin1String(qrc));
    }
    xml.writeEndElement();
    // An empty connections element, then the end of the root ui element.
    xml.writeEmptyElement("connections");
    xml.writeEndElement();
    xml.writeEndDocument();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    // Drops the program name, so exactly one argument, the output path, must remain; the wrong
    // count exits with 2.
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: genvtxform <file.ui>\n";
        return 2;
    }
    // QSaveFile writes to a temporary file and only replaces the target on commit, so a failed run
    // leaves any existing form untouched.
    QSaveFile file(args.first());
    if (!file.open(QIODevice::WriteOnly)) {
        err << "cannot write " << args.first() << ": " << file.errorString() << "\n";
        return 1;
    }
    WriteForm(&file);
    // commit also fails if any write during streaming failed, which is the only place such errors
    // surface; I/O failures exit with 1.
    if (!file.commit()) {
        err << "cannot write " << args.first() << ": " << file.errorString() << "\n";
        return 1;
    }
    return 0;
}
