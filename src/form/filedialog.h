#pragma once

#include <QString>

class QWidget;

// Qt's own file dialog, which looks and behaves the same on every platform.
// Empty when the user cancels.
QString AskForOpenFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
// A name typed without an extension gets `suffix` before the dialog asks
// about replacing a file: the open dialogs list only files that carry it.
QString AskForSaveFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                       const QString &suffix);
