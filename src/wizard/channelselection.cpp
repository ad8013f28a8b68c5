/*
 * Runs the channel mask dialog. The constructor lays out either an 8-octet or a 13-octet strip,
 * fills the standard mask combo from the radio settings, and connects every control. Three radio
 * buttons pick the mode: a standard mask, hex typed by hand, or building the mask bit by bit.
 * After each change UpdateSelectionCount recounts the channels and turns OK on or off. In build
 * mode currentOctet picks which octet of editedMask is edited in place. Even octets use stack page
 * 0 and odd octets use page 1. Stepping slides between the pages, and the animator's finish
 * callback marks the octet and turns the arrows back on.
 */
#include "channelselection.h"

#include <QMouseEvent>

#include "paintwidget.h"
#include "radiosettings.h"
#include "stylebuilder.h"
#include "ui_channelselection.h"
#include "wizardhost.h"

namespace {
// Slide length handed to the animator at construction.
constexpr int SlideMs = 750;
// The 13-octet mask size that selects the wide layout: 12 full octets plus 5 bits of octet 12 give
// 101 channels.
constexpr int Octets101 = 13;
// Pixel width of one hex label cell, which SelectOctetAt uses to turn a click's x into an octet.
constexpr int CellWidth = 25;

// Channel 19 of the 64-channel network (bit 3 of octet 2).
constexpr int WarningOctet = 2;
constexpr int WarningBit = 3;

// Icons for combo rows 0-2, one for each ID mask.
const char *const IdIcons[3] = {":/Tarnwick/Resources/ID0.png", ":/Tarnwick/Resources/ID1.png",
                                ":/Tarnwick/Resources/ID2.png"};

// Works on its own copy of the sheet and returns it with the theme applied.
QString Themed(const StyleBuilder &styles, QString sheet)
{
    styles.ApplyThemeMode(sheet, StyleBuilder::FollowTheme);
    return sheet;
}
} // namespace

