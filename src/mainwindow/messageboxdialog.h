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

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void RetranslateUi();
    void ApplyStyle();

    const StyleBuilder &m_styles;
    QCheckBox *m_inhibitCheckBox;
};
