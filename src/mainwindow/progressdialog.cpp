/*
 * Builds the fixed-size progress box: a backing widget holds a warning label, a message label and
 * a thin bar along the bottom edge. SetMessage places the message under the warning, or higher up
 * when there is no System ID, and SetProgress reveals the bar. Each show hides the bar again and
 * reapplies the theme. A language change retitles the box and empties both labels, so the caller
 * must set the message again afterwards.
 */
#include "progressdialog.h"

#include "stylebuilder.h"

#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

ProgressDialog::ProgressDialog(QWidget *parent, const StyleBuilder &styles)
    : QDialog(parent)
    , m_styles(styles)
{
    // Title bar without close, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setObjectName(QStringLiteral("ProgressDialog"));
    // Modal even when opened with show(), so the rest of the program takes no input while the work
    // runs from timers.
    setModal(true);
    resize(263, 115);
    setWindowIcon(QIcon(QStringLiteral(":/Tarnwick/Resources/Brennick.ico")));

    m_stylableWidget = new QWidget(this);
    m_stylableWidget->setObjectName(QStringLiteral("stylableWidget"));
    // Covers the whole box, so the label and bar style sheet set on it in ApplyStyle reaches every
    // child.
    m_stylableWidget->setGeometry(0, 0, 263, 115);

    m_progressBar = new QProgressBar(m_stylableWidget);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setGeometry(0, 107, 262, 9);
    m_progressBar->setValue(24);
    m_progressBar->setTextVisible(false);
    m_progressBar->setInvertedAppearance(false);

    m_warningLabel = new QLabel(m_stylableWidget);
    m_warningLabel->setObjectName(QStringLiteral("warningLabel"));
    m_warningLabel->setGeometry(12, 5, 239, 36);
    m_warningLabel->setAlignment(Qt::AlignCenter);
    m_warningLabel->setStyleSheet(QStringLiteral("QLabel{\ncolor: red;\nfont-size: 11px;\nfont-weight: bold;\n"
                                                 "background-color: yellow;\nborder-radius: 6px;\n"
                                                 "border-style: solid;\nborder-width: 1px;\n"
                                                 "border-color: red;\n}"));

    m_messageText = new QLabel(m_stylableWidget);
    m_messageText->setObjectName(QStringLiteral("messageText"));
    m_messageText->setGeometry(16, 46, 231, 48);
    m_messageText->setWordWrap(true);

    RetranslateUi();
    // Fixes the 263 by 115 size set above, so the user cannot resize the box.
    setFixedSize(size());
}

void ProgressDialog::SetMessage(const QString &text, const QString &systemId)
{
    m_messageText->setText(text);
    QRect geometry = m_messageText->geometry();
    if (systemId.isEmpty()) {
        m_warningLabel->hide();
        // With the warning hidden, the message moves up from 46 to 22 to fill the empty space.
        geometry.moveTop(22);
    } else {
        m_warningLabel->setText(tr("-- Ensure all other transmitters operating\n"
                                   "   on System ID %1 are switched OFF.   --")
                                    .arg(systemId));
        m_warningLabel->show();
        // Moves the message back down, because an earlier call without a System ID may have moved
        // it up.
        geometry.moveTop(46);
    }
    m_messageText->setGeometry(geometry);
}

void ProgressDialog::SetProgress(int percent)
{
    m_progressBar->show();
    m_progressBar->setValue(percent);
}

void ProgressDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // The label texts were translated by whoever set them, so they are emptied rather than
        // left in the old language.
        m_warningLabel->clear();
        m_messageText->clear();
    }
    QDialog::changeEvent(event);
}

void ProgressDialog::closeEvent(QCloseEvent *event)
{
    // The window manager's close would hide the box while the work, the
    // blur and the wait cursor go on; only the program closes it.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ProgressDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // swallowed: QDialog would reject and hide the box
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProgressDialog::showEvent(QShowEvent *event)
{
    // The bar stays hidden at every show until SetProgress.
    m_opacityEffect = new QGraphicsOpacityEffect(m_progressBar);
    m_opacityEffect->setOpacity(0.88);
    m_progressBar->setGraphicsEffect(m_opacityEffect); // deletes the previous one
    m_progressBar->hide();
    // A 0-100 range, so SetProgress takes a percentage.
    m_progressBar->setRange(0, 100);

    ApplyStyle();
    QDialog::showEvent(event);
}

void ProgressDialog::ApplyStyle()
{
    const int follow = StyleBuilder::FollowTheme;
    setStyleSheet(m_styles.GetGradientStyleSheet(QStringLiteral("QDialog"), 242, 248, follow));

    // Black in the night rule becomes white in the rewrite below.
    m_stylableWidget->setStyleSheet(QStringLiteral("QLabel {") + m_styles.GetFontStyleSheet(follow)
                                    + QStringLiteral("} ") + StyleBuilder::ProgressBarStyleSheet());

    // findChildren searches recursively, so this reaches the labels and the bar under the backing
    // widget.
    m_styles.ApplyThemeToWidgets(findChildren<QWidget *>(), {}, follow);
}

void ProgressDialog::RetranslateUi()
{
    // Runs from the constructor and on each language change.
    setWindowTitle(tr("Operation in Progress ..."));
}