ChannelSelection::ChannelSelection(ChannelMask mask, const RadioSettings *settings, WizardHost *wizardHost)
    : QDialog(wizardHost->DialogParent())
    , host(wizardHost)
    , ui(std::make_unique<Ui::ChannelSelection>())
    , editedMask(std::move(mask))
    , radioSettings(settings)
    , animator(SlideMs, this)
{
    ui->setupUi(this);
    // Locks the dialog at the form's designed size; the 13-octet branch below then widens only the
    // width.
    setFixedSize(size());
    // The stacked widget shows (and so polishes) the even octets' page as
    // the form adds it, before the form gives the stack its sheet. A sheet
    // set on a widget not yet polished itself does not reach children that
    // are: those buttons would keep the rules of the window's sheet (no
    // checked look) whatever the stack's or the theme's sheet says. With
    // the whole form polished first, every sheet set below restyles all of
    // it.
    ensurePolished();
    ApplyStyleSheets();

    // Standard mode is checked first, so EnablePerRadio enables only the combo.
    ui->standardMaskRadioButton->setChecked(true);
    EnablePerRadio();

    // A dongle type outside the types list leaves extraMaskCount at 0, so the combo holds only the
    // three ID rows and the public row.
    const int type = radioSettings->currentDongleType;
    if (type >= 0 && type < radioSettings->types.size())
        extraMaskCount = radioSettings->types.at(type).auxMasks.size();

    FillStandardMasks();
    // The combo has to be filled before the lookup. A result of -1 leaves no current row, so
    // UpdateSelectionCount counts 0 and OK stays off.
    ui->standardMaskComboBox->setCurrentIndex(FindStandardMaskIndex());

    ui->manualMaskLineEdit->setInputMask(editedMask.inputMask);
    ui->manualMaskLineEdit->setText(editedMask.ToString(false));

    // Editing starts at octet 0, so only the raise arrow can step.
    currentOctet = 0;
    ui->raiseFreqButton->setEnabled(true);
    ui->lowerFreqButton->setEnabled(false);
    UpdateSelectionCount();

    const QList<QPushButton *> even = {ui->evenButton0, ui->evenButton1, ui->evenButton2, ui->evenButton3,
                                       ui->evenButton4, ui->evenButton5, ui->evenButton6, ui->evenButton7};
    const QList<QPushButton *> odd = {ui->oddButton0, ui->oddButton1, ui->oddButton2, ui->oddButton3,
                                      ui->oddButton4, ui->oddButton5, ui->oddButton6, ui->oddButton7};
    // Button k stands for bit k of the octet; for example button 3 has weight 8.
    for (int k = 0; k < 8; ++k) {
        evenButtons.append({even.at(k), quint8(1u << k)});
        oddButtons.append({odd.at(k), quint8(1u << k)});
    }
    octetLabels = {ui->hexLabel00, ui->hexLabel01, ui->hexLabel02, ui->hexLabel03,
                   ui->hexLabel04, ui->hexLabel05, ui->hexLabel06, ui->hexLabel07};

    // Only the size of the mask passed in decides the layout; any size other
    // than 13 octets gets the 8-octet strip.
    int stripOrigin = 64;
    if (editedMask.octets.size() == Octets101) {
        setFixedWidth(473);
        ui->stylableWidget->resize(473, ui->stylableWidget->height());
        ui->standardMaskComboBox->resize(278, ui->standardMaskComboBox->height());
        ui->manualMaskLineEdit->resize(220, ui->manualMaskLineEdit->height());
        octetLabels += {ui->hexLabel08, ui->hexLabel09, ui->hexLabel10, ui->hexLabel11, ui->hexLabel12};
        stripOrigin = 1;
    } else {
        ui->octetNumberingKovaWidget->hide();
        ui->hexLabelKovaWidget->hide();
        ui->octetLabelWidget->move(65, ui->octetLabelWidget->y());
        ui->hexLabelWidget->move(110, ui->hexLabelWidget->y());
        ui->octetNumberingWidget->move(110, ui->octetNumberingWidget->y());
    }

    ui->instructionsLabel->setText(QStringLiteral("Select %1 frequencies from the available %2 frequencies.")
                                       .arg(editedMask.requiredCount)
                                       .arg(editedMask.availableCount));
    for (int i = 0; i < octetLabels.size(); ++i)
        octetLabels.at(i)->setText(editedMask.OctetHex(i));

    // Created only after octetLabels is complete, because it takes the last octet index (7 or 12).
    paintWidget = new PaintWidget(stripOrigin, octetLabels.size() - 1, this);
    paintWidget->setObjectName(QStringLiteral("octetMarkerWidget"));
    paintWidget->MoveOctetMarker(0);
    paintWidget->setGeometry(80, 218, 328, 44);
    paintWidget->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));

    // One list of button texts for each octet; RefreshFreqButtons reads the current octet's list.
    freqLabels = editedMask.labels;
    RefreshFreqButtons();

    animator.Init(ui->stackedWidget);
    // Shows page 0 at once, with no slide, because currentOctet is 0.
    animator.JumpTo(currentOctet % 2);

    connect(ui->standardMaskComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &ChannelSelection::OnStandardMaskComboSelection);
    connect(ui->manualMaskLineEdit, &QLineEdit::textEdited, this, &ChannelSelection::OnManualMaskEdited);
    connect(ui->standardMaskRadioButton, &QRadioButton::clicked, this,
            &ChannelSelection::OnStandardMaskRadioButtonClicked);
    connect(ui->manualMaskRadioButton, &QRadioButton::clicked, this,
            &ChannelSelection::OnManualMaskRadioButtonClicked);
    connect(ui->buildMaskRadioButton, &QRadioButton::clicked, this,
            &ChannelSelection::OnBuildMaskRadioButtonClicked);
    connect(ui->okButton, &QPushButton::clicked, this, &ChannelSelection::OnOkButtonClicked);
    connect(ui->raiseFreqButton, &QPushButton::clicked, this, &ChannelSelection::OnRaiseFreqClicked);
    connect(ui->lowerFreqButton, &QPushButton::clicked, this, &ChannelSelection::OnLowerFreqClicked);
    // All 16 buttons share one slot, which reads only the buttons on the current page.
    for (const QVector<FreqButton> *page : {&evenButtons, &oddButtons}) {
        for (const FreqButton &entry : *page)
            connect(entry.button, &QPushButton::clicked, this, &ChannelSelection::OnFreqClicked);
    }
}

