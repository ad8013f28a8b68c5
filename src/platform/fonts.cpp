#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

void SubstituteWhereMissing(const QStringList &families, const QString &family,
                            const QString &substitute)
{
    if (!families.contains(family, Qt::CaseInsensitive))
        QFont::insertSubstitution(family, substitute);
}

} // namespace

void RegisterFontSubstitutions()
{
    const QStringList families = QFontDatabase().families();
    SubstituteWhereMissing(families, QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    SubstituteWhereMissing(families, QStringLiteral("Consolas"), QStringLiteral("Inconsolata"));
    // Qt tries a family's substitutes, in order, for characters the family
    // lacks before it asks the system; after the layout's own faces these
    // give the form's arrows (U+21D0, U+279C, U+2B05) their glyphs.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"));
}

void ApplyDialogFont()
{
#ifndef Q_OS_WIN
    QGuiApplication::setFont(QFont(QStringLiteral("Arial"), 8));
#endif
}
