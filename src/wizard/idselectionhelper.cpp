/*
 * Holds the loaded private IDs and their file folder, shows them in a borrowed combo box and
 * administrator label, and can replace them from a chosen ID file. The setters come first;
 * PopulateIdCombo then rebuilds selectableIds and adminIds from data.ids and refills the combo
 * from them, and IdAt maps a combo index back through that same list. LoadIdFile confirms through
 * the callback, then reads and decodes the file into a copy and repopulates only on success.
 * Widgets are held by QPointer, so a deleted widget is skipped.
 */
#include "idselectionhelper.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "appdata.h"
#include "filedialog.h"
#include "idselectionhelpercallback.h"
#include "selectableids.h"

namespace {
// Always the combo's last item; SelectIdByPrefix matches it exactly rather than by its captioned
// text.
const QString PublicId = QStringLiteral("999");
} // namespace

IdSelectionHelper::IdSelectionHelper(QObject *parent)
    : QObject(parent)
    , privateIdManager(this)
{
}

void IdSelectionHelper::SetCallback(IdSelectionHelperCallback *newCallback)
{
    callback = newCallback;
}

void IdSelectionHelper::SetWidgets(QComboBox *newCombo, QLabel *newAdminLabel, QPushButton *newLoadButton)
{
    combo = newCombo;
    adminLabel = newAdminLabel;
    loadButton = newLoadButton;
}

void IdSelectionHelper::SetMarkerText(const QString &marker)
{
    markerText = marker;
}

void IdSelectionHelper::SetDialogParent(QWidget *parent)
{
    dialogParent = parent;
}

void IdSelectionHelper::SetState(const PrivateIdData &newData, const QString &folder)
{
    data = newData;
    idFileFolder = folder;
}

void IdSelectionHelper::PopulateIdCombo(const QString &preselect)
{
    selectableIds = SelectableIds(data.ids);
    adminIds = AdminIds(data.ids);

    if (combo) {
        combo->clear();
        // Captions appear only with exactly three IDs: for A, B and C the items read "A  <marker>
        // ID0" up to "C  <marker> ID2", while two or four IDs are shown bare.
        const bool captioned = selectableIds.size() == 3;
        for (int i = 0; i < selectableIds.size(); ++i) {
            QString text = selectableIds[i];
            if (captioned)
                text += QStringLiteral("  ") + markerText + QStringLiteral(" ID%1").arg(i);
            combo->addItem(QIcon(), text);
        }
        combo->addItem(QIcon(), PublicId + QStringLiteral("  ") + markerText + QStringLiteral(" Public ID"));
    }
    if (loadButton)
        loadButton->setText(QStringLiteral("Load ID File"));

    if (!preselect.isEmpty())
        SelectIdByPrefix(preselect);

    if (adminLabel) {
        if (adminIds.isEmpty()) {
            adminLabel->hide();
        } else {
            adminLabel->setText(QStringLiteral("Admin IDs:   ") + adminIds.join(QStringLiteral(", ")));
            adminLabel->show();
        }
    }
}

bool IdSelectionHelper::SelectIdByPrefix(const QString &id)
{
    if (!combo || combo->count() == 0)
        return false;
    if (id == PublicId) {
        combo->setCurrentIndex(combo->count() - 1);
        return true;
    }
    // Stops before the last item, the public one, and compares only the first four characters of
    // each item's text, which holds the ID followed by any caption.
    for (int i = 0; i < combo->count() - 1; ++i) {
        if (combo->itemText(i).left(4) == id) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void IdSelectionHelper::GetSelection(PrivateIdData &out, QString &folder) const
{
    out = data;
    folder = idFileFolder;
}

QString IdSelectionHelper::IdAt(int index) const
{
    // An index equal to the list size is the public item; with three IDs, index 3 gives "999" and
    // index 4 gives an empty string.
    if (index < 0 || index > selectableIds.size())
        return QString();
    return index == selectableIds.size() ? PublicId : selectableIds[index];
}

QString IdSelectionHelper::CurrentId() const
{
    return combo ? IdAt(combo->currentIndex()) : QString();
}

bool IdSelectionHelper::LoadIdFile()
{
    // Only replacing IDs that are already loaded needs a Yes, and a missing callback counts as No.
    if (!data.ids.isEmpty()) {
        if (!callback
            || !callback
                    ->ShowMessage(QStringLiteral("Are you sure you want to load a different set of private IDs?"),
                                  QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
                    .Is(QMessageBox::Yes))
            return false;
    }

    // With no folder yet, the dialog opens at the demo ID file; the folder of the chosen file is
    // kept afterwards, even when that file then fails.
    if (idFileFolder.isEmpty())
        idFileFolder = AppData::LocalDataFolder() + QStringLiteral("Demo_2DE0.idq");

    const QString path = AskForOpenFile(dialogParent, tr("Open ID File"), idFileFolder, tr("ID Files (*.idq)"));
    if (path.isEmpty())
        return false;
    idFileFolder = QFileInfo(path).absolutePath();

    QString text;
    bool tooLarge = false;
    // An unreadable file returns with no message, while a file that is too large goes on to the
    // decode-failure message.
    if (!ReadIdFile(path, text, tooLarge) && !tooLarge)
        return false;

    // Decode into a copy: the stored file text must stay the one the current
    // IDs came from, or the next start could not decode it any more.
    PrivateIdData candidate{data.ids, text};
    if (tooLarge || !privateIdManager.DecodeIdFile(candidate)) {
        if (callback)
            callback->ShowMessage(QStringLiteral("The ID File could not be decoded."), QMessageBox::Critical,
                                  QMessageBox::Ok);
        return false;
    }
    data = candidate;
    PopulateIdCombo(QString());
    return true;
}

bool IdSelectionHelper::ReadIdFile(const QString &path, QString &text, bool &tooLarge)
{
    tooLarge = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Reading one byte past the limit tells a file of exactly MaxIdFileBytes from a longer one
    // without reading the whole file.
    const QByteArray bytes = file.read(MaxIdFileBytes + 1);
    if (bytes.size() > MaxIdFileBytes) {
        tooLarge = true;
        return false;
    }
    text = QString::fromUtf8(bytes);
    return true;
}