ChannelSelection::~ChannelSelection() = default;

void ChannelSelection::ApplyStyleSheets()
{
    const StyleBuilder &styles = host->Styles();
    const int follow = StyleBuilder::FollowTheme;
    const bool night = styles.NightApplies(follow);

    setStyleSheet(styles.GetGradientStyleSheet(QStringLiteral("QDialog"), 238, 250, follow));

    const QString text = styles.GetFontStyleSheet(follow);
    ui->stylableWidget->setStyleSheet(
        QStringLiteral(" QRadioButton {") + text + QStringLiteral("} QLabel {") + text
        + QStringLiteral("} QWidget#buildMaskWidget{background-color: rgba(1, 1, 1, 4);border-radius: 8px;}")
        + styles.GetPushButtonStyleSheet(false, QString(), follow));

    const QString border = styles.GetBorderStyleSheet(QStringLiteral("24"), QStringLiteral("252"), follow);
    ui->standardMaskComboBox->setStyleSheet(
        QStringLiteral("QComboBox{color:black;") + QStringLiteral("font-family:Consolas; font-size:14px;") + border
        + QStringLiteral("} ")
        + (night ? QStringLiteral("QComboBox QAbstractItemView {border: 1px solid rbga(248,248,248,192);color: "
                                  "black;background: rgb(243,243,243);/*selection-background-color: black;*/}")
                 : QString())
        + styles.GetDisabledStyleSheet(QStringLiteral("QComboBox"), follow));
    ui->manualMaskLineEdit->setStyleSheet(
        QStringLiteral("QLineEdit{color:black;") + QStringLiteral("font-family:Consolas; font-size:14px;") + border
        + QStringLiteral("}") + styles.GetDisabledStyleSheet(QStringLiteral("QLineEdit"), follow));

    const QString strip =
        QStringLiteral("QLabel{border: 1px solid black; color:black; background-color:rgb(228, 228, 228); ")
        + QStringLiteral("font-family:Consolas; font-size:15px; font-weight:500;") + QStringLiteral("}")
        + (night ? QStringLiteral("QLabel:disabled{color:rgb(128,128,128); border-color: rgb(192,192,192);}")
                 : QString());
    ui->hexLabelWidget->setStyleSheet(strip);
    ui->hexLabelKovaWidget->setStyleSheet(strip);

    // Runs after every sheet above has been set, so the theme pass covers them.
    styles.ApplyThemeToWidgets(findChildren<QWidget *>(), {}, follow);
}

// Row order is the three ID masks, then extraMaskCount aux masks, then the public mask last.
// StandardMaskAt and FindStandardMaskIndex use the same order; with 2 aux masks, for example, the
// public mask is row 5.
void ChannelSelection::FillStandardMasks()
{
    QComboBox *combo = ui->standardMaskComboBox;
    combo->clear();
    for (int i = 0; i < 3; ++i)
        combo->addItem(host->ThemedIcon(QLatin1String(IdIcons[i]), false),
                       radioSettings->GetIdMask(i).ToString(false));
    for (int k = 0; k < extraMaskCount; ++k)
        combo->addItem(host->ThemedIcon(QStringLiteral(":/Tarnwick/Resources/IDaux.png"), false),
                       radioSettings->GetAuxMask(k).ToString(false));
    combo->addItem(host->ThemedIcon(QStringLiteral(":/Tarnwick/Resources/Pub.png"), false),
                   radioSettings->GetPublicMask().ToString(false));
}

