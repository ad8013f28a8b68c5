/*
 * Each radio button's click slot passes its model's device type code to Choose, which also enables
 * OK, so OK stays disabled until a model is picked. OK asks for a Yes/No confirmation over this
 * dialog and accepts only on Yes. Any other answer leaves the dialog open with the choice kept,
 * and Cancel rejects. The look follows the host's StyleBuilder theme.
 */
#include "repairdevicetypedialog.h"

#include <QMessageBox>

#include "messageboxdialog.h"
#include "stylebuilder.h"
#include "ui_repairdevicetypedialog.h"
#include "wizardhost.h"

namespace {
// Device type codes of the models offered.
constexpr int Gatra = 2;
constexpr int Lumbra2 = 3;
constexpr int Lumbra4 = 4;
constexpr int Lumbra6 = 5;
constexpr int Candra2 = 9;
constexpr int Candra4 = 10;
constexpr int Pelora = 12;
} // namespace

RepairDeviceTypeDialog::RepairDeviceTypeDialog(WizardHost *wizardHost)
    : QDialog(wizardHost->DialogParent())
    , host(wizardHost)
    , ui(std::make_unique<Ui::RepairDeviceTypeDialog>())
{
    ui->setupUi(this);
    // Fixes the dialog at the size given by the form, so it cannot be resized.
    setFixedSize(size());

    const StyleBuilder &styles = host->Styles();
    const int follow = StyleBuilder::FollowTheme;
    setStyleSheet(styles.GetGradientStyleSheet(QStringLiteral("QDialog"), 238, 250, follow));
    // Stays disabled until Choose runs, so an accepted run never returns chosenType 0.
    ui->okButton->setEnabled(false);
    const QString text = styles.GetFontStyleSheet(follow);
    ui->stylableWidget->setStyleSheet(QStringLiteral(" QRadioButton {") + text + QStringLiteral("} QLabel {") + text
                                      + QStringLiteral("} ") + styles.GetPushButtonStyleSheet(false, QString(), follow));
    // Passes the child widgets found at this point, so this has to run after setupUi.
    styles.ApplyThemeToWidgets(findChildren<QWidget *>(), {}, follow);

    // Only clicks are connected; a button checked from code sets no type.
    connect(ui->radioButtonGatra, &QRadioButton::clicked, this, &RepairDeviceTypeDialog::OnGatraClicked);
    connect(ui->radioButtonLumbra2, &QRadioButton::clicked, this, &RepairDeviceTypeDialog::OnLumbra2Clicked);
    connect(ui->radioButtonLumbra4, &QRadioButton::clicked, this, &RepairDeviceTypeDialog::OnLumbra4Clicked);
    connect(ui->radioButtonLumbra6, &QRadioButton::clicked, this, &RepairDeviceTypeDialog::OnLumbra6Clicked);
    connect(ui->radioButtonPelora, &QRadioButton::clicked, this, &RepairDeviceTypeDialog::OnPeloraClicked);
    connect(ui->radioButtonCandra2, &QRadioButton::clicked, this, &RepairDeviceTypeDialog::OnCandra2Clicked);
    connect(ui->radioButtonCandra4, &QRadioButton::clicked, this, &RepairDeviceTypeDialog::OnCandra4Clicked);
    connect(ui->okButton, &QPushButton::clicked, this, &RepairDeviceTypeDialog::OnOK);
    connect(ui->cancelButton, &QPushButton::clicked, this, &RepairDeviceTypeDialog::OnCancel);
}

RepairDeviceTypeDialog::~RepairDeviceTypeDialog() = default;

void RepairDeviceTypeDialog::Choose(int type)
{
    // A later click overwrites the earlier code.
    chosenType = type;
    ui->okButton->setEnabled(true);
}

void RepairDeviceTypeDialog::OnGatraClicked()
{
    Choose(Gatra);
}

void RepairDeviceTypeDialog::OnLumbra2Clicked()
{
    Choose(Lumbra2);
}

void RepairDeviceTypeDialog::OnLumbra4Clicked()
{
    Choose(Lumbra4);
}

void RepairDeviceTypeDialog::OnLumbra6Clicked()
{
    Choose(Lumbra6);
}

void RepairDeviceTypeDialog::OnPeloraClicked()
{
    Choose(Pelora);
}

void RepairDeviceTypeDialog::OnCandra2Clicked()
{
    Choose(Candra2);
}

void RepairDeviceTypeDialog::OnCandra4Clicked()
{
    Choose(Candra4);
}

void RepairDeviceTypeDialog::OnOK()
{
    // Over this dialog, with no blur of its own (see SystemIdSelection).
    const MessageBoxAnswer answer = MessageBoxDialog::Exec(
        this, host->Styles(),
        QStringLiteral("Note:  this is a one-time operation!\n\nOnce this device has been given a valid device type, the "
                       "option to modify its device type will no longer be available.\n\nDo you want to set the device "
                       "type?"),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    // Any answer other than Yes keeps the dialog open.
    if (answer.Is(QMessageBox::Yes))
        accept();
}

void RepairDeviceTypeDialog::OnCancel()
{
    reject();
}
