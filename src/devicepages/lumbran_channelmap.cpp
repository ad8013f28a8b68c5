// The DMX channel map beside the device picture, its marquee, and the
// labels of the picture's output terminals.

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>

#include "devicepagehost.h"
#include "lumbran.h"
#include "tarnwickform.h"

namespace {

// Style for both labels of a map entry flagged as a clash: red text, and a paler red while the
// label is disabled.
const QString ClashStyle = QStringLiteral("QLabel{color:red;} QLabel:disabled{color:rgb(255,128,128);}");

} // namespace

// Builds the channel map from the personality's slot layout and each row's shown start address and
// curve, fills the label pairs, and returns the number of entries built. UpdateTerminalsAndMarquee
// uses that count to decide whether the list needs to scroll.
int LumbraN::UpdateChannelMap()
{
    Ui_TarnwickClass &ui = Form();
    // Cleared first so that a personality without a slot layout leaves no old terminal texts for
    // LayoutTerminalLabels to show.
    for (QString &text : terminalTexts)
        text.clear();
    // With no slot layout the map is built empty and both widgets are hidden. Returning 0 means
    // the marquee never starts.
    if (personality.slotLayout.isEmpty()) {
        ui.faderBoardImageLabel->setVisible(false);
        ui.chanAssignDisplayWidget->setVisible(false);
        channelMap.Build({}, {}, false);
        return 0;
    }
    ui.faderBoardImageLabel->setVisible(true);
    ui.chanAssignDisplayWidget->setVisible(true);

    QVector<DimmerChannelMap::Row> rows;
    for (int i = 0; i < RowCount; ++i) {
        const SubDeviceRow &row = settings.rows.at(i);
        const SubDeviceDescriptor *descriptor = DescriptorOfRow(i);
        DimmerChannelMap::Row mapRow;
        mapRow.shownStart = row.startSpin->value();
        mapRow.curveText = row.curveCombo->currentText();
        // A row with no descriptor, or with a disabled one, is marked plain.
        mapRow.plain = !descriptor || !descriptor->enabled;
        mapRow.pairLabel = descriptor ? descriptor->label : QString();
        rows.append(mapRow);
    }
    channelMap.Build(personality.slotLayout, rows, m_host->SortByAddresses());
    terminalTexts = channelMap.TerminalTexts();

    QWidget *list = ui.chanAssignmentListWidget;
    // The list keeps its y, which the marquee owns, and takes its x from the largest address in
    // the map.
    list->move(DimmerChannelMap::ListX(channelMap.LargestAddress()), list->y());

    const QVector<DimmerChannelMap::Entry> &entries = channelMap.Entries();
    // Only ChannelMapRows label pairs exist, so entries past them get no labels. Pairs past the
    // last entry are blanked so that a shorter map keeps no old text.
    for (int i = 0; i < ChannelMapRows; ++i) {
        if (i < entries.size()) {
            const DimmerChannelMap::Entry &entry = entries.at(i);
            const QString style = entry.clash ? ClashStyle : QString();
            chanAssignLabels[i]->setStyleSheet(style);
            paramAssignLabels[i]->setStyleSheet(style);
            // Addresses are held zero-based and shown one-based: address 0 shows as "1".
            chanAssignLabels[i]->setText(QStringLiteral("%1").arg(entry.address + 1));
            paramAssignLabels[i]->setText(QStringLiteral("= ") + entry.text);
        } else {
            chanAssignLabels[i]->setText(QString());
            paramAssignLabels[i]->setText(QString());
        }
    }
    return entries.size();
}

void LumbraN::UpdateTerminalsAndMarquee()
{
    Ui_TarnwickClass &ui = Form();
    StopScrollTimer();
    QWidget *list = ui.chanAssignmentListWidget;
    // The list goes back to the top before the rebuild, so a new scroll always starts from y = 0.
    list->move(list->x(), 0);

    const int entries = UpdateChannelMap();
    const int rowHeight = ui.chanAssignWidget0->height();
    const int displayHeight = ui.chanAssignDisplayWidget->height();
    // rowHeight > 0 guards the division. Example: rows 20 high in a display 100 high fit 5
    // entries. With 8 entries, overflow = 8*20 - 100 = 60, so the list scrolls between y = 0 and y
    // = -60.
    if (rowHeight > 0 && entries > displayHeight / rowHeight) {
        // At y = 0 with marqueeUp false, the first ticks find nothing to move, so they count down
        // the pause and then turn the list upward.
        marqueeUp = false;
        overflow = entries * rowHeight - displayHeight;
        pauseCount = MarqueePause;
        scrollTimer->start(MarqueeMs);
    }
    LayoutTerminalLabels();
}

void LumbraN::LayoutTerminalLabels()
{
    Ui_TarnwickClass &ui = Form();
    const QStringList &labels = personality.terminalLabels;
    const int m = qMin(int(labels.size()), int(OutputCount));
    ui.deviceTerminalListWidget->setVisible(m != 0);
    if (m == 0)
        return;
    const int height = ui.deviceTerminalImageLabel->height();
    const int labelHeight = terminalLabels[0]->height();
    // Each label is centred in its 1/m share of the height. Example: height 200, 4 labels 20 high
    // give top = (200 - 80) / 8 = 15, and y = 15, 65, 115, 165.
    const int top = (height - m * labelHeight) / (2 * m);
    for (int i = 0; i < OutputCount; ++i) {
        const bool shown = i < m;
        terminalLabels[i]->setVisible(shown);
        outputLabels[i]->setVisible(shown);
        if (!shown)
            continue;
        const int y = top + i * height / m;
        terminalLabels[i]->move(terminalLabels[i]->x(), y);
        outputLabels[i]->move(outputLabels[i]->x(), y);
        // value(i) yields an empty string past the end of terminalTexts, so a missing or empty map
        // text falls back to the personality's own terminal label.
        outputLabels[i]->setText(terminalTexts.value(i).isEmpty() ? labels.at(i) : terminalTexts.at(i));
    }
}

// Each tick moves the list one pixel toward the current end, -overflow going up and 0 going down.
// At either end it waits MarqueePause ticks and then reverses.
void LumbraN::OnScrollTimer()
{
    QWidget *list = Form().chanAssignmentListWidget;
    const int y = list->y();
    if (marqueeUp && y > -overflow) {
        list->move(list->x(), y - 1);
        return;
    }
    if (!marqueeUp && y < 0) {
        list->move(list->x(), y + 1);
        return;
    }
    if (pauseCount > 0) {
        --pauseCount;
        return;
    }
    marqueeUp = !marqueeUp;
    pauseCount = MarqueePause;
}
