#include "themeapplier.h"

#include <QImage>
#include <QImageReader>
#include <QMainWindow>
#include <QSet>

#include <utility>

#include "formbuild.h"
#include "stylebuilder.h"
#include "tarnwickform.h"
#include "themestylesheets.h"

namespace {

const char kResources[] = ":/Tarnwick/Resources/";

} // namespace

ThemeApplier::ThemeApplier(QMainWindow *window, Ui_TarnwickClass *ui, StyleBuilder *styles)
    : m_window(window)
    , m_ui(ui)
    , m_styles(styles)
{
}

void ThemeApplier::BuildForm()
{
    QHash<QString, QString> nightSheets;
    if (m_styles->IsNight()) {
        for (const ThemeStyleSheet &entry : ThemeStyleSheets::ForTheme(true))
            nightSheets.insert(QLatin1String(entry.objectName), QString::fromUtf8(entry.styleSheet));
    }
    // An accent colour known before the build (the saved dongle's) is built
    // in, appended to each container's sheet as ApplyDevicePageButtonStyles()
    // would append it: the wizard's setting the same colour then restyles
    // nothing.
    QHash<QString, QString> accentRules;
    for (const auto &rule : AccentRules())
        accentRules.insert(QLatin1String(rule.first), rule.second);
    FormLook look(std::move(nightSheets), std::move(accentRules));
    m_ui->setupUi(m_window);
    TakeFormSheets(look.FormSheets());
}

void ThemeApplier::ApplyTheme()
{
    const bool night = m_styles->IsNight();
    const struct
    {
        QPushButton *button;
        const char *image;
    } icons[] = {
        {m_ui->virtualTxButton, "Fader.png"},
        {m_ui->selectDongleIdButton, "Network.png"},
        {m_ui->unitNumberRangeButton, "Range.png"},
        {m_ui->restartDeviceButton, "Restart.png"},
        {m_ui->repairIdButton, "Lock.png"},
        {m_ui->copyToClipboardButton, "CopyCB.png"},
        {m_ui->pasteFromClipboardButton, "PasteCB.png"},
    };
    for (const auto &icon : icons)
        icon.button->setIcon(ThemedIcon(QLatin1String(kResources) + QLatin1String(icon.image), false));
    m_ui->tweakLabel->setPixmap(ThemedPixmap(QLatin1String(kResources) + QLatin1String("TweakGrid.png"), false));
    // The button shows the look it switches to, never inverted.
    m_ui->themeButton->setIcon(QIcon(QLatin1String(kResources)
                                     + QLatin1String(night ? "Daytime.png" : "Nighttime.png")));

    ApplyThemeStyleSheets();
    ApplyDevicePageButtonStyles();
    SetHeadingStyle(m_hooks.selectedDeviceUnknown && m_hooks.selectedDeviceUnknown());
    if (m_hooks.updateDeviceListHeader)
        m_hooks.updateDeviceListHeader();
    if (m_hooks.restyleDeviceListEntries)
        m_hooks.restyleDeviceListEntries();
    if (m_hooks.rebuildDeviceList)
        m_hooks.rebuildDeviceList();
    if (m_hooks.restyleVirtualTx)
        m_hooks.restyleVirtualTx();
}

void ThemeApplier::ApplyThemeStyleSheets()
{
    TakeFormSheets({});
    const bool night = m_styles->IsNight();
    if (!night) {
        for (auto it = m_formSheets.cbegin(); it != m_formSheets.cend(); ++it)
            SetStyleSheetIfChanged(Widget(it.key().toLatin1().constData()), it.value());
    }
    for (const ThemeStyleSheet &entry : ThemeStyleSheets::ForTheme(night)) {
        if (QWidget *widget = Widget(entry.objectName))
            SetStyleSheetIfChanged(widget, QString::fromUtf8(entry.styleSheet));
    }
    ApplyMainWindowStyleSheet();
}

// The form's own sheets of the widgets that only the night set styles; those
// the form was built without (`replaced`) come from the build.
void ThemeApplier::TakeFormSheets(const QHash<QString, QString> &replaced)
{
    if (m_formSheetsTaken)
        return;
    QSet<QString> dayNames;
    for (const ThemeStyleSheet &entry : ThemeStyleSheets::ForTheme(false))
        dayNames.insert(QLatin1String(entry.objectName));
    for (const ThemeStyleSheet &entry : ThemeStyleSheets::ForTheme(true)) {
        const QString name = QLatin1String(entry.objectName);
        if (dayNames.contains(name))
            continue;
        if (replaced.contains(name))
            m_formSheets.insert(name, replaced.value(name));
        else if (QWidget *widget = Widget(entry.objectName))
            m_formSheets.insert(name, widget->styleSheet());
    }
    m_formSheetsTaken = true;
}