int ChannelSelection::FindStandardMaskIndex() const
{
    // Compares the masks' text forms; the first match wins, so a mask listed twice resolves to its
    // earliest row.
    const QString text = editedMask.ToString(true);
    for (int i = 0; i < 3; ++i) {
        if (radioSettings->GetIdMask(i).ToString(true) == text)
            return i;
    }
    for (int k = 0; k < extraMaskCount; ++k) {
        if (radioSettings->GetAuxMask(k).ToString(true) == text)
            return 3 + k;
    }
    if (radioSettings->GetPublicMask().ToString(true) == text)
        return 3 + extraMaskCount;
    return -1;
}

void ChannelSelection::EnablePerRadio()
{
    ui->standardMaskComboBox->setEnabled(ui->standardMaskRadioButton->isChecked());
    ui->manualMaskLineEdit->setEnabled(ui->manualMaskRadioButton->isChecked());
    ui->buildMaskWidget->setEnabled(ui->buildMaskRadioButton->isChecked());
}

ChannelMask ChannelSelection::StandardMaskAt(int index) const
{
    // Both callers reject a negative index before calling, so anything at 2 or below is an ID row.
    if (index <= 2)
        return radioSettings->GetIdMask(index);
    if (index < 3 + extraMaskCount)
        return radioSettings->GetAuxMask(index - 3);
    return radioSettings->GetPublicMask();
}

// For example, with 8 octets the typed "FF" becomes "FF00000000000000", 16 digits.
ChannelMask ChannelSelection::ManualMask() const
{
    // Digits not typed yet count as 0.
    return ChannelMask(manualText.leftJustified(2 * editedMask.octets.size(), QLatin1Char('0')), false);
}

void ChannelSelection::UpdateSelectionCount()
{
    const int required = editedMask.requiredCount;
    int count = 0;
    bool okay = false;
    if (ui->standardMaskRadioButton->isChecked()) {
        const int index = ui->standardMaskComboBox->currentIndex();
        const bool isPublic = index >= 3 + extraMaskCount;
        if (index >= 0)
            count = StandardMaskAt(index).CountSelected();
        // The public row passes whatever its count. A typed mask also needs every digit entered
        // (16 for 8 octets) as well as the exact count.
        okay = count == required || isPublic;
    } else if (ui->manualMaskRadioButton->isChecked()) {
        count = ManualMask().CountSelected();
        okay = manualText.size() == 2 * editedMask.octets.size() && count == required;
    } else {
        count = editedMask.CountSelected();
        okay = count == required;
    }
    // A mask of no known size has nothing to select; only the public mask
    // may replace it.
    if (required <= 0 && !(ui->standardMaskRadioButton->isChecked()
                           && ui->standardMaskComboBox->currentIndex() >= 3 + extraMaskCount))
        okay = false;

    ui->numCurrentSelectionsLabel->setText(QString::number(count));
    ui->okButton->setEnabled(okay);
}

const QVector<ChannelSelection::FreqButton> &ChannelSelection::CurrentPage() const
{
    // Odd octets use the odd buttons on stack page 1.
    return currentOctet % 2 ? oddButtons : evenButtons;
}

int ChannelSelection::CurrentOctetValue() const
{
    // Gives 0 for an octet past the end of editedMask, for example when the strip has more labels
    // than the mask has octets.
    return editedMask.octets.value(currentOctet, 0);
}

