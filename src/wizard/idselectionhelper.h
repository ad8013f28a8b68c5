#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "privateiddata.h"
#include "privateidmanager.h"

class IdSelectionHelperCallback;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// Fills a System ID combo box from the loaded private IDs (administrator IDs
// shown apart on a label), preselects an ID and loads a new ID file. It has
// no window of its own: the owner lends it a combo box, a label and a button
// and answers its questions through the callback.
//
// Combo items: one per selectable ID (with "  <marker> IDn" when there are
// exactly three), then always "999  <marker> Public ID" last. The chosen ID
// of a current index is IdAt(index).
class IdSelectionHelper : public QObject
{
    Q_OBJECT

public:
    // The largest ID file read; anything longer is a file that could not be
    // decoded (an ID file holds a few dozen bytes).
    static constexpr qint64 MaxIdFileBytes = 64 * 1024;

    explicit IdSelectionHelper(QObject *parent = nullptr);

    void SetCallback(IdSelectionHelperCallback *callback);
    void SetWidgets(QComboBox *combo, QLabel *adminLabel, QPushButton *loadButton);
    void SetMarkerText(const QString &marker);
    void SetDialogParent(QWidget *parent);
    // The loaded IDs with the file text they came from, and the folder where
    // the file dialog opens (empty: the demo ID file's path).
    void SetState(const PrivateIdData &data, const QString &idFileFolder);

    // Rebuilds the lists and the combo; selects preselect when it is given.
    void PopulateIdCombo(const QString &preselect);
    // Selects the item of id ("999": the public item). False, leaving the
    // selection alone, when no selectable item has it.
    bool SelectIdByPrefix(const QString &id);
    // The IDs with their file text, and the file folder, for the owner to
    // store back.
    void GetSelection(PrivateIdData &data, QString &idFileFolder) const;
    // Asks for an ID file and loads it; true when the IDs changed. A file
    // that does not decode changes nothing but the folder.
    bool LoadIdFile();

    // The ID an index of the combo stands for: "999" for the public item,
    // "" for no item.
    QString IdAt(int index) const;
    QString CurrentId() const;
    int SelectableIdCount() const { return selectableIds.size(); }
    QStringList Ids() const { return data.ids; }

private:
    // Reads a chosen file into text; false when it cannot be read or is too
    // large to be an ID file.
    static bool ReadIdFile(const QString &path, QString &text, bool &tooLarge);

    PrivateIdManager privateIdManager;
    IdSelectionHelperCallback *callback = nullptr;
    PrivateIdData data;
    QString idFileFolder;
    QStringList selectableIds;
    QStringList adminIds;
    QPointer<QComboBox> combo;
    QPointer<QLabel> adminLabel;
    QPointer<QPushButton> loadButton;
    QString markerText;
    QPointer<QWidget> dialogParent;
};
