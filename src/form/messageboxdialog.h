#pragma once

#include <QMessageBox>

class QCheckBox;
class StyleBuilder;

// The system's message box: a fixed title, no close button (it ends only
// through its buttons) and the look of the user's theme. Its "Don't show
// again" box is shown only when a caller asks for it.
class MessageBoxDialog : public QMessageBox
{
    Q_OBJECT
public:
    MessageBoxDialog(QWidget *parent, const StyleBuilder &styles);

    // icon: QMessageBox::Icon value; buttons: QMessageBox::StandardButtons.
    void SetMessage(const QString &text, int icon, int buttons, bool showInhibit);

    // A box over `parent` (a dialog asking its own question), run with a
    // plain exec(): nothing is blurred. Returns the standard button pressed.
    static int Exec(QWidget *parent, const StyleBuilder &styles, const QString &text, int icon, int buttons);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void RetranslateUi();
    void ApplyStyle();

    const StyleBuilder &m_styles;
    QCheckBox *m_inhibitCheckBox;
};