void ChannelSelection::RefreshFreqButtons()
{
    // value() gives empty labels for an octet that has no list.
    const QStringList labels = freqLabels.value(currentOctet);
    const QVector<FreqButton> &page = CurrentPage();
    const int value = CurrentOctetValue();
    for (int k = 0; k < page.size(); ++k) {
        page.at(k).button->setText(labels.value(k));
        page.at(k).button->setChecked((value & page.at(k).weight) != 0);
    }
    // The octet 12 rule and the warning button both concern even octets (12 and 2), so odd pages
    // stop here.
    if (currentOctet % 2)
        return;

    // Every button is enabled again on other octets; only blank-labelled buttons in the last octet
    // stay off.
    if (editedMask.octets.size() == Octets101) {
        // Bits 5-7 of octet 12 are no channels.
        const bool lastOctet = currentOctet == Octets101 - 1;
        for (const FreqButton &entry : page)
            entry.button->setEnabled(!(lastOctet && entry.button->text() == QLatin1String(" ")));
    } else {
        // Applied on every even octet: the style is set on octet 2 and cleared on the others,
        // because the same button serves every even octet.
        QPushButton *warned = page.at(WarningBit).button;
        if (currentOctet == WarningOctet) {
            warned->setToolTip(
                QStringLiteral("Warning: 910.0MHz is disabled by default.\nThis channel has approximately 24dBm "
                               "worse receiver sensitivity than other channels.\nUse of this channel is not "
                               "recommended."));
            warned->setStyleSheet(QStringLiteral(
                "QPushButton { border-color: rgba( 255,0,0,32); color: rgba(255, 32, 32, 128); background-color: "
                "rgba(255, 232, 232, 208); } QPushButton:checked { border-color: rgba( 255,16,16,192); color: "
                "red;}"));
        } else {
            warned->setToolTip(QString());
            warned->setStyleSheet(QString());
        }
    }
}

void ChannelSelection::HighlightOctetLabel()
{
    // Only the current octet's label gets the marked sheet; every other label is cleared.
    const QString marked = Themed(host->Styles(),
                                  QStringLiteral("QLabel{ background-color: rgb(255, 255, 255); } "
                                                 "QLabel:disabled{ background-color: rgb(240, 240, 240); }"));
    for (int i = 0; i < octetLabels.size(); ++i)
        octetLabels.at(i)->setStyleSheet(i == currentOctet ? marked : QString());
}

void ChannelSelection::EnableOctetSteps()
{
    // For example, with 8 labels raise stays on up to octet 6 and turns off at octet 7.
    ui->raiseFreqButton->setEnabled(currentOctet < octetLabels.size() - 1);
    ui->lowerFreqButton->setEnabled(currentOctet > 0);
}

// Called by the animator when a slide or jump ends; this is the only place the arrows are turned
// back on after a step.
void ChannelSelection::OnWizardAnimationFinished()
{
    HighlightOctetLabel();
    paintWidget->MoveOctetMarker(currentOctet);
    EnableOctetSteps();
}

void ChannelSelection::OnStandardMaskComboSelection()
{
    UpdateSelectionCount();
}

void ChannelSelection::OnManualMaskEdited(const QString &text)
{
    manualText = text;
    UpdateSelectionCount();
}

void ChannelSelection::OnStandardMaskRadioButtonClicked()
{
    EnablePerRadio();
    UpdateSelectionCount();
}

void ChannelSelection::OnManualMaskRadioButtonClicked()
{
    EnablePerRadio();
    manualText = ui->manualMaskLineEdit->text();
    UpdateSelectionCount();
    ui->manualMaskLineEdit->selectAll();
    ui->manualMaskLineEdit->setFocus();
}

void ChannelSelection::OnBuildMaskRadioButtonClicked()
{
    EnablePerRadio();
    UpdateSelectionCount();
}

// Build mode leaves editedMask as it is, since OnFreqClicked already wrote it. The manual text
// needs no padding because OK is on only when every digit is typed.
void ChannelSelection::OnOkButtonClicked()
{
    if (ui->standardMaskRadioButton->isChecked()) {
        const int index = ui->standardMaskComboBox->currentIndex();
        if (index < 0)
            return;
        editedMask = StandardMaskAt(index);
    } else if (ui->manualMaskRadioButton->isChecked()) {
        editedMask = ChannelMask(manualText, false);
    }
    accept();
}

