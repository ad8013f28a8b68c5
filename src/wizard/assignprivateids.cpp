/*
 * Runs a two-page dialog that sets a device's three private IDs and the ID it restarts on. The
 * constructor picks the first page's form from how many IDs are loaded: a combo per slot when
 * there are enough to choose from, or fixed labels otherwise. Next copies the three IDs into
 * slotIds and fills the restart list with them plus the public ID. For mask-using dongle types
 * each restart choice shows its standard channel mask, which the mask editor may replace. Once
 * accepted, the caller reads the IDs, the restart index and the mask through GetResult.
 */
#include "assignprivateids.h"

#include "channelselection.h"
#include "dongletype.h"
#include "radiosettings.h"
#include "selectableids.h"
#include "stylebuilder.h"
#include "ui_assignprivateids.h"
#include "wizardhost.h"

namespace {
constexpr int ChooseFrom = 4;   // loaded IDs from which each slot is chosen
// Position of the public entry in the restart list, after the slot entries 0..2.
constexpr int PublicEntry = 3;
const QString PublicId = QStringLiteral("999");
} // namespace

// Only the pointers are kept, so ids and settings must outlive the dialog.
AssignPrivateIds::AssignPrivateIds(const QStringList *ids, const RadioSettings *settings,
                                   const QStringList &currentIds, WizardHost *wizardHost)
    : QDialog(wizardHost->DialogParent())
    , ui(std::make_unique<Ui::AssignPrivateIds>())
    , host(wizardHost)
    , loadedIds(ids)
    , radio(settings)
{
    ui->setupUi(this);
    // Locks the dialog to the size setupUi gave it, which the geometry moves below rely on.
    setFixedSize(size());
    ApplyStyleSheets();

    const int type = radio->currentDongleType;
    if (UsesMask()) {
        // The dialog starts from the mask stored for the current dongle type.
        rfMask = radio->records.value(type).mask900Mhz;
        ShowMaskText();
        connect(ui->editMaskButton, &QPushButton::clicked, this, &AssignPrivateIds::OnEditMaskButtonClicked);
        // activated fires on a user's choice only, not on setCurrentIndex. This is why
        // OnNextClicked calls OnIdComboSelection itself.
        connect(ui->restartComboBox, QOverload<int>::of(&QComboBox::activated), this,
                &AssignPrivateIds::OnIdComboSelection);
        if (type == DongleDeviceKova || type == DongleDemoKova) {
            // 26 digits need a line of their own below the caption.
            ui->channelMaskLabel->move(ui->channelMaskLabel->x(), 2);
            ui->maskValueLabel->setGeometry(ui->channelMaskLabel->x(), 20, 210, ui->maskValueLabel->height());
            ui->editMaskButton->move(ui->editMaskButton->x(), 14);
        }
    } else {
        ui->maskWidget->hide();
    }

    const QStringList &loaded = *loadedIds;
    const int count = loaded.size();
    // With enough IDs, each slot gets a combo over all loaded IDs. It is preselected with the
    // slot's current ID or, failing that, the ID at the slot's own position.
    if (count >= ChooseFrom) {
        QComboBox *const combos[3] = {ui->id0_ComboBox, ui->id1_ComboBox, ui->id2_ComboBox};
        for (int slot = 0; slot < 3; ++slot)
            FillIdCombo(loaded, combos[slot], currentIds.value(slot), slot);
        ui->settingStackedWidget->setCurrentIndex(1);
    } else {
        // A lone "FFFF" entry shows the factory-default text, and the labels below then show FFFF
        // in all three slots.
        if (count == 1 && loaded.first() == QLatin1String("FFFF")) {
            ui->preambleLabel->setText(QStringLiteral("This dialog allows you to clear the private IDs for this device "
                                                      "by returning the values to their factory defaults."));
        } else if (count == 0) {
            // Nothing to restore from: the dialog can only be left.
            ui->preambleLabel->setText(QStringLiteral("No private IDs are loaded.  Load your ID file in the setup "
                                                      "wizard to restore the private IDs of this device."));
            ui->nextButton->setEnabled(false);
        } else {
            ui->preambleLabel->setText(
                QStringLiteral("The private IDs for this device are not currently valid.  This dialog allows you to "
                               "restore the values.\n\nIf this device previously contained private IDs which have "
                               "been lost, please report this issue to support at Velkra Wireless."));
        }
        // Fewer IDs than slots: the last one fills the rest.
        ui->id0_Label->setText(loaded.value(0));
        // count - 1 is the last loaded index. With 2 IDs, slot 2 shows the second ID. With none,
        // qMin gives -1 and value returns an empty string.
        ui->id1_Label->setText(loaded.value(qMin(1, count - 1)));
        ui->id2_Label->setText(loaded.value(qMin(2, count - 1)));
        ui->settingStackedWidget->setCurrentIndex(0);
    }

    // The dialog always opens on the first page, whichever form that page shows.
    ui->mainWizardStackedWidget->setCurrentIndex(0);
    host->Styles().ApplyThemeToWidgets(findChildren<QWidget *>(), {}, StyleBuilder::FollowTheme);
    connect(ui->nextButton, &QPushButton::clicked, this, &AssignPrivateIds::OnNextClicked);
    connect(ui->backButton, &QPushButton::clicked, this, &AssignPrivateIds::OnBackClicked);
    connect(ui->restartButton, &QPushButton::clicked, this, &AssignPrivateIds::OnRestartClicked);
}

