#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

void RegisterFontSubstitutions()
{
    const QString arial = QStringLiteral("Arial");
    if (!QFontDatabase().families().contains(arial, Qt::CaseInsensitive))
        QFont::insertSubstitution(arial, QStringLiteral("Liberation Sans"));
}

void ApplyDialogFont()
{
#ifndef Q_OS_WIN
    QGuiApplication::setFont(QFont(QStringLiteral("Arial"), 8));
#endif
}
