#include "fonts.h"

#include <QFont>
#include <QFontDatabase>

void RegisterFontSubstitutions()
{
    const QString arial = QStringLiteral("Arial");
    if (!QFontDatabase().families().contains(arial, Qt::CaseInsensitive))
        QFont::insertSubstitution(arial, QStringLiteral("Liberation Sans"));
}