AssignPrivateIds::~AssignPrivateIds() = default;

void AssignPrivateIds::ApplyStyleSheets()
{
    const StyleBuilder &styles = host->Styles();
    const int follow = StyleBuilder::FollowTheme;
    setStyleSheet(styles.GetGradientStyleSheet(QStringLiteral("QDialog"), 238, 250, follow));
    ui->mainWizardStackedWidget->setStyleSheet(QStringLiteral(" QLabel {") + styles.GetFontStyleSheet(follow)
                                               + QStringLiteral("} ") + styles.GetComboBoxStyleSheet(follow)
                                               + styles.GetPushButtonStyleSheet(false, QString(), follow));
    // Appends to the label's existing sheet instead of replacing it, and sets a monospaced font so
    // the mask digits line up.
    ui->maskValueLabel->setStyleSheet(ui->maskValueLabel->styleSheet()
                                      + QStringLiteral("QLabel{font-family:Consolas;font-size:14px;padding-left: -4px;}"));
}

bool AssignPrivateIds::UsesMask() const
{
    const int type = radio->currentDongleType;
    // Only these four dongle types use the mask. For the rest, the constructor hides maskWidget
    // and GetResult leaves result.mask untouched.
    return type == DongleDevice900 || type == DongleDeviceKova || type == DongleDemo900 || type == DongleDemoKova;
}

void AssignPrivateIds::FillIdCombo(const QStringList &ids, QComboBox *combo, const QString &current, int defaultIndex)
{
    combo->clear();
    combo->addItems(ids);
    // A current ID missing from the list falls back to the slot's position, clamped to the last
    // item. For example, slot 1 selects index 1.
    int index = ids.indexOf(current);
    if (index < 0)
        index = qMin(defaultIndex, ids.size() - 1);
    combo->setCurrentIndex(index);
}

void AssignPrivateIds::SetMask(const ChannelMask &mask)
{
    rfMask = mask;
    ShowMaskText();
}

void AssignPrivateIds::ShowMaskText()
{
    ui->maskValueLabel->setText(rfMask.ToString(false));
}

