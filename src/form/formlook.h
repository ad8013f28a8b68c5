#pragma once

#include <QHash>
#include <QString>

class QWidget;

// The main window's form sets about two hundred style sheets while it is
// built. A window that starts in another look would have to set a hundred of
// them again afterwards, and Qt restyles the whole tree under each widget
// whose sheet changes once it has been shown. A FormLook in scope while
// setupUi() runs has the form built in that look instead: a widget named in
// its replacements gets the replacement in place of the form's own sheet.
class FormLook
{
public:
    // Replacement sheets by object name. Only one look is in scope at a time.
    explicit FormLook(QHash<QString, QString> replacements);
    ~FormLook();
    FormLook(const FormLook &) = delete;
    FormLook &operator=(const FormLook &) = delete;

    // The form's own sheet of each widget whose sheet was replaced.
    const QHash<QString, QString> &FormSheets() const { return m_formSheets; }

private:
    friend void SetFormStyleSheet(QWidget *widget, const QString &formSheet);

    QHash<QString, QString> m_replacements;
    QHash<QString, QString> m_formSheets;
};

// What the generated form calls for each sheet it sets.
void SetFormStyleSheet(QWidget *widget, const QString &formSheet);
