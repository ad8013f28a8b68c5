/*
 * Splits loaded System IDs into administrator IDs and selectable IDs, and counts positions only
 * among the selectable ones.
 */
#include "selectableids.h"

bool IsAdminId(const QString &id)
{
    // The comparison is exact and case-sensitive; the decoder produces uppercase text.
    return id == QLatin1String("0000") || id == QLatin1String("FFFF");
}

QStringList SelectableIds(const QStringList &ids)
{
    QStringList selectable;
    for (const QString &id : ids) {
        if (!IsAdminId(id))
            selectable.append(id);
    }
    return selectable;
}

QStringList AdminIds(const QStringList &ids)
{
    QStringList admin;
    for (const QString &id : ids) {
        if (IsAdminId(id))
            admin.append(id);
    }
    return admin;
}

int SelectableIdIndex(const QString &id, const QStringList &ids)
{
    if (id.isEmpty() || IsAdminId(id))
        return -1;
    // For example, with ids {"0000","12AB","FFFF","34CD"}, "34CD" is at index 1. A duplicate ID
    // gets its first position.
    return SelectableIds(ids).indexOf(id);
}

int StandardMaskIndex(const QString &id, const QStringList &ids)
{
    const int index = SelectableIdIndex(id, ids);
    // A fourth selectable ID (index 3) still gets mask 2.
    return index < 0 ? -1 : qMin(index, 2);
}