void AssignPrivateIds::OnNextClicked()
{
    QStringList ids;
    // Page 1 of settingStackedWidget holds the combos and page 0 the fixed labels.
    if (ui->settingStackedWidget->currentIndex() == 1)
        ids = QStringList{ui->id0_ComboBox->currentText(), ui->id1_ComboBox->currentText(),
                          ui->id2_ComboBox->currentText()};
    else
        ids = QStringList{ui->id0_Label->text(), ui->id1_Label->text(), ui->id2_Label->text()};
    // Kept for OnIdComboSelection, which maps a restart-list index back to its slot's ID.
    slotIds = ids;

    const QString arrow = host->IdMarkerText();
    QComboBox *combo = ui->restartComboBox;
    combo->clear();
    for (int slot = 0; slot < 3; ++slot)
        combo->addItem(ids.at(slot) + QLatin1Char(' ') + arrow + QStringLiteral(" ID%1").arg(slot));
    combo->addItem(PublicId + QLatin1Char(' ') + arrow + QStringLiteral(" ID3 Public"));

    // The dongle's own ID first, when the device will have it: a restart
    // onto another ID takes the device off this network.
    const QString dongleId = radio->records.value(radio->currentDongleType).id;
    // A dongle on the public ID starts at entry 3, and one on the ID in slot 1 starts at entry 1.
    // An ID found in no slot gives -1 and falls back to entry 0.
    int start = dongleId == PublicId ? PublicEntry : ids.indexOf(dongleId);
    combo->setCurrentIndex(start < 0 ? 0 : start);
    // Called directly because setCurrentIndex emits no activated signal; this shows the starting
    // entry's mask.
    if (UsesMask())
        OnIdComboSelection();
    ui->mainWizardStackedWidget->setCurrentIndex(1);
}

void AssignPrivateIds::OnBackClicked()
{
    ui->mainWizardStackedWidget->setCurrentIndex(0);
}

void AssignPrivateIds::OnRestartClicked()
{
    accept();
}

void AssignPrivateIds::OnIdComboSelection()
{
    const int index = ui->restartComboBox->currentIndex();
    // An index below zero means the list is empty. Both it and the public entry map to the public
    // ID.
    const QString id = index < 0 || index == PublicEntry ? PublicId : slotIds.value(index);
    // The public mask is fixed; a private ID's mask may be edited.
    ui->editMaskButton->setEnabled(id != PublicId && id != QLatin1String("FFFF"));
    // Each new choice replaces the mask, dropping any edit made for the previous choice.
    SetMask(StandardMaskOf(id, index < 0 ? PublicEntry : index, *loadedIds, *radio));
}

ChannelMask AssignPrivateIds::StandardMaskOf(const QString &id, int slot, const QStringList &loadedIds,
                                             const RadioSettings &radio)
{
    // Slot 3 and above, the public ID and "FFFF" all get the public mask.
    if (slot >= PublicEntry || id == PublicId || id == QLatin1String("FFFF"))
        return radio.GetPublicMask();
    const int index = StandardMaskIndex(id, loadedIds);
    // A non-negative StandardMaskIndex result picks the mask; otherwise the slot number does.
    return radio.GetIdMask(index >= 0 ? index : slot);
}

void AssignPrivateIds::OnEditMaskButtonClicked()
{
    // The editor starts from the current mask, and on cancel rfMask stays as it was.
    ChannelSelection editor(rfMask, radio, host);
    if (editor.exec() == QDialog::Accepted)
        SetMask(editor.GetMask());
}

QStringList AssignPrivateIds::GetResult(Result &result) const
{
    // currentIndex is -1 while the restart list is empty.
    result.restartIdIndex = ui->restartComboBox->currentIndex();
    // When the dongle type uses no mask, result.mask keeps whatever the caller put there.
    if (UsesMask())
        result.mask = rfMask;
    // Reads the same widgets OnNextClicked read, page by page.
    if (ui->settingStackedWidget->currentIndex() == 1)
        return {ui->id0_ComboBox->currentText(), ui->id1_ComboBox->currentText(), ui->id2_ComboBox->currentText()};
    return {ui->id0_Label->text(), ui->id1_Label->text(), ui->id2_Label->text()};
}
