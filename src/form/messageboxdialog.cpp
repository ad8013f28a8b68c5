#include "messageboxdialog.h"

#include "pathlines.h"
#include "stylebuilder.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QStringList>
#include <QTextDocument>

MessageBoxDialog::MessageBoxDialog(QWidget *parent, const StyleBuilder &styles)
    : QMessageBox(parent)
    , m_styles(styles)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MessageBoxDialog"));
    setWindowModality(Qt::ApplicationModal);
    // Title only: no close, minimise or maximise button. After the modality,
    // which QMessageBox sets by re-parenting with its default flags.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    resize(300, 150);
    setWindowIcon(QIcon(QStringLiteral(":/Tarnwick/Resources/Brennick.ico")));
    setWindowOpacity(0.975);

    m_inhibitCheckBox = new QCheckBox(this);
    m_inhibitCheckBox->setObjectName(QStringLiteral("inhibitCheckBox"));
    m_inhibitCheckBox->setGeometry(12, 71, 121, 20);
    m_inhibitCheckBox->hide();

    RetranslateUi();
}

void MessageBoxDialog::SetMessage(const QString &text, int icon, int buttons, bool showInhibit)
{
    setIcon(static_cast<QMessageBox::Icon>(icon));
    setWindowTitle(tr("Brennick"));
    setText(text);
    setStandardButtons(static_cast<QMessageBox::StandardButtons>(buttons));
    m_inhibitCheckBox->setVisible(showInhibit);
}

namespace {

bool endedForQuit = false;

} // namespace

MessageBoxAnswer MessageBoxDialog::Ask(QWidget *parent, const StyleBuilder &styles, const QString &text, int icon,
                                       int buttons, const std::function<int(QDialog *)> &run)
{
    if (endedForQuit)
        return MessageBoxAnswer::Unanswered();
    MessageBoxDialog box(parent, styles);
    box.SetMessage(text, icon, buttons, false);
    const int result = run(&box);
    // A box rejected from outside returns no button of its own; one ended
    // for the quit is unanswered whatever it returned.
    const auto pressed = static_cast<QMessageBox::StandardButton>(result);
    if (endedForQuit || !(box.standardButtons() & pressed))
        return MessageBoxAnswer::Unanswered();
    return MessageBoxAnswer::Pressed(pressed);
}

MessageBoxAnswer MessageBoxDialog::Exec(QWidget *parent, const StyleBuilder &styles, const QString &text, int icon,
                                        int buttons)
{
    return Ask(parent, styles, text, icon, buttons, [](QDialog *box) { return box->exec(); });
}

void MessageBoxDialog::EndAllForQuit()
{
    endedForQuit = true;
}

void MessageBoxDialog::ShowAgain()
{
    endedForQuit = false;
}

void MessageBoxDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMessageBox::changeEvent(event);
}

void MessageBoxDialog::showEvent(QShowEvent *event)
{
    ApplyStyle();
    FitPathsToWindow();
    // Sizes the box to its text.
    QMessageBox::showEvent(event);
}

// A path has no blanks where the text could wrap, so a long one would make
// the box wider than the window it comes up over (the small start-up window
// above all). Such a line is broken after its separators, measured in the
// font the style sheet gives the text, within the width the window leaves
// it beside the icon and the margins.
void MessageBoxDialog::FitPathsToWindow()
{
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!parentWidget() || !label || !layout() || Qt::mightBeRichText(text()))
        return;
    const int windowWidth = parentWidget()->window()->width();
    label->ensurePolished();
    const QFontMetrics metrics(label->font());
    const QStringList lines = text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));

    // The box is as wide as its layout's minimum with the text unwrapped;
    // the label's own measure may differ from the font's by a pixel or two,
    // which a second round takes off.
    label->setWordWrap(false);
    int excess = MinimumLayoutWidth() - windowWidth;
    int room = widest - excess;
    for (int round = 0; round < 3 && excess > 0 && room > 0; ++round) {
        QStringList fitted;
        for (const QString &line : lines) {
            const bool isPath = line.contains(QLatin1Char('/')) || line.contains(QLatin1Char('\\'));
            fitted.append(isPath && metrics.horizontalAdvance(line) > room ? PathLines(line, metrics, room) : line);
        }
        setText(fitted.join(QLatin1Char('\n')));
        label->setWordWrap(false);
        excess = MinimumLayoutWidth() - windowWidth;
        room -= excess;
    }
}

int MessageBoxDialog::MinimumLayoutWidth() const
{
    layout()->activate();
    return layout()->totalMinimumSize().width();
}

void MessageBoxDialog::RetranslateUi()
{
    setWindowTitle(tr("Brennick"));
    m_inhibitCheckBox->setText(tr("Don't show again"));
}

void MessageBoxDialog::ApplyStyle()
{
    const int follow = StyleBuilder::FollowTheme;
    // Black in the night rule becomes white in the rewrite.
    QString content = QStringLiteral("QLabel {") + m_styles.GetFontStyleSheet(follow) + QStringLiteral("} ")
                      + StyleBuilder::ProgressBarStyleSheet()
                      + m_styles.GetPushButtonStyleSheet(false, QStringLiteral(" min-height: 23px; min-width: 70px; "),
                                                         follow);
    m_styles.ApplyThemeMode(content, follow);
    setStyleSheet(m_styles.GetGradientStyleSheet(QStringLiteral("QDialog"), 238, 250, follow) + content);
}
