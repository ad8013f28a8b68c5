#pragma once

#include <QMessageBox>

#include <functional>

#include "messageboxanswer.h"

class QCheckBox;
class QGridLayout;
class QLabel;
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

    // A box over `parent` run by `run` (its exec(), or one that blurs the
    // windows behind it). The answer is the button pressed, or unanswered
    // when the box was ended without one; once the program quits, no box is
    // shown any more and every one asked for is unanswered at once.
    static MessageBoxAnswer Ask(QWidget *parent, const StyleBuilder &styles, const QString &text, int icon,
                                int buttons, const std::function<int(QDialog *)> &run);
    // A box over `parent` (a dialog asking its own question), run with a
    // plain exec(): nothing is blurred.
    static MessageBoxAnswer Exec(QWidget *parent, const StyleBuilder &styles, const QString &text, int icon,
                                 int buttons);
    // The program is quitting: the boxes open now are being ended, and they
    // and every box asked for from now on are unanswered.
    static void EndAllForQuit();
    // A new main window is a new session: its boxes are shown again,
    // whatever an earlier window's quit ended.
    static void ShowAgain();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void RetranslateUi();
    void ApplyStyle();
    void ShowTextAsGiven();
    // Whether the box shows its text over lines of its own.
    bool FitTextToWindow();
    QLabel *FittedLabel(QLabel &label, QGridLayout &grid);
    int MinimumLayoutWidth() const;

    const StyleBuilder &m_styles;
    QCheckBox *m_inhibitCheckBox;
    // Shows the text over lines that fit the window, when the text as given
    // would not; null until a box needs it.
    QLabel *m_fittedLabel = nullptr;
};