void ThemeApplier::ApplyMainWindowStyleSheet()
{
    SetStyleSheetIfChanged(m_window, ThemeStyleSheets::MainWindowSheet(m_styles->IsNight()));
}

QVector<QPair<const char *, QString>> ThemeApplier::AccentRules() const
{
    if (!m_styles->HasAccentColour())
        return {};
    const StyleBuilder &s = *m_styles;
    QString listRule = QStringLiteral("QPushButton:checked{border-style: solid;border-width: 1px;"
                                      "border-color: rgba(255, 255, 255, 208);");
    if (s.IsNight())
        StyleBuilder::SwapThemeColours(listRule);
    const QString right = QStringLiteral("text-align: right;");
    const QString subDeviceRule = s.GetCheckedButtonStyleSheet(
        QStringLiteral("26"), QStringLiteral("136"), QStringLiteral("12"), QStringLiteral("1px"), QString());
    return {
        {"buttonBarWidget",
         QLatin1String("QWidget { ") + s.RgbaBackgroundStyle(QStringLiteral("8")) + QLatin1String("}")},
        {"deviceListWidget",
         listRule + s.RgbaBackgroundStyle(QStringLiteral("32")) + QLatin1String("font-weight:bold;text-align: left;}")},
        {"commLayerSelectionWidget",
         s.GetCheckedButtonStyleSheet(QStringLiteral("26"), QStringLiteral("144"), QStringLiteral("12"),
                                      QStringLiteral("8px"), right)},
        {"propSelectionButtonsWidget",
         s.GetCheckedButtonStyleSheet(QStringLiteral("22"), QStringLiteral("136"), QStringLiteral("10"),
                                      QStringLiteral("6px"), right)},
        {"tweakButtonsStackedWidget", subDeviceRule},
        {"servoButtonsWidget", subDeviceRule},
        {"tempUnitsWidget",
         s.GetCheckedButtonStyleSheet(QStringLiteral("29"), QStringLiteral("140"), QStringLiteral("8"),
                                      QStringLiteral("1px"), QString())},
    };
}

void ThemeApplier::ApplyDevicePageButtonStyles()
{
    for (const auto &rule : AccentRules())
        AppendStyleSheet(Widget(rule.first), rule.second);
}

void ThemeApplier::SetHeadingStyle(bool warning)
{
    m_ui->devSummaryLabel->setStyleSheet(m_styles->HeadingStyleSheet(warning));
}

void ThemeApplier::SetAccentColour(const QString &rgb)
{
    m_styles->SetAccentColour(rgb);
    ApplyDevicePageButtonStyles();
}

QIcon ThemeApplier::ThemedIcon(const QString &resource, bool mirror) const
{
    if (m_styles->IsNight())
        return QIcon(ThemedPixmap(resource, mirror));
    return QIcon(resource);
}

QPixmap ThemeApplier::ThemedPixmap(const QString &resource, bool mirror) const
{
    const bool night = m_styles->IsNight();
    // An indexed image (the fader board's texture) stays indexed, at a
    // quarter of the 32-bit copy a pixmap would make of it.
    QImageReader reader(resource);
    const bool indexed = reader.imageFormat() == QImage::Format_Indexed8;
    if (!night && !indexed)
        return QPixmap(resource);
    // Each step works on the one decoded copy in place: a large texture
    // would otherwise be held three times over while it is made.
    QImage image = reader.read();
    if (night && mirror)
        image = std::move(image).mirrored(false, true);
    if (indexed) {
        if (night) {
            QVector<QRgb> colours = image.colorTable();
            for (QRgb &colour : colours)
                colour = qRgba(255 - qRed(colour), 255 - qGreen(colour), 255 - qBlue(colour), qAlpha(colour));
            image.setColorTable(colours);
        }
        return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    }
    // Inverted without premultiplication, so translucent pixels keep their
    // alpha and get the inverse of their own colour.
    image = std::move(image).convertToFormat(QImage::Format_ARGB32);
    image.invertPixels(QImage::InvertRgb);
    return QPixmap::fromImage(std::move(image));
}

QWidget *ThemeApplier::Widget(const char *objectName)
{
    if (m_widgets.isEmpty()) {
        const QList<QWidget *> all = m_window->findChildren<QWidget *>();
        for (QWidget *widget : all) {
            if (!widget->objectName().isEmpty())
                m_widgets.insert(widget->objectName(), widget);
        }
    }
    return m_widgets.value(QLatin1String(objectName));
}

// A rule the sheet ends with already is not added again: it would change
// nothing but restyle everything under the widget (the device pages, the
// 256 list rows).
void ThemeApplier::AppendStyleSheet(QWidget *widget, const QString &rule)
{
    if (!widget->styleSheet().endsWith(rule))
        widget->setStyleSheet(widget->styleSheet() + rule);
}
