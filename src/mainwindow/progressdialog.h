#pragma once

#include <QDialog>
#include <QPointer>

class QGraphicsOpacityEffect;
class QLabel;
class QProgressBar;
class StyleBuilder;

// The main window's one progress box: a message, an optional warning about
// other transmitters on the System ID, an optional progress bar. It is shown
// with show() while the work runs from timers, so only the program closes
// it: Escape and the window manager's close command are ignored.
class ProgressDialog : public QDialog
{
    Q_OBJECT
public:
    ProgressDialog(QWidget *parent, const StyleBuilder &styles);

    void SetMessage(const QString &text, const QString &systemId = QString());
    void SetProgress(int percent);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ApplyStyle();
    void RetranslateUi();

    const StyleBuilder &m_styles;
    QWidget *m_stylableWidget;
    QProgressBar *m_progressBar;
    QLabel *m_warningLabel;
    QLabel *m_messageText;
    QPointer<QGraphicsOpacityEffect> m_opacityEffect; // owned by the bar
};
