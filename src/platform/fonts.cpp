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
}

void ApplyDialogFont()
{
#ifndef Q_OS_WIN
    QGuiApplication::setFont(QFont(QStringLiteral("Arial"), 8));
#endif
}