void ChannelSelection::StepOctet(int step, bool towardsLeft)
{
    currentOctet += step;
    // Both arrows stay off until OnWizardAnimationFinished, so no second step can start mid-slide.
    ui->raiseFreqButton->setEnabled(false);
    ui->lowerFreqButton->setEnabled(false);
    // The target page is filled with the new octet's bits before it slides in.
    RefreshFreqButtons();

    const int page = currentOctet % 2;
    QStackedWidget *stack = ui->stackedWidget;
    // A step of one always changes parity, so this branch normally slides.
    if (page < stack->count() && page != stack->currentIndex()) {
        animator.SetTargetPage(page);
        animator.SlideTo(page, stack->currentIndex(), towardsLeft);
    } else {
        // Already on the right page: finish at once rather than leave both
        // arrows disabled.
        animator.JumpTo(page);
    }
}

void ChannelSelection::OnRaiseFreqClicked()
{
    StepOctet(+1, false);
}

void ChannelSelection::OnLowerFreqClicked()
{
    StepOctet(-1, true);
}

void ChannelSelection::OnFreqClicked()
{
    // Adds up the weights of the checked buttons; for example, buttons 0 and 3 give 9, which shows
    // as "09".
    int value = 0;
    for (const FreqButton &entry : CurrentPage()) {
        if (entry.button->isChecked())
            value += entry.weight;
    }
    // Guards an octet that the labels have but the mask lacks; the label still updates.
    if (currentOctet >= 0 && currentOctet < editedMask.octets.size())
        editedMask.octets[currentOctet] = quint8(value);
    if (currentOctet >= 0 && currentOctet < octetLabels.size())
        octetLabels.at(currentOctet)->setText(QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper());
    UpdateSelectionCount();
}

void ChannelSelection::mousePressEvent(QMouseEvent *event)
{
    // A click while the pages slide would switch the page under the slide,
    // which then ends on the page of the octet it started for.
    if (event->button() != Qt::LeftButton || !ui->buildMaskRadioButton->isChecked() || animator.IsSliding()) {
        QDialog::mousePressEvent(event);
        return;
    }
    // The strips sit inside the build panel, so the click point is mapped into that panel's
    // coordinates. The main strip holds octets 0-7; the second strip holds octets 8-12.
    const QPoint inPanel = ui->buildMaskWidget->mapFrom(this, event->pos());
    if (ui->hexLabelWidget->geometry().contains(inPanel))
        SelectOctetAt(ui->hexLabelWidget, event->x(), 8, 0);
    else if (ui->hexLabelKovaWidget->isVisibleTo(this) && ui->hexLabelKovaWidget->geometry().contains(inPanel))
        SelectOctetAt(ui->hexLabelKovaWidget, event->x(), 5, 8);
    else
        QDialog::mousePressEvent(event);
}

void ChannelSelection::SelectOctetAt(QWidget *strip, int x, int labelCount, int firstOctet)
{
    // The strip's left edge in dialog coordinates, matching event->x(). The last pixel of the
    // strip is excluded.
    const int left = ui->buildMaskWidget->mapTo(this, QPoint(0, 0)).x() + strip->x();
    if (x < left || x >= left + strip->width() - 1)
        return;
    // Cells count from the right. For example, on the main strip x-left = 30 is cell 1, giving
    // octet 0+8-1-1 = 6. On the second strip, cell 0 gives octet 8+5-1-0 = 12.
    const int octet = firstOctet + labelCount - 1 - (x - left) / CellWidth;
    if (octet >= octetLabels.size())
        return;
    currentOctet = octet;
    RefreshFreqButtons();
    // At once, with the pages put back in place after earlier slides; the
    // animator's callback marks the octet and enables the arrows.
    animator.JumpTo(currentOctet % 2);
}
