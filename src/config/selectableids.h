#pragma once

#include <QString>
#include <QStringList>

// The loaded System IDs of a private-ID file hold the administrator IDs
// "0000" and "FFFF" beside the private ones. Only the others can be chosen
// for a network, and an ID's standard mask (ID0, ID1, ID2) follows its
// position among those selectable IDs. Every place that shows "IDn" or picks
// a standard mask for a loaded ID counts the same way through these.

bool IsAdminId(const QString &id);

// The loaded IDs other than the administrator IDs, in file order.
QStringList SelectableIds(const QStringList &ids);
// The administrator IDs among the loaded IDs, in file order.
QStringList AdminIds(const QStringList &ids);

// Position of id among the selectable IDs of ids; -1 when it is not one of
// them (the public ID "999", an administrator ID, an empty or unknown text).
int SelectableIdIndex(const QString &id, const QStringList &ids);

// The standard mask of id: 0, 1 or 2 for the first, second and any later
// selectable ID; -1 when the ID has none (the public mask applies).
int StandardMaskIndex(const QString &id, const QStringList &ids);
