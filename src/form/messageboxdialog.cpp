#include "messageboxdialog.h"

#include "fittedlines.h"
#include "stylebuilder.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QShowEvent>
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
    // A box already shown sizes itself to its new text as given first.
    ShowTextAsGiven();
    setIcon(static_cast<QMessageBox::Icon>(icon));
    setWindowTitle(tr("Brennick"));
    setText(text);
    setStandardButtons(static_cast<QMessageBox::StandardButtons>(buttons));
    m_inhibitCheckBox->setVisible(showInhibit);
    if (isVisible())
        FitTextToWindow();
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
    ShowTextAsGiven();
    // Whether Qt places the box over its window in this show (one that was
    // moved on purpose stays where it was put).
    const bool placedByQt = !event->spontaneous() && !testAttribute(Qt::WA_Moved);
    // Sizes the box to its text and places it for that size.
    QMessageBox::showEvent(event);
    // Narrowing keeps the left edge of the box placed for its text as given:
    // placed again for the size it has now, before it reaches the screen,
    // as Qt places a box (centred over its window, kept on the screen).
    if (FitTextToWindow() && placedByQt) {
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false);
    }
}

// The label that shows the text is QMessageBox's own while the box fits;
// text() reads that label, so it keeps the text as given whatever is shown.
void MessageBoxDialog::ShowTextAsGiven()
{
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"), Qt::FindDirectChildrenOnly);
    if (label)
        label->show();
    if (m_fittedLabel)
        m_fittedLabel->hide();
}

// Qt wraps a text at its blanks only past a limit of its own (half the
// screen, at most 500 px), and a path there anywhere, even inside a name;
// below that limit it wraps nothing, so a box can come up wider than the
// window it comes up over (the small start-up window above all). A box
// whose lines as given would make it wider than the window shows its text
// over lines that fit the window, in a label of its own in the place of
// QMessageBox's, measured in the font the style sheet gives it. The room
// for the text is worked out once; a further round only narrows it to a
// box Qt holds narrower, or by the pixel or two by which the label's
// measure may differ from the font's.
bool MessageBoxDialog::FitTextToWindow()
{
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"), Qt::FindDirectChildrenOnly);
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (!parentWidget() || !label || !grid || Qt::mightBeRichText(text()))
        return false;
    const int windowWidth = parentWidget()->window()->width();
    const bool wrapped = label->wordWrap();
    label->setWordWrap(false);
    const bool fits = MinimumLayoutWidth() <= windowWidth;
    label->setWordWrap(wrapped);
    if (fits)
        return false;

    QLabel *shown = FittedLabel(*label, *grid);
    label->hide();
    shown->show();
    shown->ensurePolished();
    const QFontMetrics metrics(shown->font());
    // However narrow the window, the box is as wide as its buttons: the
    // text may take that much.
    shown->clear();
    const int boxWidth = qMax(windowWidth, MinimumLayoutWidth());

    const QString given = text();
    int widest = 0;
    for (const QString &line : given.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    shown->setText(given);
    int room = widest - (MinimumLayoutWidth() - boxWidth);
    for (int round = 0; round < 3 && room > 0; ++round) {
        shown->setText(FittedLines(given, metrics, room));
        // Sizes the box to what it shows now; the text is the same. Qt holds
        // a box within a width of its own (about the screen's, at most
        // 1000 px), which a narrower screen than the window makes the bound.
        setText(given);
        const int excess = MinimumLayoutWidth() - qMin(boxWidth, width());
        if (excess <= 0)
            break;
        room -= excess;
    }
    return true;
}

// The label that shows the fitted text, made at the first box that needs
// it and placed again wherever QMessageBox's label is (an icon set after a
// show lays the box out anew).
QLabel *MessageBoxDialog::FittedLabel(QLabel &label, QGridLayout &grid)
{
    if (!m_fittedLabel) {
        m_fittedLabel = new QLabel(this);
        m_fittedLabel->setObjectName(QStringLiteral("fittedTextLabel"));
        m_fittedLabel->setTextFormat(Qt::PlainText);
        m_fittedLabel->setTextInteractionFlags(label.textInteractionFlags());
        m_fittedLabel->setAlignment(label.alignment());
        m_fittedLabel->setContentsMargins(label.contentsMargins());
        m_fittedLabel->setIndent(label.indent());
        m_fittedLabel->setMargin(label.margin());
        m_fittedLabel->setSizePolicy(label.sizePolicy());
    }
    if (grid.indexOf(m_fittedLabel) < 0) {
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
        grid.getItemPosition(grid.indexOf(&label), &row, &column, &rowSpan, &columnSpan);
        grid.addWidget(m_fittedLabel, row, column, rowSpan, columnSpan);
    }
    return m_fittedLabel;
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
