/*
 * A frameless dialog for choosing one of seven colour codes. On show it slides open upward from a
 * zero-height strip just below the anchor point. OK collapses it back down to its bottom edge.
 * Only when the collapse finishes is the dialog accepted, so the caller reads GetSelectedColour
 * after exec returns.
 */
#include "colourpicker.h"

#include <QPropertyAnimation>

#include "stylebuilder.h"
#include "ui_colourpicker.h"

ColourPicker::ColourPicker(int x, int y, int currentColour, const StyleBuilder &styles, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint)
    , ui(std::make_unique<Ui::ColourPicker>())
    , anchorX(x)
    , anchorY(y)
{
    ui->setupUi(this);
    // The height is taken right after setupUi, before any animation has changed it.
    fullHeight = height();
    ApplyStyleSheet(styles);

    // A code outside 0-6 checks no button.
    if (QRadioButton *button = ButtonOf(currentColour))
        button->setChecked(true);
    ui->okButton->setFocus();

    openAnimation = new QPropertyAnimation(this, "geometry", this);
    openAnimation->setObjectName(QStringLiteral("openAnimation"));
    openAnimation->setDuration(OpenMs);
    openAnimation->setEasingCurve(QEasingCurve::InOutQuad);

    collapseAnimation = new QPropertyAnimation(this, "geometry", this);
    collapseAnimation->setObjectName(QStringLiteral("collapseAnimation"));
    collapseAnimation->setDuration(CollapseMs);
    collapseAnimation->setEasingCurve(QEasingCurve::InOutQuad);

    // Without this connection the dialog would shrink to zero height but never close.
    connect(collapseAnimation, &QPropertyAnimation::finished, this, &ColourPicker::CleanUpAndLeave);
    connect(ui->okButton, &QPushButton::clicked, this, &ColourPicker::OnOkClicked);
}

ColourPicker::~ColourPicker() = default;

void ColourPicker::ApplyStyleSheet(const StyleBuilder &styles)
{
    const int follow = StyleBuilder::FollowTheme;
    const QString text = styles.GetFontStyleSheet(follow);
    QString sheet = QStringLiteral(" QRadioButton {") + text + QStringLiteral("} QLabel {") + text
                    + QStringLiteral("} ") + styles.GetPushButtonStyleSheet(false, QString(), follow);
    styles.ApplyThemeMode(sheet, follow);
    // The QDialog gradient goes in front of the widget rules built above.
    setStyleSheet(styles.GetGradientStyleSheet(QStringLiteral("QDialog"), 238, 250, follow) + sheet);
}

QRadioButton *ColourPicker::ButtonOf(int code) const
{
    switch (code) {
    case 0: return ui->redRadioButton;
    case 1: return ui->greenRadioButton;
    case 2: return ui->blueRadioButton;
    case 3: return ui->amberRadioButton;
    case 4: return ui->tungstenRadioButton;
    case 5: return ui->daylightRadioButton;
    case 6: return ui->noneRadioButton;
    default: return nullptr;
    }
}

int ColourPicker::GetSelectedColour() const
{
    for (int code = 0; code < ColourCount; ++code) {
        if (ButtonOf(code)->isChecked())
            return code;
    }
    // Reached when no button is checked.
    return 0;
}

void ColourPicker::CleanUpAndLeave()
{
    accept();
}

void ColourPicker::OnOkClicked()
{
    // OK during the opening slide: the collapse starts from where the slide
    // got to and still ends on the bottom edge, just below the anchor.
    openAnimation->stop();
    // Stopping a running collapse lets a repeated OK start again from the current geometry.
    collapseAnimation->stop();
    const QRect from = geometry();
    collapseAnimation->setStartValue(from);
    collapseAnimation->setEndValue(QRect(from.x(), from.y() + from.height(), from.width(), 0));
    collapseAnimation->start();
}

void ColourPicker::showEvent(QShowEvent *event)
{
    // A second show after a collapse keeps the height of the first.
    if (height() > 0)
        fullHeight = height();
    // For example, anchor (100, 200) gives a closed strip at (86, 205). With fullHeight 150 it
    // opens to (86, 55), height 150. The bottom edge stays at 205 throughout.
    const QRect closed(anchorX - 14, anchorY + 5, width(), 0);
    setGeometry(closed);
    QDialog::showEvent(event);

    // Stopping first lets a second show restart the slide from the closed strip.
    openAnimation->stop();
    openAnimation->setStartValue(closed);
    openAnimation->setEndValue(QRect(closed.x(), closed.y() - fullHeight, closed.width(), fullHeight));
    openAnimation->start();
}
